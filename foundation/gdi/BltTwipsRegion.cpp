// SPDX-License-Identifier: MIT
#include "foundation/gdi/BltTwipsRegion.h"

#include "foundation/gdi/Gdi.h"

#include <cmath>

namespace KestControls {

namespace {

constexpr double kTwipsPerPixel = 15.0;

int32_t toPixels(int32_t twips)
{
    return int32_t(std::nearbyint(double(twips) / kTwipsPerPixel));
}

} // namespace

bool BltTwipsRegion(HDC hdcSrc, HDC hdcDst, int32_t x, int32_t y, int32_t width, int32_t height)
{
    return gdi::BitBlt(
        hdcDst, 0, 0, toPixels(width), toPixels(height), hdcSrc, toPixels(x), toPixels(y), gdi::SRCCOPY);
}

} // namespace KestControls
