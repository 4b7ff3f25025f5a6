// SPDX-License-Identifier: MIT
// LogoBar's registration: its members and the LogoBarBorderStyleENUM enumeration.
#include "indicators/logobar/LogoBar.h"
#include "typelib/ControlRegistration.h"

namespace KestControls {

namespace {

using TL = TypeLibrary;

// Describes the control to the type library in constant tables and registers it as the program
// starts. The tables build on each other: values feed the enumeration, parameters feed the mouse
// events, and members feed the class, which the last object registers with a factory. Names here
// repeat those in the class declaration, so a rename has to be made in both places.
constexpr TL::EnumValue kBorderValues[] = { { "No Border", 0 }, { "Fixed Single", 1 } };
constexpr TL::Enumeration kBorder { "LogoBarBorderStyleENUM", kBorderValues };
// Objects in one source file are initialised from top to bottom, so the enumeration is registered
// before the control whose BorderStyle names it.
const TL::Registration registerBorder(kBorder);

// Shared by the three mouse events; Integer matches int16_t and Single matches float in the
// signals.
constexpr TL::Parameter kMouse[] = {
    { "Button", "Integer", true },
    { "Shift", "Integer", true },
    { "X", "Single", true },
    { "Y", "Single", true },
};

// Negative ids are the standard OLE ones, such as -512 for Font, and positive ids are the
// control's own. Properties and events number separately, so 1 is both Caption and Click.
constexpr TL::Member kMembers[] = {
    { TL::MemberKind::Method, "Refresh", nullptr, TL::Access::ReadWrite, -550,
        "Forces a complete repaint of a object." },
    { TL::MemberKind::Property, "Caption", "String", TL::Access::ReadWrite, 1,
        "The caption written up the bar." },
    { TL::MemberKind::Property, "StartColor", "OLE_COLOR", TL::Access::ReadWrite, 2,
        "The colour at the bottom." },
    { TL::MemberKind::Property, "EndColor", "OLE_COLOR", TL::Access::ReadWrite, 3, "The colour at the top." },
    { TL::MemberKind::Property, "BorderStyle", "LogoBarBorderStyleENUM", TL::Access::ReadWrite, -504,
        "Returns/sets the border style for an object." },
    { TL::MemberKind::Property, "Font", "StdFont", TL::Access::ReadWrite, -512, "Returns a Font object." },
    { TL::MemberKind::Property, "CaptionColor", "OLE_COLOR", TL::Access::ReadWrite, 4,
        "Returns/sets the foreground color used to display text and graphics in an object." },
    { TL::MemberKind::Property, "Enabled", "Boolean", TL::Access::ReadWrite, -514,
        "Returns/sets a value that determines whether an object can respond to user-generated events." },
    { TL::MemberKind::Event, "Click", nullptr, TL::Access::ReadWrite, 1, nullptr },
    { TL::MemberKind::Event, "DblClick", nullptr, TL::Access::ReadWrite, 2, nullptr },
    { TL::MemberKind::Event, "MouseDown", nullptr, TL::Access::ReadWrite, 3, nullptr, kMouse },
    { TL::MemberKind::Event, "MouseMove", nullptr, TL::Access::ReadWrite, 4, nullptr, kMouse },
    { TL::MemberKind::Event, "MouseUp", nullptr, TL::Access::ReadWrite, 5, nullptr, kMouse },
};

constexpr TL::Class kLogoBar { TL::ClassKind::Control, "LogoBar",
    "A vertical gradient strip with a caption written upwards.", kMembers, &LogoBar::staticMetaObject };
// The constructor does the work, so no call is needed elsewhere.
const ControlRegistration registration { kLogoBar, makeControl<LogoBar>,
    { "StandardColor", "StandardFont", "About" } };

} // namespace

} // namespace KestControls
