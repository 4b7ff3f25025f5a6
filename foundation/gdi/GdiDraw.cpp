// SPDX-License-Identifier: MIT
// Fills, lines, shapes, edges, gradients and single pixels.
#include "foundation/gdi/Canvas_p.h"

#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>
#include <cstdlib>
#include <span>

namespace KestControls::gdi {

namespace {

// Same value as CLR_INVALID. RGB() leaves the top byte zero, so this failure result cannot be
// mistaken for a colour it built.
constexpr COLORREF kInvalidColor = 0xFFFFFFFFu;

// The rectangle [left, right) x [top, bottom), empty when inverted.
QRect spanRect(int64_t left, int64_t top, int64_t right, int64_t bottom)
{
    // The edges arrive in 64 bits so that callers can add margins or subtract one near the int
    // limits without wrapping; clamping afterwards brings them back into int range.
    const int l = clampCoord(left), t = clampCoord(top), r = clampCoord(right), b = clampCoord(bottom);
    if (r <= l || b <= t)
        return {};
    return QRect(l, t, r - l, b - t);
}

// On/off runs of the styled one-pixel pens, in pixels along the line's major axis.
std::span<const int> penPattern(int style)
{
    // Entries alternate on, off, on, off, starting with on, and each table has an even count so
    // that the next repeat starts with on again.
    static constexpr std::array<int, 2> dash { 18, 6 };
    static constexpr std::array<int, 2> dot { 3, 3 };
    static constexpr std::array<int, 4> dashDot { 9, 6, 3, 6 };
    static constexpr std::array<int, 6> dashDotDot { 9, 3, 3, 3, 3, 3 };
    switch (style) {
    case PS_DASH:
        return dash;
    case PS_DOT:
        return dot;
    case PS_DASHDOT:
        return dashDot;
    case PS_DASHDOTDOT:
        return dashDotDot;
    default:
        // Solid and unknown styles give an empty span, which patternOn treats as always on.
        return {};
    }
}

// Tells whether a step along the line falls in an on run. The pattern repeats endlessly; `step`
// must not be negative, which holds because both the phase and the step index start at zero or
// above.
bool patternOn(std::span<const int> pattern, int64_t step)
{
    // This also keeps the modulo below from dividing by a zero total.
    if (pattern.empty())
        return true;
    int total = 0;
    for (int run : pattern)
        total += run;
    // With the dash pattern 18, 6 the total is 24: step 41 becomes 17, inside the first run, so it
    // is on; step 20 passes the 18 and leaves 2, inside the second run, so it is off.
    int64_t pos = step % total;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pos < pattern[i])
            return i % 2 == 0;
        pos -= pattern[i];
    }
    return true;
}

