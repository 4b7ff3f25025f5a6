// SPDX-License-Identifier: MIT
// ThreeDLine's registration: its members and the LineOrient enumeration in the type library.
#include "indicators/threedline/ThreeDLine.h"
#include "typelib/ControlRegistration.h"

namespace KestControls {

namespace {

using TL = TypeLibrary;

// Describes the separator control and its orientation enumeration in constant tables and hands
// them to the type library through two namespace-scope objects, whose constructors run during
// static initialization.
constexpr TL::EnumValue kOrientValues[] = { { "Line Horizontal", 0 }, { "Line Vertical", 1 } };
constexpr TL::Enumeration kOrient { "LineOrient", kOrientValues };
// Objects in one source file are initialized in the order they are defined, so the enumeration is
// registered ahead of the control whose Orientation member refers to it by name.
const TL::Registration registerOrient(kOrient);

constexpr TL::Member kMembers[] = {
    { TL::MemberKind::Property, "Length", "Long", TL::Access::ReadWrite, 1, "Length of the line in twips." },
    { TL::MemberKind::Property, "Orientation", "LineOrient", TL::Access::ReadWrite, 2,
        "Lays the line horizontally or vertically." },
    { TL::MemberKind::Method, "Redraw", nullptr, TL::Access::ReadWrite, 3, "Lays the two lines out again." },
};

constexpr TL::Class kThreeDLine { TL::ClassKind::Control, "ThreeDLine",
    "An etched separator: a dark and a light line side by side.", kMembers, &ThreeDLine::staticMetaObject };
const ControlRegistration registration { kThreeDLine, makeControl<ThreeDLine>, { "About" } };

} // namespace

} // namespace KestControls
