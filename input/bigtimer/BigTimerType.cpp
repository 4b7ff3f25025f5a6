// SPDX-License-Identifier: MIT
// BigTimer's registration: its members in the type library and its place among the creatable
// types (it has no property pages).
#include "input/bigtimer/BigTimer.h"
#include "typelib/ControlRegistration.h"

namespace KestControls {

namespace {

using TL = TypeLibrary;

constexpr TL::Parameter kTimeLeftParameters[] = {
    { "lngSecondsLeft", "Long", true },
};

constexpr TL::Member kBigTimerMembers[] = {
    { TL::MemberKind::Property, "Enabled", "Boolean", TL::Access::ReadWrite, -514,
        "Returns/sets whether the countdown runs; setting True starts it from the full interval." },
    { TL::MemberKind::Property, "Interval", "Long", TL::Access::ReadWrite, 0,
        "Returns/sets the length of the countdown in seconds." },
    { TL::MemberKind::Event, "Timer", nullptr, TL::Access::ReadWrite, 1,
        "Occurs once when the countdown has run out." },
    { TL::MemberKind::Event, "TimeLeft", nullptr, TL::Access::ReadWrite, 2,
        "Occurs when the countdown starts and every second after, with the seconds still to go.",
        kTimeLeftParameters },
};

constexpr TL::Class kBigTimer { TL::ClassKind::Control, "BigTimer",
    "A countdown timer of whole seconds, invisible at run time.", kBigTimerMembers,
    &BigTimer::staticMetaObject };
const ControlRegistration registration { kBigTimer, makeControl<BigTimer> };

} // namespace

} // namespace KestControls
