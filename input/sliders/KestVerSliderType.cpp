// SPDX-License-Identifier: MIT
// KestVerSlider's registration: its members and enumerations in the type library, its place among
// the creatable types, and its property pages.
#include "input/sliders/KestVerSlider.h"
#include "typelib/ControlRegistration.h"

namespace KestControls {

namespace {

using TL = TypeLibrary;

// Describes the slider in constant tables, from enumeration values up to the class entry, and
// registers them through namespace-scope objects while static objects are initialized. Member rows
// name their types as text, so an enumeration's name here and in the rows that use it must match
// exactly. The unnamed namespace keeps short names such as kBorderStyle from clashing with the
// same names in other source files.
constexpr TL::EnumValue kBorderStyleValues[] = { { "No Border", 0 }, { "Fixed Single", 1 } };
constexpr TL::Enumeration kBorderStyle { "VerSliderBorderStyle", kBorderStyleValues };
const TL::Registration registerBorderStyle(kBorderStyle);
constexpr TL::EnumValue kAppearanceValues[] = { { "Flat", 0 }, { "3D", 1 } };
constexpr TL::Enumeration kAppearance { "VerSliderAppearance", kAppearanceValues };
// Each enumeration needs a registration object of its own; the constexpr tables alone register
// nothing.
const TL::Registration registerAppearance(kAppearance);

constexpr TL::Parameter kChangedParameters[] = { { "Value", "Long", true } };

// Numbers are unique within the properties and within the events, but the two kinds overlap: Min
// and MinusClicked both have 1. A new row needs a number still free in its own kind. Min and Max
// are typed as Currency although they hold whole numbers, while Value is a Variant and the Changed
// event passes it as a Long.
constexpr TL::Member kMembers[] = {
    { TL::MemberKind::Property, "Enabled", "Boolean", TL::Access::ReadWrite, -514,
        "Returns/sets whether the slider and its buttons respond to the user." },
    { TL::MemberKind::Property, "Min", "Currency", TL::Access::ReadWrite, 1,
        "Returns/sets the value at the top end (a whole number)." },
    { TL::MemberKind::Property, "Max", "Currency", TL::Access::ReadWrite, 2,
        "Returns/sets the value at the bottom end (a whole number)." },
    { TL::MemberKind::Property, "Value", "Variant", TL::Access::ReadWrite, 0,
        "Returns/sets the current value, between Min and Max." },
    { TL::MemberKind::Property, "BackColor", "OLE_COLOR", TL::Access::ReadWrite, -501,
        "Returns/sets the background colour." },
    { TL::MemberKind::Property, "Ticks", "Integer", TL::Access::ReadWrite, 3,
        "Returns/sets the number of tick marks along the track." },
    { TL::MemberKind::Property, "Buttons", "Boolean", TL::Access::ReadWrite, 4,
        "Returns/sets whether the minus and plus buttons are shown." },
    { TL::MemberKind::Property, "TramLine", "Boolean", TL::Access::ReadWrite, 5,
        "Returns/sets whether the track lines are shown." },
    { TL::MemberKind::Property, "BorderStyle", "VerSliderBorderStyle", TL::Access::ReadWrite, -504,
        "Returns/sets the border of the control." },
    { TL::MemberKind::Property, "Appearance", "VerSliderAppearance", TL::Access::ReadWrite, -520,
        "Returns/sets whether the border is flat or 3D." },
    { TL::MemberKind::Property, "Locked", "Boolean", TL::Access::ReadWrite, 6,
        "Returns/sets whether the slider ignores the user." },
    { TL::MemberKind::Event, "Click", nullptr, TL::Access::ReadWrite, -600,
        "Occurs when the control is clicked." },
    { TL::MemberKind::Event, "MinusClicked", nullptr, TL::Access::ReadWrite, 1,
        "Occurs when the minus button was released, after the step down." },
    { TL::MemberKind::Event, "PlusClicked", nullptr, TL::Access::ReadWrite, 2,
        "Occurs when the plus button was released, after the step up." },
    { TL::MemberKind::Event, "Changed", nullptr, TL::Access::ReadWrite, 3,
        "Occurs when the user changes the value.", kChangedParameters },
};

// KestVerSlider itself declares just BorderStyle and Appearance as properties, so the other
// property rows rest on what it inherits from SliderComposite.
constexpr TL::Class kClass { TL::ClassKind::Control, "KestVerSlider",
    "A vertical slider with optional minus and plus buttons.", kMembers, &KestVerSlider::staticMetaObject };
// Declared last, so both enumerations are registered before the control whose rows name them.
const ControlRegistration registration { kClass, makeControl<KestVerSlider>, { "StandardColor" } };

} // namespace

} // namespace KestControls
