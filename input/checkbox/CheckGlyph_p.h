// SPDX-License-Identifier: MIT
// Drawing one check-box glyph: the glyph's cell filled with the background colour, then the
// glyph copied through a mask so that its key-coloured pixels leave the background showing.
#pragma once

#include "foundation/core/Types.h"
#include "foundation/host/contract/HostTypes.h"
#include "kestcontrols_export.h"

#include <memory>

namespace KestControls {

class StdPicture;

namespace CheckGlyph {

// The colour a glyph leaves out.
constexpr COLORREF Key = 0x00D8E9EC; // RGB(236, 233, 216)

// Draws `picture` at (0, top) of `hdc` over `background`. Nothing for a missing picture; error 481
// for a picture that is neither a bitmap nor an icon.
KESTCONTROLS_EXPORT void draw(
    HDC hdc, int top, const std::shared_ptr<StdPicture>& picture, OLE_COLOR background);

} // namespace CheckGlyph
} // namespace KestControls
