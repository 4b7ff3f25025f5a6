// SPDX-License-Identifier: MIT
// Splitter's registration: its members, its three enumerations and its place among the
// creatable types.
#include "input/splitter/Splitter.h"
#include "typelib/ControlRegistration.h"

namespace KestControls {

namespace {

using TL = TypeLibrary;

// Describes Splitter to the type library through constant tables and registers it while static
// objects are being initialised. The three enumerations come first, each a value table wrapped in
// a named record and handed to a registration object. The member table then refers to those
// enumerations by name, as plain strings, so a renamed enumeration must be renamed in the member
// rows too. The class record joins the member table to Splitter's meta-object, and the last object
// registers it together with the function that makes the control.
constexpr TL::EnumValue kAppearanceValues[] = { { "vbFlat", 0 }, { "vb3D", 1 } };
constexpr TL::Enumeration kAppearance { "SplitterAppearanceConstants", kAppearanceValues };
// Nothing below refers to this object: it is defined for the sake of its construction. The record
// and value table it is given have static storage, so they last as long as the program does.
const TL::Registration registerAppearance(kAppearance);
constexpr TL::EnumValue kBorderValues[] = { { "vbBSNone", 0 }, { "vbFixedSingle", 1 } };
constexpr TL::Enumeration kBorder { "SplitterBorderConstants", kBorderValues };
const TL::Registration registerBorder(kBorder);
constexpr TL::EnumValue kOrientationValues[] = { { "vbHorizontal", 0 }, { "vbVertical", 1 } };
constexpr TL::Enumeration kOrientation { "SplitterOrientationConstants", kOrientationValues };
const TL::Registration registerOrientation(kOrientation);

// A row holds kind, name, type name, access, number and help text. Numbers are unique within a
// kind only: the event Resize and the property SplitterColor both have 1. The event has no type,
// hence the null pointer.
constexpr TL::Member kMembers[] = {
    { TL::MemberKind::Property, "Appearance", "SplitterAppearanceConstants", TL::Access::ReadWrite, -520,
        "Returns/sets the control's own appearance." },
    { TL::MemberKind::Property, "BorderStyle", "SplitterBorderConstants", TL::Access::ReadWrite, -504,
        "Returns/sets the control's own border." },
    { TL::MemberKind::Property, "SplitterColor", "OLE_COLOR", TL::Access::ReadWrite, 1,
        "Returns/sets the colour of the bar." },
    { TL::MemberKind::Property, "Orientation", "SplitterOrientationConstants", TL::Access::ReadWrite, 2,
        "Returns/sets whether the bar lies across (panels above and below) or stands upright." },
    { TL::MemberKind::Property, "SplitterSize", "Integer", TL::Access::ReadWrite, 3,
        "Returns/sets the thickness of the bar in pixels." },
    { TL::MemberKind::Property, "SplitterRatio", "Single", TL::Access::ReadWrite, 4,
        "Returns/sets the bar's centre as a fraction of the control's length, 0 to 1." },
    { TL::MemberKind::Property, "Panel1", "String", TL::Access::ReadWrite, 5,
        "Returns/sets the name of the control above or left of the bar." },
    { TL::MemberKind::Property, "Panel2", "String", TL::Access::ReadWrite, 6,
        "Returns/sets the name of the control below or right of the bar." },
    { TL::MemberKind::Property, "MinSize1", "Long", TL::Access::ReadWrite, 7,
        "Returns/sets the least length of the first panel in pixels." },
    { TL::MemberKind::Property, "MinSize2", "Long", TL::Access::ReadWrite, 8,
        "Returns/sets the least length of the second panel in pixels." },
    { TL::MemberKind::Property, "MinSizeAux", "Long", TL::Access::ReadWrite, 9,
        "Returns/sets the least length across the split in pixels." },
    { TL::MemberKind::Property, "ShowWhileDragging", "Boolean", TL::Access::ReadWrite, 10,
        "Returns/sets whether the panels follow the bar while it is dragged." },
    { TL::MemberKind::Property, "SplitterAppearance", "SplitterAppearanceConstants", TL::Access::ReadWrite,
        11, "Returns/sets the appearance the bar takes while it is dragged." },
    { TL::MemberKind::Property, "SplitterBorder", "SplitterBorderConstants", TL::Access::ReadWrite, 12,
        "Returns/sets the border of the bar." },
    { TL::MemberKind::Event, "Resize", nullptr, TL::Access::ReadWrite, 1,
        "Occurs after the panels were arranged." },
};

constexpr TL::Class kClass { TL::ClassKind::Control, "Splitter",
    "A bar that divides an area between two sibling controls and resizes them as it is dragged.", kMembers,
    &Splitter::staticMetaObject };
// Defined last, so within this source it is initialised after the enumeration registrations.
// makeControl<Splitter> is passed as a function and is not called here.
const ControlRegistration registration { kClass, makeControl<Splitter>, {} };

} // namespace

} // namespace KestControls
