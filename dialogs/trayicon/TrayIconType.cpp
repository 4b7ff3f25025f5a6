// SPDX-License-Identifier: MIT
// TrayIcon's registration: its members in the type library and its place among the creatable
// types (it has no property pages).
#include "dialogs/trayicon/TrayIcon.h"
#include "typelib/ControlRegistration.h"

namespace KestControls {

namespace {

using TL = TypeLibrary;

// Describes TrayIcon to the type library in constant tables that build on one another. The
// parameter lists go into the member table, the member table goes into the class entry together
// with Qt's meta-object, and the registration object joins that entry to the function that makes a
// control. Being at namespace scope, that object needs no call from elsewhere in this code.
constexpr TL::Parameter kShowSysMenuParameters[] = {
    { "hwnd", "Long", false, "0" },
};
// Shared by the five events that report a button; TrayIcon passes 1 for left and 2 for right from
// the tray.
constexpr TL::Parameter kButtonParameters[] = {
    { "Button", "Integer" },
};

// Events are numbered apart from properties and methods, so 1 is both ToolTipText and MouseMove.
// Names and types repeat the declarations in TrayIcon.h, Long for int32_t and Integer for int16_t,
// and must change with them.
constexpr TL::Member kTrayIconMembers[] = {
    { TL::MemberKind::Property, "ToolTipText", "String", TL::Access::ReadWrite, 1,
        "Returns/sets the tooltip of the tray icon; the tray shows its first 63 characters." },
    { TL::MemberKind::Property, "Icon", "StdPicture", TL::Access::ReadWrite, 2,
        "Sets/returns the Icon object." },
    { TL::MemberKind::Property, "Visible", "Boolean", TL::Access::ReadWrite, 3,
        "Returns/sets whether the icon is in the notification area." },
    { TL::MemberKind::Property, "SysMenu", "Boolean", TL::Access::ReadWrite, 4,
        "Returns/sets whether a right click opens the form's system menu instead of raising events." },
    { TL::MemberKind::Property, "Enabled", "Boolean", TL::Access::ReadWrite, -514,
        "Returns/sets a value that determines whether an object can respond to user-generated events." },
    { TL::MemberKind::Method, "ShowSysMenu", nullptr, TL::Access::ReadWrite, 5,
        "Opens the system menu of a window (the control's form when omitted) at the mouse pointer.",
        kShowSysMenuParameters },
    { TL::MemberKind::Event, "MouseMove", nullptr, TL::Access::ReadWrite, 1,
        "Occurs when the mouse moves over the tray icon." },
    { TL::MemberKind::Event, "MouseDown", nullptr, TL::Access::ReadWrite, 2,
        "Occurs when a mouse button goes down on the tray icon.", kButtonParameters },
    { TL::MemberKind::Event, "MouseUp", nullptr, TL::Access::ReadWrite, 3,
        "Occurs when a mouse button comes up on the tray icon.", kButtonParameters },
    { TL::MemberKind::Event, "DblClick", nullptr, TL::Access::ReadWrite, 4,
        "Occurs when the tray icon is double-clicked.", kButtonParameters },
    { TL::MemberKind::Event, "Click", nullptr, TL::Access::ReadWrite, 5,
        "Occurs after the button of a click on the tray icon comes up.", kButtonParameters },
    { TL::MemberKind::Event, "SingleClick", nullptr, TL::Access::ReadWrite, 6,
        "Occurs half a second after a left click that was not followed by another.", kButtonParameters },
};

constexpr TL::Class kTrayIcon { TL::ClassKind::Control, "TrayIcon",
    "An icon with a tooltip in the notification area, reporting clicks on it; invisible at run time.",
    kTrayIconMembers, &TrayIcon::staticMetaObject };
// Declared after kTrayIcon and the tables because it uses them.
const ControlRegistration registration { kTrayIcon, makeControl<TrayIcon> };

} // namespace

} // namespace KestControls
