// SPDX-License-Identifier: MIT
// Ticker's registration: its members and enumeration in the type library, its place among the
// creatable types, and its property pages. The indexed properties (ItemData, ItemColor, List)
// are described as members taking the index, as the meta-object reaches them.
#include "indicators/ticker/Ticker.h"
#include "typelib/ControlRegistration.h"

namespace KestControls {

namespace {

using TL = TypeLibrary;
using K = TL::MemberKind;
using Acc = TL::Access;

// Describes Ticker to the type library in constant tables and registers it at start-up. The
// parameter arrays feed kMembers, kMembers feeds kTicker, and kTicker is handed to the
// registration object together with the factory and the property page names. The border style
// enumeration is registered by an object of its own. The tables repeat names and types that the
// class declares, so a change in Ticker has to be made here as well.
constexpr TL::Parameter kIndex[] = { { "Index", "Variant" } };
// Defaults are written as text and mirror those of Ticker::AddItem. The false is spelled out only
// to reach the field after it, which holds the default.
constexpr TL::Parameter kAddItem[] = {
    { "Text", "String" },
    { "Key", "String", false, "\"\"" },
    { "Index", "Long", false, "0" },
};
constexpr TL::Parameter kText[] = { { "Text", "String" } };
constexpr TL::Parameter kKey[] = { { "Key", "String" } };
// An event reports a message by its number, hence Long, while kIndex is a Variant because lookups
// take a position or a key.
constexpr TL::Parameter kEventIndex[] = { { "Index", "Long" } };
constexpr TL::Parameter kMouse[] = {
    { "Button", "Integer" },
    { "Shift", "Integer" },
    { "X", "Single" },
    { "Y", "Single" },
};

// A row holds kind, name, type, access, id, help text and, where there are any, parameters; a
// nullptr type goes with a member that returns nothing. Ids are unique among properties and
// methods, but events count separately: 1 is both Interval and HotSpotClick. Id 0, COM's default
// member, belongs to List.
constexpr TL::Member kMembers[] = {
    { K::Property, "BorderStyle", "TickerBorderStyle", Acc::ReadWrite, -502,
        "Returns/sets the border style for an object." },
    { K::Property, "BackColor", "OLE_COLOR", Acc::ReadWrite, -501, nullptr },
    { K::Property, "ForeColor", "OLE_COLOR", Acc::ReadWrite, -513, nullptr },
    { K::Property, "Interval", "Integer", Acc::ReadWrite, 1,
        "Returns/sets the message scroll interval in milliseconds" },
    { K::Property, "Font", "StdFont", Acc::ReadWrite, -512, "Returns a Font object." },
    { K::Property, "Speed", "Integer", Acc::ReadWrite, 2,
        "Returns/sets the number of pixels to scroll the message at each interval." },
    { K::Property, "Enabled", "Boolean", Acc::ReadWrite, -514, nullptr },
    { K::Property, "Separator", "String", Acc::ReadWrite, 3,
        "Sets/returns characters that will separate messages" },
    { K::Property, "Scroll", "Boolean", Acc::ReadWrite, 4, "Enabled/disabled message scrolling." },
    { K::Property, "MousePan", "Boolean", Acc::ReadWrite, 5,
        "Returns/sets the state which allows users to pan the text using the mouse." },
    { K::Method, "ItemData", "Variant", Acc::ReadWrite, 6,
        "Additional item data referenced by index or key. Contains a variant value.", kIndex },
    { K::Method, "ItemColor", "Long", Acc::ReadWrite, 7, nullptr, kIndex },
    { K::Method, "List", "String", Acc::ReadWrite, 0, "Item list referenced by index or key.", kIndex },
    { K::Method, "Refresh", nullptr, Acc::ReadWrite, -550, nullptr },
    { K::Method, "ToggleScroll", "Variant", Acc::ReadWrite, 8, nullptr },
    { K::Method, "AddItem", nullptr, Acc::ReadWrite, 9, "Adds an item to the message queue.", kAddItem },
    { K::Method, "FindItem", "Long", Acc::ReadWrite, 10,
        "Finds an item by item text string. Returns the index. Zero when not found.", kText },
    { K::Method, "FindKey", "Boolean", Acc::ReadWrite, 11, nullptr, kKey },
    { K::Method, "RemoveItem", nullptr, Acc::ReadWrite, 12,
        "Removes an item from the message queue. Index can be the index number or the key string.", kIndex },
    { K::Method, "ListCount", "Long", Acc::ReadWrite, 13, nullptr },
    { K::Method, "Clear", nullptr, Acc::ReadWrite, 14, "Removes all messages in the queue" },
    { K::Event, "HotSpotClick", nullptr, Acc::ReadWrite, 1, nullptr, kEventIndex },
    { K::Event, "HotSpotMove", nullptr, Acc::ReadWrite, 2, nullptr, kEventIndex },
    { K::Event, "MouseDown", nullptr, Acc::ReadWrite, -605, nullptr, kMouse },
    { K::Event, "MouseUp", nullptr, Acc::ReadWrite, -607, nullptr, kMouse },
    { K::Event, "MouseMove", nullptr, Acc::ReadWrite, -606, nullptr, kMouse },
    { K::Event, "Click", nullptr, Acc::ReadWrite, 3, nullptr },
    { K::Event, "DblClick", nullptr, Acc::ReadWrite, 4, nullptr },
};

constexpr TL::Class kTicker { TL::ClassKind::Control, "Ticker",
    "A line of messages, still or scrolling, each a hot spot, with mouse panning.", kMembers,
    &Ticker::staticMetaObject };
// Not constexpr: its constructor does the work when the program or library is loaded, and nothing
// refers to the object by name afterwards.
const ControlRegistration registration { kTicker, makeControl<Ticker>,
    { "StandardFont", "StandardColor", "About" } };

constexpr TL::EnumValue kBorderStyle[] = { { "No Border", 0 }, { "Fixed Single", 1 } };
// The name has to equal the type given in the BorderStyle row of kMembers.
constexpr TL::Enumeration kBorderStyleEnum { "TickerBorderStyle", kBorderStyle };
const TL::Registration registerBorderStyle(kBorderStyleEnum);

} // namespace

} // namespace KestControls