// A one-pixel line from `a` towards `b`, leaving out `b`. Each pixel's position is computed
// directly (the minor coordinate is the rounded interpolation), so only the steps that can
// land on the surface are visited. `phase` carries a style pattern along a polyline.
void thinLine(Canvas& canvas, Point a, Point b, const PenObject& pen, int64_t& phase)
{
    const int64_t x0 = clampCoord(a.x), y0 = clampCoord(a.y);
    const int64_t dx = int64_t(clampCoord(b.x)) - x0, dy = int64_t(clampCoord(b.y)) - y0;
    // The longer axis is the major one, and an exact diagonal counts as x. The minor coordinate
    // therefore moves by at most one per step and the line has no gaps.
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const int64_t n = xMajor ? std::llabs(dx) : std::llabs(dy);
    // A zero-length segment draws nothing and leaves the phase alone. It must leave here because n
    // is a divisor below.
    if (n == 0)
        return;
    const int64_t minorExtent = xMajor ? std::llabs(dy) : std::llabs(dx);
    const int64_t majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int64_t minorStep = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const int64_t majorStart = xMajor ? x0 : y0;
    const int64_t minorStart = xMajor ? y0 : x0;

    // Only the major axis is limited here, and only to the bounding box. Canvas::fill still has to
    // clip the minor axis and a clip made of several rectangles.
    const QRect bounds = canvas.clip().boundingRect();
    const int64_t lo = xMajor ? bounds.left() : bounds.top();
    const int64_t hi = xMajor ? bounds.right() : bounds.bottom();
    int64_t first = 0, last = n; // steps [first, last)
    if (majorStep > 0) {
        first = std::max<int64_t>(first, lo - majorStart);
        last = std::min<int64_t>(last, hi - majorStart + 1);
    } else {
        // Running backwards, step i sits at majorStart - i, so the high edge decides the first
        // step. Starting at 120 with hi at 99, the first visible step is 21. An empty clip leaves
        // first at or past last, and nothing is drawn.
        first = std::max<int64_t>(first, majorStart - hi);
        last = std::min<int64_t>(last, majorStart - lo + 1);
    }

    const auto pattern = penPattern(pen.style);
    const QRgb ink = toRgb(pen.color);
    // Gaps of a styled pen take the background colour in OPAQUE mode; otherwise those pixels stay
    // untouched.
    const bool fillGaps = !pattern.empty() && canvas.dc().bkMode == OPAQUE;
    const QRgb gap = toRgb(canvas.dc().bkColor);
    enum class Paint { Nothing, Ink, Gap };
    // Neighbouring steps on one row (or column) in the same colour are filled as one run, so
    // a straight line is one fill rather than a pixel at a time.
    int64_t runStart = first;
    int64_t runMinor = 0;
    Paint runPaint = Paint::Nothing;
    // Paints the steps from runStart up to but not including `end`. It does nothing before the
    // first run has been set up.
    auto fillRun = [&](int64_t end) {
        if (runPaint == Paint::Nothing || end <= runStart)
            return;
        // A backwards run has its lowest coordinate at its last step, hence the min. From x = 10
        // towards 4, steps 0 to 5 cover 10 down to 5, giving low 5 and length 6.
        const int64_t from = majorStart + runStart * majorStep, to = majorStart + (end - 1) * majorStep;
        const int low = int(std::min(from, to)), length = int(std::llabs(to - from) + 1);
        const QRect run
            = xMajor ? QRect(low, int(runMinor), length, 1) : QRect(int(runMinor), low, 1, length);
        canvas.fill(run, runPaint == Paint::Ink ? ink : gap);
    };
    for (int64_t i = first; i < last; ++i) {
        // Adding n / 2 before dividing rounds to the nearest pixel. From (0,0) to (5,2), n is 5
        // and the minor offsets are 0, 0, 1, 1, 2, filled as three runs; (5,2) itself is left out.
        const int64_t minor = minorStart + minorStep * ((i * minorExtent + n / 2) / n);
        const Paint paint
            = patternOn(pattern, phase + i) ? Paint::Ink : (fillGaps ? Paint::Gap : Paint::Nothing);
        // The test for the first step forces a run to be set up even when its minor coordinate
        // happens to equal the initial zero.
        if (i == first || minor != runMinor || paint != runPaint) {
            fillRun(i);
            runStart = i;
            runMinor = minor;
            runPaint = paint;
        }
    }
    // The loop fills a run only when the next one begins, so the last run is still pending here.
    fillRun(last);
    // Advances by the full length, not the visible part, so clipping does not shift the pattern on
    // the segments that follow.
    phase += n;
}

