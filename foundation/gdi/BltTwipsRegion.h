// SPDX-License-Identifier: MIT
// Copies a rectangle given in twips from one surface to the origin of another.
#pragma once

#include "foundation/core/Types.h"
#include "kestcontrols_export.h"

namespace KestControls {

// Each measure becomes pixels at 15 twips per pixel, rounded to the nearest (halves to even);
// the pixel rectangle (x, y, width, height) of `hdcSrc` is copied to (0, 0) of `hdcDst`.
// Returns whether the copy was made.
KESTCONTROLS_TEST_EXPORT bool BltTwipsRegion(
    HDC hdcSrc, HDC hdcDst, int32_t x, int32_t y, int32_t width, int32_t height);

} // namespace KestControls
