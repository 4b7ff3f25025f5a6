// KestFrame's registration: its members and the enumerations of the frame and its palettes.
#include "typelib/ControlRegistration.h"

namespace KestControls {

namespace {

using TL = TypeLibrary;

constexpr TL::EnumValue kTextAlignValues[] = {
    { "xAlignLefttop", 0 },
    { "xAlignLeftMiddle", 1 },
    { "xAlignLeftBottom", 2 },
    { "xAlignRightTop", 3 },
    { "xAlignRightMiddle", 4 },
    { "xAlignRightBottom", 5 },
    { "xAlignCenterTop", 6 },
    { "xAlignCenterMiddle", 7 },
    { "xAlignCenterBottom", 8 },
};
constexpr TL::Enumeration kTextAlign { "TextAlign", kTextAlignValues };
const TL::Registration registerTextAlign(kTextAlign);

constexpr TL::EnumValue kFillStyleValues[] = { { "HorizontalFading", 0 }, { "VerticalFading", 1 } };
constexpr TL::Enumeration kFillStyle { "FillStyle", kFillStyleValues };
const TL::Registration registerFillStyle(kFillStyle);

constexpr TL::EnumValue kSizeValues[] = { { "Small", 0 }, { "Medium", 1 }, { "Large", 2 } };
constexpr TL::Enumeration kSize { "HeaderFooterStyleSize", kSizeValues };
const TL::Registration registerSize(kSize);

constexpr TL::EnumValue kTraceValues[] = {
    { "SOLID", 0 },
    { "DASH", 1 },
    { "Dot", 2 },
    { "DASHDOT", 3 },
    { "DASHDOTDOT", 4 },
    { "NONE", 5 },
};
constexpr TL::Enumeration kTrace { "TraceBorderStyle", kTraceValues };
const TL::Registration registerTrace(kTrace);

constexpr TL::EnumValue kShapeValues[] = { { "Squared", 0 }, { "Rounded", 1 } };
constexpr TL::Enumeration kShape { "ShapeStyle", kShapeValues };
const TL::Registration registerShape(kShape);

constexpr TL::EnumValue kStateValues[] = { { "eBarcollapsed", 0 }, { "eBarExpanded", 1 } };
constexpr TL::Enumeration kState { "HeaderBarStates", kStateValues };
const TL::Registration registerState(kState);

constexpr TL::EnumValue kThemeValues[] = {
    { "xThemeDarkBlue", 0 },
    { "xThemeMoney", 1 },
    { "xThemeMediaPlayer", 2 },
    { "xThemeMediaPlayer2", 3 },
    { "xThemeGreen", 4 },
    { "xThemeMetallic", 5 },
    { "xThemeOffice2003", 6 },
    { "xThemeOrange", 7 },
    { "xThemeTurquoise", 8 },
    { "xThemeGray", 9 },
    { "xThemeDarkBlue2", 10 },
    { "xThemeLightBlue", 11 },
};
constexpr TL::Enumeration kTheme { "Theme", kThemeValues };
const TL::Registration registerTheme(kTheme);

constexpr TL::EnumValue kGradientValues[] = { { "GRADIENT_FILL_RECT_H", 0 }, { "GRADIENT_FILL_RECT_V", 1 } };
constexpr TL::Enumeration kGradient { "GradientFillRectType", kGradientValues };
const TL::Registration registerGradient(kGradient);

constexpr TL::EnumValue kBorderLineValues[] = { { "ccNone", 0 }, { "ccFixedSingle", 1 } };
constexpr TL::Enumeration kBorderLine { "BorderLineStyle", kBorderLineValues };
const TL::Registration registerBorderLine(kBorderLine);

} // namespace

} // namespace KestControls