QPen widePen(const PenObject& pen)
{
    // Flat caps end the stroke at its end points instead of extending it by half the width.
    QPen qpen(QColor::fromRgb(toRgb(pen.color)), pen.width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    return qpen;
}

// Aliased Qt painting centres a stroke on the pixel an integer coordinate names.
QPointF pixelCentre(Point p)
{
    return QPointF(clampCoord(p.x), clampCoord(p.y));
}

// The pixel box around the points, widened by `margin` on each side; used as the area a paint call
// may change.
QRect boundsOf(std::span<const Point> points, int margin)
{
    // The limits start out inverted so that the first point replaces them all.
    int64_t l = kCoordLimit, t = kCoordLimit, r = -kCoordLimit, b = -kCoordLimit;
    for (const Point& p : points) {
        l = std::min<int64_t>(l, clampCoord(p.x));
        t = std::min<int64_t>(t, clampCoord(p.y));
        r = std::max<int64_t>(r, clampCoord(p.x));
        b = std::max<int64_t>(b, clampCoord(p.y));
    }
    // The extra one is there because points name pixels while spanRect's right and bottom are
    // exclusive. Points (2,3) and (10,3) with margin 3 give x from -1 to 13 and y from 0 to 6.
    return spanRect(l - margin, t - margin, r + margin + 1, b + margin + 1);
}

// Strokes the polyline with the DC's pen: its segments each leave out their end point.
void strokePolyline(Canvas& canvas, std::span<const Point> points, bool closed)
{
    // Thin pens go through thinLine, which places every pixel itself; wider ones go through
    // QPainter. PS_NULL or fewer than two points draws nothing.
    const PenObject pen = canvas.pen();
    if (pen.style == PS_NULL || points.size() < 2)
        return;
    if (pen.width <= 1) {
        // One phase is shared by all segments, so a dash carries on round a corner. It restarts at
        // zero on each call, and so on each LineTo.
        int64_t phase = 0;
        for (size_t i = 0; i + 1 < points.size(); ++i)
            thinLine(canvas, points[i], points[i + 1], pen, phase);
        // The closing segment starts at the last point, which the segment before it left out, so
        // the outline has no missing corner.
        if (closed)
            thinLine(canvas, points.back(), points.front(), pen, phase);
        return;
    }
    // Wide pens are solid, as on the platform.
    QPolygonF polygon;
    for (const Point& p : points)
        polygon << pixelCentre(p);
    canvas.paint(boundsOf(points, pen.width), [&](QPainter& painter) {
        painter.setPen(widePen(pen));
        painter.setBrush(Qt::NoBrush);
        if (closed)
            painter.drawPolygon(polygon);
        else
            painter.drawPolyline(polygon);
    });
}

struct EdgeLayer {
    int topLeft = -1; // system colour indices; -1: the layer is not drawn
    int bottomRight = -1;
};

// Picks the colours of one layer. `kind` is the layer's two bits of the edge value: 1 raised, 2
// sunken. Neither bit or both give a layer that is not drawn.
EdgeLayer edgeLayer(uint32_t kind, bool outer, uint32_t flags)
{
    const bool soft = flags & BF_SOFT;
    if (kind != 1 && kind != 2)
        return {};
    // Tested before BF_FLAT, so BF_MONO wins when both are set. Both use one colour for all four
    // sides, which leaves BF_SOFT without effect.
    if (flags & BF_MONO) {
        const int c = outer ? COLOR_WINDOWFRAME : COLOR_WINDOW;
        return { c, c };
    }
    if (flags & BF_FLAT) {
        const int c = outer ? COLOR_BTNSHADOW : COLOR_BTNFACE;
        return { c, c };
    }
    const bool raised = kind == 1;
    // BF_SOFT swaps the top-left colours of the two layers: the soft raised edge has the
    // brightest colour outside, the soft sunken edge the darkest.
    if (raised && outer)
        return { soft ? COLOR_BTNHIGHLIGHT : COLOR_3DLIGHT, COLOR_3DDKSHADOW };
    if (raised)
        return { soft ? COLOR_3DLIGHT : COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW };
    if (outer)
        return { soft ? COLOR_3DDKSHADOW : COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT };
    return { soft ? COLOR_BTNSHADOW : COLOR_3DDKSHADOW, COLOR_3DLIGHT };
}

} // namespace

// ---- Fills -----------------------------------------------------------------------------------

int FillRect(HDC hdc, const Rect& rect, HBRUSH brush)
{
    const auto* b = HandleTable::instance().get<BrushObject>(brush);
    Canvas canvas(hdc);
    if (!b || !canvas)
        return 0;
    // A brush without a colour paints nothing, yet the call still returns 1; 0 is kept for a bad
    // handle.
    if (const auto color = brushColor(*b))
        canvas.fill(spanRect(rect.left, rect.top, rect.right, rect.bottom), toRgb(*color));
    return 1;
}

