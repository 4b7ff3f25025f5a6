// SPDX-License-Identifier: MIT
// BigHScroll's registration: its members in the type library and its place among the creatable
// types.
#include "input/bigscroll/BigHScroll.h"
#include "typelib/ControlRegistration.h"

namespace KestControls {

namespace {

using TL = TypeLibrary;

constexpr TL::Member kMembers[] = {
    { TL::MemberKind::Property, "hwnd", "Long", TL::Access::ReadOnly, -515,
        "Returns the control's window handle." },
    { TL::MemberKind::Property, "Value", "Long", TL::Access::ReadWrite, 0,
        "Returns/sets the current position." },
    { TL::MemberKind::Property, "LargeChange", "Long", TL::Access::ReadWrite, 1,
        "Returns/sets the step of a click in the channel." },
    { TL::MemberKind::Property, "SmallChange", "Long", TL::Access::ReadWrite, 2,
        "Returns/sets the step of the arrow keys and the buttons." },
    { TL::MemberKind::Property, "Max", "Long", TL::Access::ReadWrite, 3, "Returns/sets the largest value." },
    { TL::MemberKind::Property, "Min", "Long", TL::Access::ReadWrite, 4, "Returns/sets the smallest value." },
    { TL::MemberKind::Property, "MouseIcon", "StdPicture", TL::Access::ReadWrite, 5,
        "Sets a custom mouse icon." },
    { TL::MemberKind::Property, "MousePointer", "Integer", TL::Access::ReadWrite, 6,
        "Returns/sets the type of mouse pointer shown over the control." },
    { TL::MemberKind::Property, "Enabled", "Boolean", TL::Access::ReadWrite, -514,
        "Returns/sets whether the control responds to the user." },
    { TL::MemberKind::Event, "Change", nullptr, TL::Access::ReadWrite, 1, "Occurs when the value changed." },
    { TL::MemberKind::Event, "Scroll", nullptr, TL::Access::ReadWrite, 2,
        "Occurs while the thumb is dragged." },
};

constexpr TL::Class kClass { TL::ClassKind::Control, "BigHScroll",
    "A horizontal scroll bar with a 32-bit range.", kMembers, &BigHScroll::staticMetaObject };
const ControlRegistration registration { kClass, makeControl<BigHScroll>, {} };

} // namespace

} // namespace KestControls
