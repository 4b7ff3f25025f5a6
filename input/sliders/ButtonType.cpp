// SPDX-License-Identifier: MIT
// Button's registration: its members and the SymbolType enumeration in the type library, and its
// place among the creatable types.
#include "input/sliders/Button.h"
#include "typelib/ControlRegistration.h"

namespace KestControls {

namespace {

using TL = TypeLibrary;

constexpr TL::EnumValue kSymbolValues[] = { { "Minus", 0 }, { "Plus", 1 } };
constexpr TL::Enumeration kSymbol { "SymbolType", kSymbolValues };
const TL::Registration registerSymbol(kSymbol);

constexpr TL::Member kButtonMembers[] = {
    { TL::MemberKind::Property, "Symbol", "SymbolType", TL::Access::ReadWrite, 1,
        "Returns/sets whether the button shows a minus or a plus sign." },
    { TL::MemberKind::Property, "Enabled", "Boolean", TL::Access::ReadWrite, -514,
        "Returns/sets whether the button responds to the mouse." },
    { TL::MemberKind::Event, "Click", nullptr, TL::Access::ReadWrite, -600,
        "Occurs when a mouse button is released on the button." },
};

constexpr TL::Class kButton { TL::ClassKind::Control, "Button", "A small minus or plus picture button.",
    kButtonMembers, &Button::staticMetaObject };
const ControlRegistration registration { kButton, makeControl<Button>, {} };

} // namespace

} // namespace KestControls