bool GradientFillRect(HDC hdc, const Rect& rect, COLORREF from, COLORREF to, bool vertical)
{
    Canvas canvas(hdc);
    if (!canvas)
        return false;
    const QRect area = spanRect(rect.left, rect.top, rect.right, rect.bottom);
    if (area.isEmpty())
        return true;
    // Only visible rows or columns are visited, but `steps` comes from the whole rectangle, so
    // clipping never changes the colour at a given position.
    const QRect visible = area & canvas.clip().boundingRect();
    const int steps = vertical ? area.height() : area.width();
    // Step i of n takes from + (to - from) * i / (n - 1) per channel, rounded to the nearest
    // (halves to even): the first and last columns (rows) are exactly `from` and `to`.
    auto channel = [&](int shift, int i) {
        const double a = double((from >> shift) & 0xFF), z = double((to >> shift) & 0xFF);
        // A single step would divide by zero below; it takes `from`.
        if (steps == 1)
            return int(a);
        // From 0 to 255 in 5 steps gives 0, 64, 128, 191, 255: 63.75 goes up to 64, and the half
        // in 127.5 goes to the even 128.
        return int(std::nearbyint(a + (z - a) * double(i) / double(steps - 1)));
    };
    const int begin = vertical ? visible.top() : visible.left();
    const int end = vertical ? visible.bottom() + 1 : visible.right() + 1;
    for (int p = begin; p < end; ++p) {
        const int i = p - (vertical ? area.top() : area.left());
        // A COLORREF holds red in its low byte, then green, then blue, hence the shifts 0, 8 and
        // 16.
        const QRgb color = qRgb(channel(0, i), channel(8, i), channel(16, i));
        canvas.fill(
            vertical ? QRect(area.left(), p, area.width(), 1) : QRect(p, area.top(), 1, area.height()),
            color);
    }
    return true;
}

// ---- Lines and shapes ------------------------------------------------------------------------

bool MoveToEx(HDC hdc, int x, int y, Point* previous)
{
    // Only the DC is looked up, because nothing is drawn and no image or clip is needed.
    auto* dc = HandleTable::instance().get<DcObject>(hdc);
    if (!dc)
        return false;
    if (previous)
        *previous = dc->position;
    // Stored unclamped; the drawing code clamps the coordinates when it uses them.
    dc->position = { x, y };
    return true;
}

bool LineTo(HDC hdc, int x, int y)
{
    Canvas canvas(hdc);
    if (!canvas)
        return false;
    const std::array<Point, 2> points { canvas.dc().position, Point { x, y } };
    strokePolyline(canvas, points, false);
    // The position moves even when the pen is PS_NULL. The next LineTo starts on the pixel this
    // one left out, so joined lines have neither a gap nor a doubled pixel.
    canvas.dc().position = { x, y };
    return true;
}

bool Rectangle(HDC hdc, int left, int top, int right, int bottom)
{
    Canvas canvas(hdc);
    if (!canvas)
        return false;
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    const PenObject pen = canvas.pen();
    // The fill comes first and covers the border pixels too; the outline is then drawn over them.
    if (const auto brush = canvas.brush()) {
        // Without a pen the platform fills one pixel less on the right and at the bottom.
        const int shrink = pen.style == PS_NULL ? 1 : 0;
        // With PS_NULL, a rectangle from 0,0 to 10,10 fills 9 x 9 pixels. Widening to 64 bits
        // keeps the subtraction from overflowing at the lowest int.
        canvas.fill(spanRect(left, top, int64_t(right) - shrink, int64_t(bottom) - shrink), toRgb(*brush));
    }
    if (int64_t(right) - left >= 1 && int64_t(bottom) - top >= 1) {
        // Right and bottom are exclusive, so the outline runs on the last pixel inside. The test
        // above guarantees right > left and bottom > top, so neither subtraction can overflow.
        const int r = right - 1, b = bottom - 1;
        const std::array<Point, 4> outline { Point { left, top }, Point { r, top }, Point { r, b },
            Point { left, b } };
        strokePolyline(canvas, outline, true);
    }
    return true;
}

bool Polygon(HDC hdc, const Point* points, int count)
{
    Canvas canvas(hdc);
    if (!canvas || !points || count < 2)
        return false;
    const std::span<const Point> vertices(points, size_t(count));
    if (const auto brush = canvas.brush()) {
        QPolygon polygon;
        for (const Point& p : vertices)
            polygon << QPoint(clampCoord(p.x), clampCoord(p.y));
        // Filled without a pen, then outlined below with the DC's own. The odd-even rule leaves
        // doubly enclosed parts of a self-crossing polygon empty.
        canvas.paint(boundsOf(vertices, 0), [&](QPainter& painter) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor::fromRgb(toRgb(*brush)));
            painter.drawPolygon(polygon, Qt::OddEvenFill);
        });
    }
    strokePolyline(canvas, vertices, true);
    return true;
}

