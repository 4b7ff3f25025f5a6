// SPDX-License-Identifier: MIT
// KestProgressBar's registration: its members and enumerations in the type library, its place
// among the creatable types, and its property pages.
#include "indicators/progressbar/KestProgressBar.h"
#include "typelib/ControlRegistration.h"

namespace KestControls {

namespace {

using TL = TypeLibrary;
using K = TL::MemberKind;
using Acc = TL::Access;

// Both ModifyBarPicture and ModifyPicture use this one table, so a change here alters the recorded
// signature of both. The defaults are text and repeat the 1.0 written in the class declaration;
// the compiler does not compare the two, so change them together.
constexpr TL::Parameter kModifyParameters[] = {
    { "fLuminance", "Double", false, "1.0" },
    { "fSaturation", "Double", false, "1.0" },
};

// The entries follow the Draw signal's arguments in order, with Long standing for int32_t. The
// flag is true only for bDoDefault, the one argument the signal takes as a reference, through
// which a handler's answer gets back to the control.
constexpr TL::Parameter kDrawParameters[] = {
    { "hdc", "Long", false },
    { "lLeft", "Long", false },
    { "lTop", "Long", false },
    { "lWidth", "Long", false },
    { "lHeight", "Long", false },
    { "bDoDefault", "Boolean", true },
};

// Properties and methods are numbered in the order they are listed; the event has its own.
constexpr TL::Member kMembers[] = {
    { K::Property, "Appearance", "EVPRGAppearanceConstants", Acc::ReadWrite, 1,
        "Gets/sets the border appearance of the control.  Not applicable when using XPStyle." },
    { K::Property, "BackColor", "OLE_COLOR", Acc::ReadWrite, 2,
        "Gets/sets the back colour of the control. Not applicable when using XPStyle." },
    { K::Property, "BackPictureMode", "EVPRGPictureModeConstants", Acc::ReadWrite, 3,
        "Gets/sets the drawing mode (stretch or tile) applied when drawing the background picture." },
    { K::Property, "BarColor", "OLE_COLOR", Acc::ReadWrite, 4,
        "Gets/sets the colour of the progress bar.  Not applicable when using XPStyle." },
    { K::Property, "BarForeColor", "OLE_COLOR", Acc::ReadWrite, 5,
        "Gets/sets the colour of text which is drawn over the bar." },
    { K::Property, "BarPicture", "StdPicture", Acc::ReadWrite, 6,
        "Gets/sets a picture to use as the bar in the progress bar." },
    { K::Property, "BarPictureMode", "EVPRGPictureModeConstants", Acc::ReadWrite, 7,
        "Gets/sets the drawing mode (stretch or tile) applied when drawing the bar picture." },
    { K::Property, "BorderStyle", "EVPRGBorderStyleConstants", Acc::ReadWrite, 8,
        "Gets/sets the border style of the control. Not applicable when using XPStyle." },
    { K::Property, "Font", "StdFont", Acc::ReadWrite, 9,
        "Gets/sets the font used to draw text on the progress bar." },
    { K::Property, "ForeColor", "OLE_COLOR", Acc::ReadWrite, 10,
        "Gets/sets the colour of text which is drawn over the background of the bar." },
    { K::Property, "Max", "Long", Acc::ReadWrite, 11, "Gets/sets the maximum value of the bar." },
    { K::Property, "Min", "Long", Acc::ReadWrite, 12, "Gets/sets the minimum value of the bar." },
    { K::Property, "Percent", "Double", Acc::ReadOnly, 13, nullptr },
    { K::Property, "Picture", "StdPicture", Acc::ReadWrite, 14, nullptr },
    { K::Property, "Segments", "Boolean", Acc::ReadWrite, 15, nullptr },
    { K::Property, "ShowText", "Boolean", Acc::ReadWrite, 16, nullptr },
    { K::Property, "Text", "String", Acc::ReadWrite, 17, nullptr },
    { K::Property, "TextAlignX", "EVPRGHorizontalTextAlignConstants", Acc::ReadWrite, 18, nullptr },
    { K::Property, "TextAlignY", "EVPRGVerticalTextAlignConstants", Acc::ReadWrite, 19, nullptr },
    { K::Property, "Value", "Long", Acc::ReadWrite, 20, nullptr },
    { K::Property, "XpStyle", "Boolean", Acc::ReadWrite, 21, nullptr },
    { K::Method, "ModifyBarPicture", nullptr, Acc::ReadWrite, 22,
        "Applies image processing to the bar picture, allowing you to adjust the luminance or saturation of "
        "the image.",
        kModifyParameters },
    { K::Method, "ModifyPicture", nullptr, Acc::ReadWrite, 23,
        "Applies image processing to the background picture, allowing you to adjust the luminance or "
        "saturation of "
        "the image.",
        kModifyParameters },
    { K::Method, "Refresh", nullptr, Acc::ReadWrite, 24, "Forces a complete repaint of a object." },
    { K::Event, "Draw", nullptr, Acc::ReadWrite, 1, nullptr, kDrawParameters },
};

// Joins the member table to the class's Qt meta-object, which exists because the class carries
// Q_OBJECT. Member names in the table are plain strings, so renaming a property in the class
// without changing its entry still compiles.
constexpr TL::Class kKestProgressBar { TL::ClassKind::Control, "KestProgressBar",
    "An owner-drawn progress bar with pictures, segments and two-colour text.", kMembers,
    &KestProgressBar::staticMetaObject };
// A namespace-scope object, so its constructor runs during static initialization with no explicit
// call. makeControl is passed as a function and not called on this line. The braces list the
// property pages by name.
const ControlRegistration registration { kKestProgressBar, makeControl<KestProgressBar>,
    { "StandardColor", "About" } };

// These numbers are literals, not taken from the C++ enumerators, so renumbering an enumerator
// does not update them. The same holds for the four tables below.
constexpr TL::EnumValue kAppearance[] = { { "epbaFlat", 0 }, { "epba3DThin", 1 }, { "epba3D", 2 } };
// Separate from the appearance values: 0 here means no border, while 0 in kAppearance means a flat
// one.
constexpr TL::EnumValue kBorderStyle[] = { { "epbsNone", 0 }, { "epbsInset", 1 }, { "epbsRaised", 2 } };
// Serves both BackPictureMode and BarPictureMode, so a new mode added here is listed for both
// properties.
constexpr TL::EnumValue kPictureMode[] = { { "epbpStretch", 0 }, { "epbpTile", 1 } };
constexpr TL::EnumValue kHorizontal[] = { { "epbthLeft", 0 }, { "epbthCenter", 1 }, { "epbthRight", 2 } };
// The middle name has a second V, unlike epbthCenter in the horizontal table; the string is
// recorded exactly as spelled.
constexpr TL::EnumValue kVertical[] = { { "epbtvTop", 0 }, { "epbtvVCenter", 1 }, { "epbtvBottom", 2 } };

// The tables must outlive the program: named constants, not temporaries.
constexpr TL::Enumeration kAppearanceEnum { "EVPRGAppearanceConstants", kAppearance };
// The name must equal the type text of the BorderStyle entry in kMembers, since only that string
// links the two. The same rule applies to the other enumerations.
constexpr TL::Enumeration kBorderStyleEnum { "EVPRGBorderStyleConstants", kBorderStyle };
constexpr TL::Enumeration kPictureModeEnum { "EVPRGPictureModeConstants", kPictureMode };
constexpr TL::Enumeration kHorizontalEnum { "EVPRGHorizontalTextAlignConstants", kHorizontal };
constexpr TL::Enumeration kVerticalEnum { "EVPRGVerticalTextAlignConstants", kVertical };
// These objects are built in the order written, after the control's own registration above. The
// tables they receive are constexpr, so they are complete before any of these constructors runs.
const TL::Registration registerAppearance(kAppearanceEnum);
const TL::Registration registerBorderStyle(kBorderStyleEnum);
const TL::Registration registerPictureMode(kPictureModeEnum);
const TL::Registration registerHorizontal(kHorizontalEnum);
const TL::Registration registerVertical(kVerticalEnum);

} // namespace

} // namespace KestControls
