// SPDX-License-Identifier: MIT
// AnimGif's registration: its members and its border enumeration in the type library, its place
// among the creatable types, and its property pages.
#include "indicators/animgif/AnimGif.h"
#include "typelib/ControlRegistration.h"

namespace KestControls {

namespace {

using TL = TypeLibrary;
using K = TL::MemberKind;
using Acc = TL::Access;

// The third field is true where the handler takes a reference. Frame is a plain int32_t in
// PaintGif, hence false. "Long" stands for int32_t, "Integer" for int16_t and "Single" for float.
constexpr TL::Parameter kPaintGifParameters[] = { { "Frame", "Long", false } };
// Shared by MouseDown, MouseMove and MouseUp, whose signals have the same four reference
// parameters in this order.
constexpr TL::Parameter kMouseParameters[] = {
    { "Button", "Integer", true },
    { "Shift", "Integer", true },
    { "X", "Single", true },
    { "Y", "Single", true },
};

// Names must match the Q_PROPERTY, invokable and signal names in AnimGif.h letter for letter, as
// the compiler compares none of these strings. Properties and methods share one run of numbers, 0
// to 11, with FileName at 0; events count separately from 1, so Delay and Click can both be 1. A
// null type marks a member that returns nothing.
constexpr TL::Member kMembers[] = {
    { K::Property, "Delay", "Long", Acc::ReadWrite, 1,
        "Returns/Sets the Delay in Milliseconds between each Frame" },
    { K::Property, "NumberofFrames", "Long", Acc::ReadOnly, 2,
        "Read-Only: Number of Frames in the Animated GIF Loop" },
    { K::Property, "CurrentFrame", "Long", Acc::ReadOnly, 3, "Read-Only: Returns Current Frame" },
    { K::Property, "BackColor", "OLE_COLOR", Acc::ReadWrite, 4,
        "Returns/sets the background color used to display text and graphics in an object." },
    { K::Property, "BorderStyle", "AnimGifBorderStyle", Acc::ReadWrite, 5,
        "Returns/sets the border style for an object." },
    { K::Property, "hwnd", "Long", Acc::ReadOnly, 6, "Returns the control's window handle." },
    { K::Property, "hdc", "Long", Acc::ReadOnly, 7, "Returns the control's drawing surface." },
    { K::Property, "FileName", "String", Acc::ReadWrite, 0,
        "Returns/Sets the Path File Name to the Animated GIF" },
    { K::Method, "Refresh", nullptr, Acc::ReadWrite, 8, "Forces a complete repaint of a object." },
    { K::Method, "PaintGif", "Variant", Acc::ReadWrite, 9, "Paints one frame of the Animated GIF.",
        kPaintGifParameters },
    { K::Method, "StartAnim", nullptr, Acc::ReadWrite, 10, "Starts the Animation" },
    { K::Method, "StopAnim", nullptr, Acc::ReadWrite, 11, "Stops the Animation" },
    { K::Event, "Click", nullptr, Acc::ReadWrite, 1, nullptr },
    { K::Event, "DblClick", nullptr, Acc::ReadWrite, 2, nullptr },
    { K::Event, "MouseDown", nullptr, Acc::ReadWrite, 3, nullptr, kMouseParameters },
    { K::Event, "MouseMove", nullptr, Acc::ReadWrite, 4, nullptr, kMouseParameters },
    { K::Event, "MouseUp", nullptr, Acc::ReadWrite, 5, nullptr, kMouseParameters },
    { K::Event, "Resize", nullptr, Acc::ReadWrite, 6, nullptr },
    { K::Event, "Paint", nullptr, Acc::ReadWrite, 7, nullptr },
};

// Ties the table to the class's Qt meta-object. Being constexpr, it is ready before any dynamic
// initialiser runs, including the registration below.
constexpr TL::Class kAnimGif { TL::ClassKind::Control, "AnimGif",
    "Plays an animated GIF file, frame by frame with its delays, disposal and transparency.", kMembers,
    &AnimGif::staticMetaObject };
// Nothing refers to this object by name: constructing it at program start is its whole use. The
// property pages are given as strings, so a renamed page goes unnoticed by the compiler.
const ControlRegistration registration { kAnimGif, makeControl<AnimGif>,
    { "PropFileName", "StandardColor", "About" } };

// These numbers are cast to and from the surface's border style and saved in forms, so they must
// stay as they are; 0 is the default.
constexpr TL::EnumValue kBorderStyle[] = { { "No Border", 0 }, { "Fixed Single", 1 } };
// The name must equal the type given for BorderStyle in kMembers.
constexpr TL::Enumeration kBorderStyleEnum { "AnimGifBorderStyle", kBorderStyle };
const TL::Registration registerBorderStyle(kBorderStyleEnum);

} // namespace

} // namespace KestControls
