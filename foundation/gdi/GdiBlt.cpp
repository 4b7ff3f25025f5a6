// SPDX-License-Identifier: MIT
// Rectangle copies with raster operations, done on the pixel data.
#include "foundation/gdi/Canvas_p.h"

#include <cstring>
#include <vector>

namespace KestControls::gdi {

namespace {

// Copies a rectangle of pixels between two device contexts, with optional scaling, mirroring and a
// raster operation, by reading and writing QImage scan lines directly. StretchBlt, and BitBlt for
// positive extents, hand over to blit, which turns each axis into a Span and clips the
// destination. mapAxis then tabulates the source column or row for the clipped box, so the pixel
// loops only look up entries and leave pixels marked -1 untouched. The check here must come before
// any drawing, because applyRop treats an unknown code as a plain copy.
bool supportedRop(uint32_t rop)
{
    switch (rop) {
    case SRCCOPY:
    case SRCPAINT:
    case SRCAND:
    case SRCINVERT:
    case NOTSRCCOPY:
    case DSna:
        return true;
    default:
        return false;
    }
}

// Works on 1-bit and 24-bit values alike. The inversions also set the bits above the value, so the
// caller must mask the result: NOTSRCCOPY of bit 0 gives 0xFFFFFFFF, and & 1 makes it 1.
inline uint32_t applyRop(uint32_t rop, uint32_t s, uint32_t d)
{
    switch (rop) {
    case SRCPAINT:
        return s | d;
    case SRCAND:
        return s & d;
    case SRCINVERT:
        return s ^ d;
    case NOTSRCCOPY:
        return ~s;
    case DSna:
        return d & ~s;
    default:
        return s;
    }
}

// One axis of a copy: a span of `extent` pixels from `origin`. A negative extent runs the
// other way from the origin pixel (mirroring when the signs of the two spans differ).
struct Span {
    int64_t start = 0; // first pixel, lowest coordinate
    int64_t length = 0;
    bool reversed = false;
};

Span makeSpan(int origin, int extent)
{
    const int64_t o = clampCoord(origin), e = clampCoord(extent);
    if (e >= 0)
        return { o, e, false };
    // The origin pixel belongs to the span: origin 10 with extent -3 covers 8, 9 and 10, so start
    // is 8 and length 3.
    return { o + e + 1, -e, true };
}

// For each destination pixel in [first, last) the source pixel it takes (nearest neighbour:
// the source pixel under the destination pixel's centre), or -1 outside the source.
std::vector<int> mapAxis(const Span& dst, const Span& src, int64_t first, int64_t last, int sourceSize)
{
    std::vector<int> map;
    map.reserve(size_t(std::max<int64_t>(0, last - first)));
    const bool mirror = dst.reversed != src.reversed;
    for (int64_t p = first; p < last; ++p) {
        int64_t i = p - dst.start;
        if (mirror)
            i = dst.length - 1 - i;
        // Doubling keeps the half-pixel centre in integers. Stretching 2 pixels to 4 gives 1*2/8,
        // 3*2/8, 5*2/8, 7*2/8, that is 0, 0, 1, 1. The clamped extents keep the product within 64
        // bits.
        const int64_t s
            = src.start + (dst.length == src.length ? i : (2 * i + 1) * src.length / (2 * dst.length));
        map.push_back(s >= 0 && s < sourceSize ? int(s) : -1);
    }
    return map;
}

bool blit(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, int srcWidth,
    int srcHeight, uint32_t rop)
{
    if (!supportedRop(rop))
        return false;
    Canvas target(dst);
    Canvas source(src);
    if (!target || !source)
        return false;
    const Span dx = makeSpan(x, width), dy = makeSpan(y, height);
    const Span sx = makeSpan(srcX, srcWidth), sy = makeSpan(srcY, srcHeight);
    if (dx.length == 0 || dy.length == 0)
        return true;
    if (sx.length == 0 || sy.length == 0)
        return false;

    const QRect destRect(int(dx.start), int(dy.start), int(dx.length), int(dy.length));
    const QRegion area = target.clip() & destRect;
    if (area.isEmpty())
        return true;
    const QRect box = area.boundingRect();

    QImage& out = target.image();
    // Copying within one image reads from a snapshot, so overlapping areas come out right.
    QImage snapshot;
    const QImage* in = &source.image();
    if (in == &out || in->constBits() == out.constBits()) {
        snapshot = in->copy();
        in = &snapshot;
    }

    const std::vector<int> columns = mapAxis(dx, sx, box.left(), box.right() + 1, in->width());
    const std::vector<int> rows = mapAxis(dy, sy, box.top(), box.bottom() + 1, in->height());
    const bool inMono = in->depth() == 1, outMono = out.depth() == 1;
    const bool straight
        = !inMono && !outMono && rop == SRCCOPY && sx.length == dx.length && !sx.reversed && !dx.reversed;
    const QRgb srcBackground = toRgb(source.dc().bkColor) & 0xFFFFFF;
    const QRgb one = toRgb(target.dc().bkColor) & 0xFFFFFF;
    const QRgb zero = toRgb(target.dc().textColor) & 0xFFFFFF;

    // The runs of columns that take source pixels, the same on every row.
    struct Run {
        int at, from, length;
    };
    std::vector<Run> runs;
    for (const QRect& r : area) {
        const int* map = columns.data() + (r.left() - box.left());
        const int count = r.width();
        if (straight) {
            runs.clear();
            for (int i = 0; i < count;) {
                if (map[i] < 0) {
                    ++i;
                    continue;
                }
                int run = 1;
                while (i + run < count && map[i + run] >= 0)
                    ++run;
                runs.push_back({ r.left() + i, map[i], run });
                i += run;
            }
        }
        for (int py = r.top(); py <= r.bottom(); ++py) {
            const int syRow = rows[size_t(py - box.top())];
            if (syRow < 0)
                continue;
            if (straight) {
                // The common case (a frame copied to the screen): whole runs with memcpy.
                const auto* from = reinterpret_cast<const QRgb*>(in->constScanLine(syRow));
                auto* to = reinterpret_cast<QRgb*>(out.scanLine(py));
                for (const Run& run : runs)
                    std::memcpy(to + run.at, from + run.from, size_t(run.length) * sizeof(QRgb));
                continue;
            }
            const uchar* inLine = in->constScanLine(syRow);
            uchar* outLine = out.scanLine(py);
            for (int i = 0; i < count; ++i) {
                const int sxCol = map[i];
                if (sxCol < 0)
                    continue;
                const int px = r.left() + i;
                const bool inBit = inMono && ((inLine[sxCol >> 3] >> (7 - (sxCol & 7))) & 1);
                const uint32_t inColor
                    = inMono ? 0u : reinterpret_cast<const QRgb*>(inLine)[sxCol] & 0xFFFFFF;
                if (outMono) {
                    const uint32_t s = (inMono ? inBit : inColor == srcBackground) ? 1u : 0u;
                    uchar& byte = outLine[px >> 3];
                    const int shift = 7 - (px & 7);
                    const uint32_t result = applyRop(rop, s, (byte >> shift) & 1u) & 1u;
                    byte = uchar((byte & ~(1u << shift)) | (result << shift));
                } else {
                    const uint32_t s = inMono ? (inBit ? one : zero) : inColor;
                    QRgb& d = reinterpret_cast<QRgb*>(outLine)[px];
                    d = 0xFF000000u | (applyRop(rop, s, d) & 0xFFFFFF);
                }
            }
        }
    }
    target.touched(box);
    return true;
}

} // namespace

bool BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, uint32_t rop)
{
    // BitBlt never mirrors: a negative extent copies nothing.
    if (width <= 0 || height <= 0)
        return supportedRop(rop) && Canvas(dst) && Canvas(src);
    return blit(dst, x, y, width, height, src, srcX, srcY, width, height, rop);
}

// Opposite signs mirror: x 9 with width -10 covers columns 0 to 9, and column 9 takes the source
// column srcX when srcWidth is 10.
bool StretchBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, int srcWidth,
    int srcHeight, uint32_t rop)
{
    return blit(dst, x, y, width, height, src, srcX, srcY, srcWidth, srcHeight, rop);
}

} // namespace KestControls::gdi
