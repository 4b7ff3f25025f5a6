// SPDX-License-Identifier: MIT
// A 32-bit picture with its own memory surface and direct access to its pixels, for changing
// the luminance and saturation of pictures.
//
// Pixels are 4 bytes: blue, green, red and a fourth byte that no operation changes. Rows are
// BytesPerScanLine() long with no padding. The memory holds the rows top-down (the first row
// in memory is the top row); scanLine(rowFromBottom) addresses them bottom-up, the way a
// bottom-up device-independent bitmap is addressed.
#pragma once

#include "foundation/gdi/Gdi.h"
#include "kestcontrols_export.h"

#include <vector>

namespace KestControls {

class KESTCONTROLS_TEST_EXPORT pcDibSection {
public:
    pcDibSection();
    ~pcDibSection();
    pcDibSection(const pcDibSection&) = delete;
    pcDibSection& operator=(const pcDibSection&) = delete;

    // Releases any previous picture and makes a new one, black, selected into a new memory
    // surface. False (and nothing held) when it cannot be made.
    bool Create(int32_t lWidth, int32_t lHeight);
    // A copy of the bitmap `hBmp`; the object is left empty when the bitmap is not valid.
    void CreateFromHBitmap(HBITMAP hBmp);
    // A copy of a picture object's bitmap (anything with a Handle(), such as StdPicture).
    template <class Picture> void CreateFromPicture(const Picture& picture)
    {
        CreateFromHBitmap(picture.Handle());
    }

    // Copies from `lHDC` at (lSrcLeft, lSrcTop) to (0, 0) of the picture; a negative width or
    // height stands for the picture's own.
    void LoadPictureBlt(HDC lHDC, int32_t lSrcLeft = 0, int32_t lSrcTop = 0, int32_t lSrcWidth = -1,
        int32_t lSrcHeight = -1, uint32_t eRop = gdi::SRCCOPY);
    // Copies the picture from (lSrcLeft, lSrcTop) to the rectangle at (lDestLeft, lDestTop) of
    // `lHDC`; a negative width or height stands for the picture's own.
    void PaintPicture(HDC lHDC, int32_t lDestLeft = 0, int32_t lDestTop = 0, int32_t lDestWidth = -1,
        int32_t lDestHeight = -1, int32_t lSrcLeft = 0, int32_t lSrcTop = 0, uint32_t eRop = gdi::SRCCOPY);

    // Scales hue, luminance and saturation of every pixel in place (the HLS model, single
    // precision). Throws KestError(6) at the first pixel (rows from the bottom, left to right)
    // whose channel no longer fits a byte; the pixels before it stay changed.
    void ModifyHLS(double fHue, double fLuminance, double fSaturation);

    // The pixel loops ModifyHLS can run on this processor: the portable one, and those for the
    // wider vector instructions it has. All give the same pixels; the widest is used. Tests
    // choose each in turn to compare them.
    enum class PixelKernel { Portable, Avx2, Avx512 };
    static std::vector<PixelKernel> pixelKernels();
    // Makes ModifyHLS use `kernel` from now on, when the processor has it.
    static void usePixelKernel(PixelKernel kernel);

    // Releases the picture and its surface.
    void ClearUp();

    HDC hdc() const;
    HBITMAP hDib() const;
    uint8_t* DIBSectionBitsPtr() const;
    int32_t Width() const;
    int32_t Height() const;
    int32_t BytesPerScanLine() const;
    // The row `rowFromBottom` rows above the bottom row; nullptr outside the picture.
    uint8_t* scanLine(int32_t rowFromBottom) const;

private:
    HDC m_hDC = 0;
    HBITMAP m_hDib = 0;
    HBITMAP m_hBmpOld = 0;
    uint8_t* m_lPtr = nullptr;
    int32_t m_lWidth = 0;
    int32_t m_lHeight = 0;
};

} // namespace KestControls
