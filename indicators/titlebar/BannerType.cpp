// SPDX-License-Identifier: MIT
// Banner's registration: its members and the BorderStyleENUM enumeration.
#include "indicators/titlebar/Banner.h"
#include "typelib/ControlRegistration.h"

namespace KestControls {

namespace {

using TL = TypeLibrary;

// Describes Banner to the type library in constant tables, which two objects at the end of their
// chains register when the program or library is loaded. The enumeration stands alone, while the
// member table and the class's meta-object go into kBanner, which is registered with the factory
// and the property pages.
constexpr TL::EnumValue kBorderValues[] = { { "No Border", 0 }, { "Fixed Single", 1 }, { "Base Line", 2 } };
// The type of the Border row in kMembers refers to the enumeration by this name.
constexpr TL::Enumeration kBorder { "BorderStyleENUM", kBorderValues };
const TL::Registration registerBorder(kBorder);

// The true marks go with Banner's mouse signals, whose parameters are references.
constexpr TL::Parameter kMouse[] = {
    { "Button", "Integer", true },
    { "Shift", "Integer", true },
    { "X", "Single", true },
    { "Y", "Single", true },
};

// Names and types repeat those declared in Banner and have to change with them. Events are
// numbered apart from properties, so 1 stands for both hwnd and Click. Id 0, COM's default member,
// is Caption.
constexpr TL::Member kMembers[] = {
    { TL::MemberKind::Property, "hwnd", "Long", TL::Access::ReadOnly, 1, "The control's window." },
    { TL::MemberKind::Property, "CaptionFont", "StdFont", TL::Access::ReadWrite, 2, "The caption's font." },
    { TL::MemberKind::Property, "TextFont", "StdFont", TL::Access::ReadWrite, 3, "The text's font." },
    { TL::MemberKind::Property, "Caption", "String", TL::Access::ReadWrite, 0, "The bold caption." },
    { TL::MemberKind::Property, "Text", "String", TL::Access::ReadWrite, 4, "The text below the caption." },
    { TL::MemberKind::Property, "Icon", "StdPicture", TL::Access::ReadWrite, 5, "The icon at the right." },
    { TL::MemberKind::Property, "Border", "BorderStyleENUM", TL::Access::ReadWrite, 6,
        "The border of the panel." },
    { TL::MemberKind::Property, "BackColour", "OLE_COLOR", TL::Access::ReadWrite, 7, "The panel's colour." },
    { TL::MemberKind::Property, "ForeColour", "OLE_COLOR", TL::Access::ReadWrite, 8,
        "The colour of both texts." },
    { TL::MemberKind::Property, "Enabled", "Boolean", TL::Access::ReadWrite, -514,
        "Returns/sets a value that determines whether an object can respond to user-generated events." },
    { TL::MemberKind::Event, "Click", nullptr, TL::Access::ReadWrite, 1, nullptr },
    { TL::MemberKind::Event, "DblClick", nullptr, TL::Access::ReadWrite, 2, nullptr },
    { TL::MemberKind::Event, "MouseDown", nullptr, TL::Access::ReadWrite, 3, nullptr, kMouse },
    { TL::MemberKind::Event, "MouseMove", nullptr, TL::Access::ReadWrite, 4, nullptr, kMouse },
    { TL::MemberKind::Event, "MouseUp", nullptr, TL::Access::ReadWrite, 5, nullptr, kMouse },
};

constexpr TL::Class kBanner { TL::ClassKind::Control, "Banner",
    "A header panel with a caption, a text and an icon.", kMembers, &Banner::staticMetaObject };
const ControlRegistration registration { kBanner, makeControl<Banner>,
    { "StandardFont", "StandardColor", "About" } };

} // namespace

} // namespace KestControls
