// SPDX-License-Identifier: MIT
// CpuUsageControl's registration: its members and enumeration in the type library, its place
// among the creatable types, and its property pages.
#include "indicators/cpuusage/CpuUsageControl.h"
#include "typelib/ControlRegistration.h"

namespace KestControls {

namespace {

using TL = TypeLibrary;
using K = TL::MemberKind;
using Acc = TL::Access;

// Describes CpuUsageControl to the type library in constant tables that feed one another: event
// rows point to the parameter list, the class record to the rows, and the registration object to
// the class record. The registration objects stand at namespace scope, so they are built during
// static initialization and no function here has to be called. Member and type names are plain
// strings which the compiler does not check against the class, so a member renamed in the header
// needs its row changed by hand.
constexpr TL::Parameter kMouseParameters[] = {
    { "Button", "Integer", true },
    { "Shift", "Integer", true },
    { "X", "Single", true },
    { "Y", "Single", true },
};

// Methods and properties share one run of numbers, while events count again from 1. A number is
// therefore unique only within its group: 4 is PercentUsed among the properties and MouseDown
// among the events.
constexpr TL::Member kMembers[] = {
    { K::Method, "AboutBox", nullptr, Acc::ReadWrite, -552, nullptr },
    { K::Property, "SystemName", "String", Acc::ReadOnly, 1, nullptr },
    { K::Method, "StartMonitor", nullptr, Acc::ReadWrite, 2, nullptr },
    { K::Method, "StopMonitor", nullptr, Acc::ReadWrite, 3, nullptr },
    { K::Property, "PercentUsed", "Integer", Acc::ReadOnly, 4, nullptr },
    { K::Property, "BackColor", "OLE_COLOR", Acc::ReadWrite, 5, nullptr },
    { K::Property, "ForeColor", "OLE_COLOR", Acc::ReadWrite, 6, nullptr },
    { K::Property, "BarColor", "OLE_COLOR", Acc::ReadWrite, 7, nullptr },
    { K::Property, "Font", "StdFont", Acc::ReadWrite, 8, nullptr },
    { K::Property, "Enabled", "Boolean", Acc::ReadWrite, 9, nullptr },
    { K::Property, "MousePointer", "Integer", Acc::ReadWrite, 10, nullptr },
    { K::Property, "MouseIcon", "StdPicture", Acc::ReadWrite, 11, nullptr },
    { K::Property, "Actived", "Boolean", Acc::ReadOnly, 12, nullptr },
    { K::Property, "BorderStyle", "CPUBorderStyle", Acc::ReadWrite, 13,
        "Returns/sets the border style for an object." },
    { K::Event, "Change", nullptr, Acc::ReadWrite, 1, nullptr },
    { K::Event, "Click", nullptr, Acc::ReadWrite, 2, nullptr },
    { K::Event, "DblClick", nullptr, Acc::ReadWrite, 3, nullptr },
    { K::Event, "MouseDown", nullptr, Acc::ReadWrite, 4, nullptr, kMouseParameters },
    { K::Event, "MouseMove", nullptr, Acc::ReadWrite, 5, nullptr, kMouseParameters },
    { K::Event, "MouseUp", nullptr, Acc::ReadWrite, 6, nullptr, kMouseParameters },
    { K::Event, "Started", nullptr, Acc::ReadWrite, 7, nullptr },
    { K::Event, "Stopped", nullptr, Acc::ReadWrite, 8, nullptr },
};

constexpr TL::Class kCpuUsageControl { TL::ClassKind::Control, "CpuUsageControl",
    "The machine's processor load as a gauge and a history graph, sampled twice a second.", kMembers,
    &CpuUsageControl::staticMetaObject };
const ControlRegistration registration { kCpuUsageControl, makeControl<CpuUsageControl>,
    { "StandardFont", "StandardColor", "StandardPicture", "About" } };

constexpr TL::EnumValue kBorderStyle[] = { { "No Border", 0 }, { "Fixed Single", 1 } };
// The BorderStyle row above refers to this enumeration by the same text, so the two strings must
// change together.
constexpr TL::Enumeration kBorderStyleEnum { "CPUBorderStyle", kBorderStyle };
const TL::Registration registerBorderStyle(kBorderStyleEnum);

} // namespace

} // namespace KestControls
