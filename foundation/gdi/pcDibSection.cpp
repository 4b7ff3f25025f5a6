// SPDX-License-Identifier: MIT
#include "foundation/gdi/pcDibSection.h"

#include "foundation/core/KestError.h"
#include "foundation/gdi/ScopedObject.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

namespace KestControls {

using namespace gdi;

namespace {

// The channel values over 255, as the single-precision division gives them.
const std::array<float, 256>& unitChannels()
{
    static const std::array<float, 256> table = [] {
        std::array<float, 256> t {};
        for (size_t i = 0; i < t.size(); ++i)
            t[i] = float(i) / 255.0f;
        return t;
    }();
    return table;
}

// std::nearbyint for |x| < 2^22 without a library call: adding and taking away 1.5 * 2^23
// leaves x rounded to a whole number by the current rounding mode (to nearest, halves to
// even, by default), exactly as nearbyint does. Relies on no -ffast-math (no reassociation),
// which the library is built without.
constexpr float kRoundShift = 12582912.0f;

// One pixel through the HLS model with the factors applied. The variables are single
// precision as listed; a factor is a double, so each product is formed in double precision
// and stored back into its single-precision variable. False when a channel does not fit a byte.
bool modifyPixel(
    uint8_t& red, uint8_t& green, uint8_t& blue, double fHue, double fLuminance, double fSaturation)
{
    const auto& unit = unitChannels();
    const float r = unit[red];
    const float g = unit[green];
    const float b = unit[blue];
    const float max = std::max(r, std::max(g, b));
    const float min = std::min(r, std::min(g, b));
    float l = (max + min) / 2.0f;
    float s = 0.0f;
    float h = 0.0f;
    if (max != min) {
        s = l <= 0.5f ? (max - min) / (max + min) : (max - min) / (2.0f - max - min);
        const float d = max - min;
        if (r == max)
            h = (g - b) / d;
        else if (g == max)
            h = 2.0f + (b - r) / d;
        else
            h = 4.0f + (r - g) / d;
    }

    h = float(double(h) * fHue);
    l = float(double(l) * fLuminance);
    if (l > 1.0f)
        l = 1.0f;
    s = float(double(s) * fSaturation);
    if (s > 1.0f)
        s = 1.0f;

    float outR, outG, outB;
    if (s == 0.0f) {
        outR = outG = outB = l;
    } else {
        const float m1 = l <= 0.5f ? l * (1.0f - s) : l - s * (1.0f - l);
        const float m2 = 2.0f * l - m1;
        if (h < 1.0f) {
            outR = m2;
            if (h < 0.0f) {
                outG = m1;
                outB = m1 - h * (m2 - m1);
            } else {
                outB = m1;
                outG = m1 + h * (m2 - m1);
            }
        } else if (h < 3.0f) {
            outG = m2;
            if (h < 2.0f) {
                outB = m1;
                outR = m1 - (h - 2.0f) * (m2 - m1);
            } else {
                outR = m1;
                outB = m1 + (h - 2.0f) * (m2 - m1);
            }
        } else {
            outB = m2;
            if (h < 4.0f) {
                outR = m1;
                outG = m1 - (h - 4.0f) * (m2 - m1);
            } else {
                outG = m1;
                outR = m1 + (h - 4.0f) * (m2 - m1);
            }
        }
    }

    // To a byte: nearest, halves to even; out of range (or not a number) is an overflow.
    auto toByte = [](float channel, uint8_t& out) {
        const float scaled = channel * 255.0f;
        if (!(scaled > -1.0f && scaled < 256.0f)) // also refuses NaN
            return false;
        const float v = (scaled + kRoundShift) - kRoundShift;
        if (!(v >= 0.0f && v <= 255.0f))
            return false;
        out = uint8_t(v);
        return true;
    };
    uint8_t newRed, newGreen, newBlue;
    if (!toByte(outR, newRed) || !toByte(outG, newGreen) || !toByte(outB, newBlue))
        return false;
    red = newRed;
    green = newGreen;
    blue = newBlue;
    return true;
}

// The row loops, one per instruction set, each with vectors of that instruction set's width
// (see ModifyHlsRow_p.h). On x86-64 the wider ones are chosen when the processor has them.
#define KEST_HLS_ROW modifyRowPortable
#define KEST_HLS_TARGET
#define KEST_HLS_LANES 4
#define KEST_HLS_BLOCKS 4
#include "foundation/gdi/ModifyHlsRow_p.h"
#undef KEST_HLS_ROW
#undef KEST_HLS_TARGET
#undef KEST_HLS_LANES
#undef KEST_HLS_BLOCKS

#if defined(__x86_64__)
#define KEST_HLS_WIDE_KERNELS 1
// Two blocks at a time: with four the values no longer fit the sixteen registers, which
// measured slower.
#define KEST_HLS_ROW modifyRowAvx2
#define KEST_HLS_TARGET __attribute__((target("avx2")))
#define KEST_HLS_LANES 8
#define KEST_HLS_BLOCKS 2
#include "foundation/gdi/ModifyHlsRow_p.h"
#undef KEST_HLS_ROW
#undef KEST_HLS_TARGET
#undef KEST_HLS_LANES
#undef KEST_HLS_BLOCKS

#define KEST_HLS_ROW modifyRowAvx512
#define KEST_HLS_TARGET __attribute__((target("avx512f,avx512dq,avx512vl,avx512bw")))
#define KEST_HLS_LANES 16
#define KEST_HLS_BLOCKS 4
#include "foundation/gdi/ModifyHlsRow_p.h"
#undef KEST_HLS_ROW
#undef KEST_HLS_TARGET
#undef KEST_HLS_LANES
#undef KEST_HLS_BLOCKS
#endif

using RowLoop = int (*)(uint8_t*, int, double, double, double);
constexpr int32_t kWidestStep = 64; // pixels: 4 blocks of 16

RowLoop rowLoopOf(pcDibSection::PixelKernel kernel)
{
    switch (kernel) {
#ifdef KEST_HLS_WIDE_KERNELS
    case pcDibSection::PixelKernel::Avx2:
        return modifyRowAvx2;
    case pcDibSection::PixelKernel::Avx512:
        return modifyRowAvx512;
#endif
    default:
        return modifyRowPortable;
    }
}

const std::vector<pcDibSection::PixelKernel>& availableKernels()
{
    static const std::vector<pcDibSection::PixelKernel> kernels = [] {
        std::vector<pcDibSection::PixelKernel> list { pcDibSection::PixelKernel::Portable };
#ifdef KEST_HLS_WIDE_KERNELS
        __builtin_cpu_init();
        if (__builtin_cpu_supports("avx2"))
            list.push_back(pcDibSection::PixelKernel::Avx2);
        if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq")
            && __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512bw"))
            list.push_back(pcDibSection::PixelKernel::Avx512);
#endif
        return list;
    }();
    return kernels;
}

// The loop in use: the widest the processor has, unless a test chose another.
RowLoop& currentRowLoop()
{
    static RowLoop loop = rowLoopOf(availableKernels().back());
    return loop;
}

} // namespace

pcDibSection::pcDibSection() = default;

pcDibSection::~pcDibSection()
{
    ClearUp();
}

bool pcDibSection::Create(int32_t lWidth, int32_t lHeight)
{
    ClearUp();
    m_hDC = CreateCompatibleDC(0);
    if (m_hDC == 0)
        return false;
    m_hDib = CreateDIBSection(lWidth, lHeight, &m_lPtr);
    if (m_hDib != 0)
        m_hBmpOld = SelectObject(m_hDC, m_hDib);
    if (m_hDib == 0 || m_hBmpOld == 0) {
        ClearUp();
        return false;
    }
    m_lWidth = lWidth;
    m_lHeight = lHeight;
    return true;
}

void pcDibSection::CreateFromHBitmap(HBITMAP hBmp)
{
    // A handle that is no bitmap reads as 0 x 0: Create then fails, and an earlier picture
    // is gone too rather than left to be painted as if it were this one.
    int width = 0, height = 0;
    if (!GetBitmapSize(hBmp, &width, &height))
        width = height = 0;
    if (!Create(width, height))
        return;
    const HDC desktop = GetDC(0);
    const HDC temporary = CreateCompatibleDC(desktop);
    ReleaseDC(0, desktop);
    if (temporary == 0)
        return;
    // A bitmap already selected into another surface cannot be selected here: the picture
    // then stays black rather than copying whatever the temporary surface holds.
    {
        const ScopedObject bitmap(temporary, hBmp, Ownership::Borrowed);
        if (bitmap.isSelected())
            LoadPictureBlt(temporary, 0, 0, -1, -1, SRCCOPY);
    }
    DeleteDC(temporary);
}

void pcDibSection::LoadPictureBlt(
    HDC lHDC, int32_t lSrcLeft, int32_t lSrcTop, int32_t lSrcWidth, int32_t lSrcHeight, uint32_t eRop)
{
    if (m_hDC == 0)
        return;
    if (lSrcWidth < 0)
        lSrcWidth = m_lWidth;
    if (lSrcHeight < 0)
        lSrcHeight = m_lHeight;
    BitBlt(m_hDC, 0, 0, lSrcWidth, lSrcHeight, lHDC, lSrcLeft, lSrcTop, eRop);
}

void pcDibSection::PaintPicture(HDC lHDC, int32_t lDestLeft, int32_t lDestTop, int32_t lDestWidth,
    int32_t lDestHeight, int32_t lSrcLeft, int32_t lSrcTop, uint32_t eRop)
{
    if (m_hDC == 0)
        return;
    if (lDestWidth < 0)
        lDestWidth = m_lWidth;
    if (lDestHeight < 0)
        lDestHeight = m_lHeight;
    BitBlt(lHDC, lDestLeft, lDestTop, lDestWidth, lDestHeight, m_hDC, lSrcLeft, lSrcTop, eRop);
}

void pcDibSection::ModifyHLS(double fHue, double fLuminance, double fSaturation)
{
    if (m_lPtr == nullptr)
        return;
    auto onePixel = [&](uint8_t* pixel) {
        if (!modifyPixel(pixel[2], pixel[1], pixel[0], fHue, fLuminance, fSaturation))
            throw KestError(ErrorNumber::Overflow);
    };
    const RowLoop rowLoop = std::endian::native == std::endian::little ? currentRowLoop() : nullptr;
    // Rows from the bottom, left to right: the order decides which pixel reports an overflow.
    for (int32_t row = 0; row < m_lHeight; ++row) {
        uint8_t* pixel = scanLine(row);
        int32_t x = 0;
        while (rowLoop && x < m_lWidth) {
            x += rowLoop(pixel + 4 * x, m_lWidth - x, fHue, fLuminance, fSaturation);
            // Left: the last few pixels of the row, or a block with a channel that does not
            // fit a byte. Pixel by pixel, so the error comes at the right pixel.
            for (const int32_t end = std::min(m_lWidth, x + kWidestStep); x < end; ++x)
                onePixel(pixel + 4 * x);
        }
        for (; x < m_lWidth; ++x)
            onePixel(pixel + 4 * x);
    }
}

std::vector<pcDibSection::PixelKernel> pcDibSection::pixelKernels()
{
    return availableKernels();
}

void pcDibSection::usePixelKernel(PixelKernel kernel)
{
    const auto& available = availableKernels();
    if (std::find(available.begin(), available.end(), kernel) != available.end())
        currentRowLoop() = rowLoopOf(kernel);
}

void pcDibSection::ClearUp()
{
    if (m_hDC != 0) {
        if (m_hBmpOld != 0)
            SelectObject(m_hDC, m_hBmpOld);
        if (m_hDib != 0)
            DeleteObject(m_hDib);
        DeleteDC(m_hDC);
    } else if (m_hDib != 0) {
        DeleteObject(m_hDib);
    }
    m_hDC = 0;
    m_hDib = 0;
    m_hBmpOld = 0;
    m_lPtr = nullptr;
    m_lWidth = 0;
    m_lHeight = 0;
}

HDC pcDibSection::hdc() const
{
    return m_hDC;
}
HBITMAP pcDibSection::hDib() const
{
    return m_hDib;
}
uint8_t* pcDibSection::DIBSectionBitsPtr() const
{
    return m_lPtr;
}
int32_t pcDibSection::Width() const
{
    return m_lWidth;
}
int32_t pcDibSection::Height() const
{
    return m_lHeight;
}
int32_t pcDibSection::BytesPerScanLine() const
{
    return m_lWidth * 4;
}

uint8_t* pcDibSection::scanLine(int32_t rowFromBottom) const
{
    if (m_lPtr == nullptr || rowFromBottom < 0 || rowFromBottom >= m_lHeight)
        return nullptr;
    return m_lPtr + size_t(m_lHeight - 1 - rowFromBottom) * size_t(BytesPerScanLine());
}

} // namespace KestControls
