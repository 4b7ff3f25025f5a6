// SPDX-License-Identifier: MIT
// TitleBar's registration: its members and its three enumerations.
#include "indicators/titlebar/TitleBar.h"
#include "typelib/ControlRegistration.h"

namespace KestControls {

namespace {

using TL = TypeLibrary;

constexpr TL::EnumValue kCaptionAlignValues[]
    = { { "Align Top", 0 }, { "Align Middle", 1 }, { "Align Bottom", 2 } };
constexpr TL::Enumeration kCaptionAlign { "CaptionAlignENUM", kCaptionAlignValues };
const TL::Registration registerCaptionAlign(kCaptionAlign);
constexpr TL::EnumValue kAlignIconValues[] = { { "Align Left", 0 }, { "Align Right", 1 } };
constexpr TL::Enumeration kAlignIcon { "AlignIconENUM", kAlignIconValues };
const TL::Registration registerAlignIcon(kAlignIcon);
constexpr TL::EnumValue kBorderValues[] = { { "No Border", 0 }, { "Fixed Single", 1 } };
constexpr TL::Enumeration kBorder { "TitleBarBorderStyleENUM", kBorderValues };
const TL::Registration registerBorder(kBorder);

constexpr TL::Parameter kMouse[] = {
    { "Button", "Integer", true },
    { "Shift", "Integer", true },
    { "X", "Single", true },
    { "Y", "Single", true },
};

constexpr TL::Member kMembers[] = {
    { TL::MemberKind::Property, "hwnd", "Long", TL::Access::ReadOnly, 1, "The control's window." },
    { TL::MemberKind::Property, "Caption", "String", TL::Access::ReadWrite, 0,
        "Sets/returns the Titlebar caption." },
    { TL::MemberKind::Property, "BackColor", "OLE_COLOR", TL::Access::ReadWrite, 2,
        "The colour of the bar." },
    { TL::MemberKind::Property, "AlignCaption", "CaptionAlignENUM", TL::Access::ReadWrite, 3,
        "Sets/returns the caption alignment." },
    { TL::MemberKind::Property, "AlignIcon", "AlignIconENUM", TL::Access::ReadWrite, 4,
        "The side of the icon." },
    { TL::MemberKind::Property, "Font", "StdFont", TL::Access::ReadWrite, 5, "The caption's font." },
    { TL::MemberKind::Property, "CancelButton", "Boolean", TL::Access::ReadWrite, 6,
        "Shows the cancel mark and lets it raise Cancel." },
    { TL::MemberKind::Property, "TitleBarIcon", "StdPicture", TL::Access::ReadWrite, 7,
        "The icon's picture." },
    { TL::MemberKind::Property, "BorderStyle", "TitleBarBorderStyleENUM", TL::Access::ReadWrite, 8,
        "Sets/returns the Titlebar Border Style." },
    { TL::MemberKind::Property, "Enabled", "Boolean", TL::Access::ReadWrite, -514,
        "Returns/sets a value that determines whether an object can respond to user-generated events." },
    { TL::MemberKind::Property, "ForeColor", "OLE_COLOR", TL::Access::ReadWrite, 9, "The caption's colour." },
    { TL::MemberKind::Event, "Cancel", nullptr, TL::Access::ReadWrite, 1, nullptr },
    { TL::MemberKind::Event, "Click", nullptr, TL::Access::ReadWrite, 2, nullptr },
    { TL::MemberKind::Event, "DblClick", nullptr, TL::Access::ReadWrite, 3, nullptr },
    { TL::MemberKind::Event, "MouseDown", nullptr, TL::Access::ReadWrite, 4, nullptr, kMouse },
    { TL::MemberKind::Event, "MouseMove", nullptr, TL::Access::ReadWrite, 5, nullptr, kMouse },
    { TL::MemberKind::Event, "MouseUp", nullptr, TL::Access::ReadWrite, 6, nullptr, kMouse },
};

constexpr TL::Class kTitleBar { TL::ClassKind::Control, "TitleBar",
    "A caption bar with an icon and an optional cancel mark.", kMembers, &TitleBar::staticMetaObject };
const ControlRegistration registration { kTitleBar, makeControl<TitleBar>,
    { "StandardFont", "StandardColor", "About" } };

} // namespace

} // namespace KestControls