bool DrawEdge(HDC hdc, Rect* rect, uint32_t edge, uint32_t flags)
{
    Canvas canvas(hdc);
    if (!canvas || !rect)
        return false;
    int64_t l = clampCoord(rect->left), t = clampCoord(rect->top);
    int64_t r = clampCoord(rect->right), b = clampCoord(rect->bottom);
    // The outer layer uses the two low bits and the inner layer the next two. EDGE_ETCHED is 0x6,
    // so the outer kind is 2 (sunken) and the inner kind is 1 (raised).
    const EdgeLayer layers[]
        = { edgeLayer(edge & 0x3, true, flags), edgeLayer((edge >> 2) & 0x3, false, flags) };
    for (const EdgeLayer& layer : layers) {
        // A skipped layer does not shrink the rectangle, so an inner layer used alone is drawn on
        // the outermost pixels.
        if (layer.topLeft < 0 || r <= l || b <= t)
            continue;
        const QRgb light = toRgb(GetSysColor(layer.topLeft));
        const QRgb dark = toRgb(GetSysColor(layer.bottomRight));
        // The bottom-right colour owns the top-right and bottom-left corners.
        if (flags & BF_TOP)
            canvas.fill(spanRect(l, t, (flags & BF_RIGHT) ? r - 1 : r, t + 1), light);
        if (flags & BF_LEFT)
            canvas.fill(spanRect(l, t, l + 1, (flags & BF_BOTTOM) ? b - 1 : b), light);
        if (flags & BF_RIGHT)
            canvas.fill(spanRect(r - 1, t, r, b), dark);
        if (flags & BF_BOTTOM)
            canvas.fill(spanRect(l, b - 1, r, b), dark);
        // Each drawn layer moves the sides it covered in by one, and the next layer lands inside
        // it. EDGE_RAISED with BF_RECT on 0,0,20,10 leaves 1,1,19,9 and then 2,2,18,8.
        if (flags & BF_LEFT)
            ++l;
        if (flags & BF_TOP)
            ++t;
        if (flags & BF_RIGHT)
            --r;
        if (flags & BF_BOTTOM)
            --b;
    }
    // Fills only what the layers left over, so it has to come after the loop.
    if (flags & BF_MIDDLE)
        canvas.fill(
            spanRect(l, t, r, b), toRgb(GetSysColor((flags & BF_MONO) ? COLOR_WINDOW : COLOR_BTNFACE)));
    // The max keeps the result from being inverted: a one-pixel-wide rectangle from 0 to 1 with
    // both sides drawn ends at l = 1, r = 0 and is returned as the empty span 1 to 1.
    if (flags & BF_ADJUST)
        *rect = Rect { int32_t(l), int32_t(t), int32_t(std::max(l, r)), int32_t(std::max(t, b)) };
    return true;
}

// ---- Pixels ----------------------------------------------------------------------------------

COLORREF GetPixel(HDC hdc, int x, int y)
{
    Canvas canvas(hdc);
    // The clip lies within the image, so this one test also keeps pixel() inside its bounds.
    if (!canvas || !canvas.clip().contains(QPoint(x, y)))
        return kInvalidColor;
    return toColorRef(canvas.image().pixel(x, y));
}

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color)
{
    Canvas canvas(hdc);
    if (!canvas || !canvas.clip().contains(QPoint(x, y)))
        return kInvalidColor;
    canvas.plot(x, y, toRgb(color));
    // Returns the colour read back from the image, which on a 1-bit surface can differ from the
    // one asked for.
    return toColorRef(canvas.image().pixel(x, y));
}

// ---- Qt painting on a DC ---------------------------------------------------------------------

bool paintOnDC(HDC hdc, const std::function<void(QPainter&)>& paint)
{
    Canvas canvas(hdc);
    // Calling an empty std::function would throw, so it is refused here.
    if (!canvas || !paint)
        return false;
    // What the callback will draw is not known in advance, so the whole image is given as the area
    // that may change.
    canvas.paint(canvas.image().rect(), paint);
    return true;
}

} // namespace KestControls::gdi
