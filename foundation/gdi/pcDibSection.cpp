#include "foundation/gdi/pcDibSection.h"

#include "foundation/gdi/ScopedObject.h"
#include "foundation/host/KestError.h"
#include "foundation/host/StdPicture.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstring>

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

// The same computation for eight pixels at once: every lane performs exactly the operations of
// modifyPixel, in the same precision and order, with the branches turned into selections, so
// the results are bit for bit the same. Returns false (and writes nothing) when any lane's
// channel does not fit a byte; the caller then goes pixel by pixel to stop at the right one.
constexpr int kLanes = 8;
using Floats = float __attribute__((vector_size(4 * kLanes)));
using Doubles = double __attribute__((vector_size(8 * kLanes)));
using Ints = int32_t __attribute__((vector_size(4 * kLanes)));
using Words = uint32_t __attribute__((vector_size(4 * kLanes)));

// Built once more for processors with wider vectors and chosen when the program starts.
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__)
#define KEST_WIDE_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define KEST_WIDE_VECTOR_CLONES
#endif

KEST_WIDE_VECTOR_CLONES
bool modifyPixelBlock(uint8_t* pixels, double fHue, double fLuminance, double fSaturation)
{
    // No helper functions: a vector passed to or returned from one would change the calling
    // convention between the clones.
    const Floats zero = Floats {} + 0.0f, one = Floats {} + 1.0f;

    Words in;
    std::memcpy(&in, pixels, sizeof in);
    const Floats r = __builtin_convertvector(Ints((in >> 16) & 0xFFu), Floats) / 255.0f;
    const Floats g = __builtin_convertvector(Ints((in >> 8) & 0xFFu), Floats) / 255.0f;
    const Floats b = __builtin_convertvector(Ints(in & 0xFFu), Floats) / 255.0f;
    const Floats max = r > g ? (r > b ? r : b) : (g > b ? g : b);
    const Floats min = r < g ? (r < b ? r : b) : (g < b ? g : b);
    Floats l = (max + min) / 2.0f;
    const Ints chromatic = max != min;
    const Floats d = max - min;
    Floats s = d / (l <= 0.5f ? max + min : 2.0f - max - min);
    s = chromatic ? s : zero;
    const Ints redMax = r == max, greenMax = g == max;
    const Floats q = (redMax ? g - b : (greenMax ? b - r : r - g)) / d;
    Floats h = redMax ? q : (greenMax ? 2.0f + q : 4.0f + q);
    h = chromatic ? h : zero;

    h = __builtin_convertvector(__builtin_convertvector(h, Doubles) * fHue, Floats);
    l = __builtin_convertvector(__builtin_convertvector(l, Doubles) * fLuminance, Floats);
    l = l > 1.0f ? one : l;
    s = __builtin_convertvector(__builtin_convertvector(s, Doubles) * fSaturation, Floats);
    s = s > 1.0f ? one : s;

    const Floats m1 = l <= 0.5f ? l * (1.0f - s) : l - s * (1.0f - l);
    const Floats m2 = 2.0f * l - m1;
    const Ints first = h < 1.0f, second = h < 3.0f;
    const Floats base = first ? zero : (second ? zero + 2.0f : zero + 4.0f);
    const Ints below = h < base;
    const Floats t = h - base; // h itself where the base is 0
    const Floats slope = below ? m1 - t * (m2 - m1) : m1 + t * (m2 - m1);
    const Floats lowOrSlope = below ? m1 : slope, slopeOrLow = below ? slope : m1;
    const Ints grey = s == 0.0f;
    const Floats outR = grey ? l : (first ? m2 : (second ? slopeOrLow : lowOrSlope));
    const Floats outG = grey ? l : (first ? lowOrSlope : (second ? m2 : slopeOrLow));
    const Floats outB = grey ? l : (first ? slopeOrLow : (second ? lowOrSlope : m2));

    // To bytes as in modifyPixel: nearest, halves to even, refusing what does not fit.
    const Floats channels[3] = { outR, outG, outB };
    Words bytes[3];
    Ints fits = Ints {} - 1;
    for (int c = 0; c < 3; ++c) {
        const Floats scaled = channels[c] * 255.0f;
        fits &= (scaled > -1.0f) & (scaled < 256.0f);
        const Floats v = (scaled + kRoundShift) - kRoundShift;
        fits &= (v >= 0.0f) & (v <= 255.0f);
        bytes[c] = Words(__builtin_convertvector(fits ? v : zero, Ints));
    }
    for (int i = 0; i < kLanes; ++i) {
        if (!fits[i])
            return false;
    }
    const Words out = (in & 0xFF000000u) | (bytes[0] << 16) | (bytes[1] << 8) | bytes[2];
    std::memcpy(pixels, &out, sizeof out);
    return true;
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
    int width = 0, height = 0;
    if (!GetBitmapSize(hBmp, &width, &height) || !Create(width, height))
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

void pcDibSection::CreateFromPicture(const StdPicture& picture)
{
    CreateFromHBitmap(picture.Handle());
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
    // Rows from the bottom, left to right: the order decides which pixel reports an overflow.
    for (int32_t row = 0; row < m_lHeight; ++row) {
        uint8_t* pixel = ScanLine(row);
        int32_t x = 0;
        if constexpr (std::endian::native == std::endian::little) {
            for (; x + kLanes <= m_lWidth; x += kLanes, pixel += 4 * kLanes) {
                if (!modifyPixelBlock(pixel, fHue, fLuminance, fSaturation)) {
                    for (int i = 0; i < kLanes; ++i)
                        onePixel(pixel + 4 * i);
                }
            }
        }
        for (; x < m_lWidth; ++x, pixel += 4)
            onePixel(pixel);
    }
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

uint8_t* pcDibSection::ScanLine(int32_t rowFromBottom) const
{
    if (m_lPtr == nullptr || rowFromBottom < 0 || rowFromBottom >= m_lHeight)
        return nullptr;
    return m_lPtr + size_t(m_lHeight - 1 - rowFromBottom) * size_t(BytesPerScanLine());
}

} // namespace KestControls
