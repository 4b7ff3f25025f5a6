// SPDX-License-Identifier: MIT
#include "indicators/frame/KestFramePalette_p.h"

#include "foundation/gdi/Gdi.h"

#include <cmath>

namespace KestControls {

using gdi::RGB;

// Mixes two colours, and fills in the ten colours of a built-in theme. selectPalette first makes
// two darkened shades with blendColor, then the matching case assigns the whole palette in one
// step. Neither function keeps state between calls. In blendColor a weight of 255 gives a, 0 gives
// b, and the weights between keep each channel within 0 to 255.
COLORREF blendColor(OLE_COLOR a, OLE_COLOR b, int weight)
{
    // Translation has to come before the channels are split, because the low bytes of a system
    // colour are an index and not red, green and blue.
    const COLORREF ca = gdi::translateColor(a, 0);
    const COLORREF cb = gdi::translateColor(b, 0);
    const auto channel = [weight](COLORREF x, COLORREF y, int shift) {
        const double va = double((x >> shift) & 0xFF);
        const double vb = double((y >> shift) & 0xFF);
        // The two weights add up to 255, so equal channels come back unchanged. With weight 230,
        // 90 against 0 gives 230 * 90 / 255 = 81.18, stored as 81. Without nearbyint the
        // conversion to int would cut the fraction, and 56.82 would become 56 instead of 57.
        return int(std::nearbyint((255.0 - weight) * vb / 255.0 + weight * va / 255.0));
    };
    // A COLORREF keeps red in its lowest byte, then green, then blue, hence the shifts 0, 8 and
    // 16.
    return RGB(channel(ca, cb, 0), channel(ca, cb, 8), channel(ca, cb, 16));
}

bool selectPalette(Theme theme, FramePalette& palette)
{
    // Two themes darken one colour towards black for their fades.
    constexpr int kWeight = 230;
    // Comes out as RGB(81, 81, 81).
    const COLORREF darkGrey = blendColor(RGB(90, 90, 90), 0, kWeight);
    // The channels 9.92, 56.82 and 138 round to RGB(10, 57, 138).
    const COLORREF darkBlue = blendColor(RGB(11, 63, 153), 0, kWeight);
    // The footer text colour of each theme except xThemeMediaPlayer2, which uses the dark blue of
    // its header text.
    const COLORREF pale = RGB(215, 230, 251);
    switch (theme) {
    case Theme::xThemeDarkBlue:
        // The values are matched to the fields of FramePalette by position alone. All ten have the
        // same type, so the compiler cannot notice two that are swapped, and reordering the struct
        // means reordering each case.
        palette = { RGB(137, 170, 224), RGB(7, 33, 100), pale, RGB(172, 191, 227), RGB(9, 42, 127),
            RGB(102, 145, 215), pale, RGB(142, 179, 231), RGB(142, 179, 231), RGB(1, 45, 150) };
        return true;
    case Theme::xThemeMoney:
        palette = { RGB(160, 160, 160), darkGrey, RGB(255, 255, 255), RGB(220, 220, 220), RGB(169, 169, 169),
            RGB(105, 105, 105), pale, RGB(112, 112, 112), RGB(112, 112, 112), RGB(68, 68, 68) };
        return true;
    case Theme::xThemeMediaPlayer:
        // The eighth and ninth values differ here, so the body fades. Where a theme repeats one
        // colour in both places, the body gradient comes out flat.
        palette = { RGB(216, 228, 248), RGB(49, 106, 197), pale, RGB(65, 105, 225), RGB(49, 106, 197),
            RGB(211, 229, 250), pale, RGB(243, 255, 255), RGB(142, 179, 231), RGB(192, 211, 240) };
        return true;
    case Theme::xThemeMediaPlayer2:
        palette = { RGB(255, 255, 255), RGB(201, 211, 243), RGB(0, 41, 99), RGB(172, 191, 227),
            RGB(255, 255, 255), RGB(184, 205, 236), RGB(0, 41, 99), RGB(255, 255, 255), RGB(201, 211, 243),
            RGB(184, 205, 236) };
        return true;
    case Theme::xThemeGreen:
        palette = { RGB(228, 235, 200), RGB(175, 194, 142), RGB(100, 144, 88), RGB(143, 188, 139),
            RGB(165, 182, 121), RGB(233, 244, 207), pale, RGB(233, 244, 207), RGB(233, 244, 207),
            RGB(100, 144, 88) };
        return true;
    case Theme::xThemeMetallic:
        palette = { RGB(219, 220, 232), RGB(149, 147, 177), RGB(119, 118, 151), RGB(106, 90, 205),
            RGB(149, 147, 177), RGB(207, 223, 239), pale, RGB(232, 232, 232), RGB(232, 232, 232),
            RGB(119, 118, 151) };
        return true;
    case Theme::xThemeOffice2003:
        palette = { RGB(209, 227, 251), RGB(106, 140, 203), RGB(110, 109, 143), RGB(45, 80, 153),
            RGB(176, 196, 222), RGB(100, 149, 237), pale, RGB(255, 255, 255), RGB(255, 255, 255),
            RGB(0, 0, 128) };
        return true;
    case Theme::xThemeOrange:
        palette = { RGB(255, 122, 0), RGB(130, 0, 0), RGB(255, 222, 173), RGB(246, 172, 84), RGB(180, 99, 1),
            RGB(130, 0, 0), pale, RGB(255, 222, 173), RGB(224, 180, 97), RGB(139, 0, 0) };
        return true;
    case Theme::xThemeTurquoise:
        palette = { RGB(72, 209, 204), RGB(43, 103, 109), RGB(233, 250, 248), RGB(193, 240, 234),
            RGB(0, 139, 139), RGB(0, 128, 128), pale, RGB(224, 255, 255), RGB(224, 255, 255),
            RGB(65, 131, 111) };
        return true;
    case Theme::xThemeGray:
        palette = { RGB(192, 192, 192), RGB(51, 51, 51), RGB(235, 235, 235), RGB(220, 220, 220),
            RGB(128, 128, 128), RGB(211, 211, 211), pale, RGB(235, 235, 235), RGB(235, 235, 235),
            RGB(51, 51, 51) };
        return true;
    case Theme::xThemeDarkBlue2:
        palette = { RGB(81, 128, 208), darkBlue, RGB(255, 0, 0), RGB(191, 0, 0), RGB(81, 128, 208), darkBlue,
            pale, RGB(142, 179, 231), RGB(142, 179, 231), RGB(0, 45, 150) };
        return true;
    case Theme::xThemeLightBlue:
        palette = { RGB(0, 45, 150), RGB(89, 135, 214), RGB(172, 191, 227), RGB(172, 191, 227),
            RGB(255, 255, 255), RGB(201, 211, 243), pale, RGB(246, 247, 248), RGB(246, 247, 248),
            RGB(124, 124, 148) };
        return true;
    }
    return false;
}

} // namespace KestControls
