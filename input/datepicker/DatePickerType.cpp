// SPDX-License-Identifier: MIT
// DatePicker's registration: its members and border enumeration in the type library, its place
// among the creatable types, and its property pages.
#include "input/datepicker/DatePicker.h"
#include "typelib/ControlRegistration.h"

namespace KestControls {

namespace {

using TL = TypeLibrary;

// Builds the control's type library entry from the inside out: enumeration values, event
// parameters and member rows are constant tables, and the class entry at the end points at them.
// Nothing here is called by name; namespace-scope objects do the registering while static objects
// are initialized. Names and types are plain text, so the compiler does not check them against
// DatePicker, and a change to its properties or signals must be repeated here by hand.
constexpr TL::EnumValue kBorderStyleValues[] = { { "No Border", 0 }, { "Fixed Single", 1 } };
constexpr TL::Enumeration kBorderStyle { "enuBorderStyle", kBorderStyleValues };
// The BorderStyle row below refers to this enumeration by its name as text, so the two spellings
// must agree.
const TL::Registration registerBorderStyle(kBorderStyle);

constexpr TL::Parameter kDatePickedParameters[] = { { "DateSelected", "String" } };
constexpr TL::Parameter kDateChangedParameters[] = { { "DateChanged", "String" } };

// Numbers are unique among the properties and among the events, but not across the two: Language
// and Escape both have 1. The ReadOnly rows are the properties that have no WRITE in the class.
// Events pass nullptr as their type, and those with arguments add a parameter table.
constexpr TL::Member kDatePickerMembers[] = {
    { TL::MemberKind::Property, "Language", "UILanguage", TL::Access::ReadWrite, 1,
        "Returns/sets the language of the weekday names and the \"Today\" caption." },
    { TL::MemberKind::Property, "Enabled", "Boolean", TL::Access::ReadWrite, -514,
        "Returns/sets whether the calendar responds to the user." },
    { TL::MemberKind::Property, "CancelSelected", "Boolean", TL::Access::ReadOnly, 2,
        "Returns True once Esc was pressed in the year list." },
    { TL::MemberKind::Property, "BackColor", "OLE_COLOR", TL::Access::ReadWrite, -501,
        "Returns/sets the background colour of the calendar." },
    { TL::MemberKind::Property, "BorderStyle", "enuBorderStyle", TL::Access::ReadWrite, -504,
        "Returns/sets the border of the control." },
    { TL::MemberKind::Property, "DateSelected", "String", TL::Access::ReadWrite, 3,
        "Returns/sets the date last picked; setting it shows that date's month." },
    { TL::MemberKind::Property, "DateDisplayed", "String", TL::Access::ReadOnly, 4,
        "Returns the highlighted date as short date." },
    { TL::MemberKind::Event, "Escape", nullptr, TL::Access::ReadWrite, 1,
        "Occurs when Esc is pressed in the year list." },
    { TL::MemberKind::Event, "Click", nullptr, TL::Access::ReadWrite, 2,
        "Occurs when a day is highlighted." },
    { TL::MemberKind::Event, "DatePicked", nullptr, TL::Access::ReadWrite, 3,
        "Occurs when a date is picked with a double click.", kDatePickedParameters },
    { TL::MemberKind::Event, "DateChanged", nullptr, TL::Access::ReadWrite, 4,
        "Declared for compatibility; not raised.", kDateChangedParameters },
};

constexpr TL::Class kDatePicker { TL::ClassKind::Control, "DatePicker",
    "A month calendar for picking a date.", kDatePickerMembers, &DatePicker::staticMetaObject };
// Initialized after registerBorderStyle, since objects in one source file are initialized in the
// order they are declared.
const ControlRegistration registration { kDatePicker, makeControl<DatePicker>, { "Language" } };

} // namespace

} // namespace KestControls
