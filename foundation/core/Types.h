// SPDX-License-Identifier: MIT
// The basic value types every layer uses: colours, currency, drawing handles, rectangles.
#pragma once

#include <cstdint>

namespace KestControls {

// &H00BBGGRR&, or a system colour when the high bit is set (index in the low bits).
using OLE_COLOR = uint32_t;
// Currency values are 64-bit integers scaled by 10 000.
using Currency = int64_t;

constexpr OLE_COLOR kSystemColorFlag = 0x80000000u;

// Handles are 32-bit values into the handle table (type tag + generation + slot); 0 is "none".
// They fit in a signed 32-bit integer, so they travel through events declared with `int32_t`.
using HGDIOBJ = int32_t;
using HDC = int32_t;
using HBITMAP = int32_t;
using HFONT = int32_t;
using HPEN = int32_t;
using HBRUSH = int32_t;
using HRGN = int32_t;
using HWND = int32_t;
using COLORREF = uint32_t; // &H00BBGGRR&, never a system colour

// A rectangle with exclusive right and bottom edges, as every drawing call takes it.
struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    int32_t width() const { return right - left; }
    int32_t height() const { return bottom - top; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Point {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

} // namespace KestControls
