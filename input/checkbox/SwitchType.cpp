// SPDX-License-Identifier: MIT
// Switch's registration: its members and its place among the creatable types.
#include "input/checkbox/Switch.h"
#include "typelib/ControlRegistration.h"

namespace KestControls {

namespace {

using TL = TypeLibrary;

// Tells the type library about Switch. The parameter table feeds the StateChanged entry, the
// member table feeds the class record, and the record goes with a factory function into one
// ControlRegistration object.
constexpr TL::Parameter kStateChangedParameters[] = { { "blnLocked", "Boolean", true } };

constexpr TL::Member kMembers[] = {
    { TL::MemberKind::Property, "Enabled", "Boolean", TL::Access::ReadWrite, -514,
        "Returns/sets whether the switch can be toggled." },
    { TL::MemberKind::Property, "Locked", "Boolean", TL::Access::ReadWrite, 1,
        "Returns/sets whether the switch is locked; ignored while it is disabled." },
    { TL::MemberKind::Event, "Click", nullptr, TL::Access::ReadWrite, -600,
        "Occurs when the switch is clicked, enabled or not." },
    { TL::MemberKind::Event, "StateChanged", nullptr, TL::Access::ReadWrite, 1,
        "Occurs after the locked state changed, with the new state.", kStateChangedParameters },
};

constexpr TL::Class kClass { TL::ClassKind::Control, "Switch",
    "A lock that toggles between unlocked and locked.", kMembers, &Switch::staticMetaObject };
// No other code here names this object, since constructing it is its whole purpose. Removed as
// unused, it would take the switch out of the registration.
const ControlRegistration registration { kClass, makeControl<Switch>, {} };

} // namespace

} // namespace KestControls
