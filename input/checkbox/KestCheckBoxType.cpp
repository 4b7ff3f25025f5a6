// SPDX-License-Identifier: MIT
// KestCheckBox's registration: its members, the Value and KestCheckBoxStyles enumerations, and
// its place among the creatable types.
#include "input/checkbox/KestCheckBox.h"
#include "typelib/ControlRegistration.h"

namespace KestControls {

namespace {

using TL = TypeLibrary;

// These numbers are what the property bag stores for Value; painting reduces any other non-zero
// number to 1.
constexpr TL::EnumValue kValueValues[] = { { "Unchecked", 0 }, { "Checked", 1 } };
constexpr TL::Enumeration kValue { "Value", kValueValues };
// The objects in this file are constructed from top to bottom, so both enumerations are registered
// before the control whose members name them.
const TL::Registration registerValue(kValue);

// The numbers index the resource prefixes in loadGlyphs and are saved with the control, so they
// must not be reordered. A further style also needs a prefix and a wider range check there.
constexpr TL::EnumValue kStyleValues[] = { { "kcbDefault", 0 }, { "kcbDiamond", 1 }, { "kcbRound", 2 } };
constexpr TL::Enumeration kStyles { "KestCheckBoxStyles", kStyleValues };
const TL::Registration registerStyles(kStyles);

// The type names "Value" and "KestCheckBoxStyles" must be spelled as in the enumerations above.
constexpr TL::Member kMembers[] = {
    { TL::MemberKind::Property, "Caption", "String", TL::Access::ReadWrite, -518,
        "Returns/sets the text beside the box." },
    { TL::MemberKind::Property, "CaptionForeColor", "OLE_COLOR", TL::Access::ReadWrite, 1,
        "Returns/sets the colour of the caption's text." },
    { TL::MemberKind::Property, "CaptionBackColor", "OLE_COLOR", TL::Access::ReadWrite, 2,
        "Returns/sets the background colour of the control." },
    { TL::MemberKind::Property, "Font", "StdFont", TL::Access::ReadWrite, -512,
        "Returns/sets the caption's font." },
    { TL::MemberKind::Property, "Value", "Value", TL::Access::ReadWrite, 0,
        "Returns/sets whether the box is checked." },
    { TL::MemberKind::Property, "CheckStyle", "KestCheckBoxStyles", TL::Access::ReadWrite, 3,
        "Returns/sets the shape of the box: square, diamond or round." },
    { TL::MemberKind::Property, "Enabled", "Boolean", TL::Access::ReadWrite, -514,
        "Returns/sets whether the control responds to the user." },
    { TL::MemberKind::Event, "Click", nullptr, TL::Access::ReadWrite, -600,
        "Occurs when the user toggled the box." },
};

constexpr TL::Class kClass { TL::ClassKind::Control, "KestCheckBox",
    "A check box with square, diamond or round glyphs that light up under the mouse.", kMembers,
    &KestCheckBox::staticMetaObject };
// The last argument names the property pages, which suit the two colour members and the font.
const ControlRegistration registration { kClass, makeControl<KestCheckBox>,
    { "StandardColor", "StandardFont" } };

} // namespace

} // namespace KestControls
