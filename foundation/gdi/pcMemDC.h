// SPDX-License-Identifier: MIT
// An off-screen surface that grows on demand: a control paints a whole frame into it and copies
// the frame to its own surface in one operation, so it never flickers.
#pragma once

#include "foundation/core/Types.h"
#include "kestcontrols_export.h"

namespace KestControls {

class KESTCONTROLS_TEST_EXPORT pcMemDC {
public:
    pcMemDC();
    ~pcMemDC();
    pcMemDC(const pcMemDC&) = delete;
    pcMemDC& operator=(const pcMemDC&) = delete;

    // The surface, made first when none exists or when a larger width or height is asked for
    // (a new surface gets exactly the requested size). 0 when it cannot be made.
    HDC hdc(int32_t width, int32_t height);

    // Copies (xSrc, ySrc, WidthSrc, HeightSrc) of the surface to (xDst, yDst) of `lngHdc`;
    // a width or height of 0 or less stands for the surface's own.
    void Draw(HDC lngHdc, int32_t xSrc = 0, int32_t ySrc = 0, int32_t WidthSrc = 0, int32_t HeightSrc = 0,
        int32_t xDst = 0, int32_t yDst = 0);

private:
    void pCreate(int32_t width, int32_t height);
    void pRelease();

    HDC m_hDC = 0;
    HBITMAP m_hBmp = 0;
    HBITMAP m_hBmpOld = 0;
    int32_t m_lWidth = 0;
    int32_t m_lHeight = 0;
};

} // namespace KestControls
