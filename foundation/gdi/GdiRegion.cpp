// SPDX-License-Identifier: MIT
// Regions: rectangles, rounded rectangles and polygons, combined and used as clip regions.
#include "foundation/gdi/GdiObjects_p.h"

#include <QPolygon>
#include <cmath>

namespace KestControls::gdi {

namespace {

HandleTable& table()
{
    return HandleTable::instance();
}

HRGN addRegion(QRegion region)
{
    auto object = std::make_unique<RegionObject>();
    object->region = std::move(region);
    return table().add(ObjectType::Region, std::move(object));
}

// The platform accepts the corners in either order.
QRect normalizedRect(int left, int top, int right, int bottom)
{
    int64_t l = clampCoord(left), t = clampCoord(top), r = clampCoord(right), b = clampCoord(bottom);
    if (l > r)
        std::swap(l, r);
    if (t > b)
        std::swap(t, b);
    return QRect(int(l), int(t), int(r - l), int(b - t));
}

} // namespace

int regionComplexity(const QRegion& region)
{
    if (region.isEmpty())
        return NULLREGION;
    return region.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

HRGN CreateRectRgn(int left, int top, int right, int bottom)
{
    return addRegion(QRegion(normalizedRect(left, top, right, bottom)));
}

HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight)
{
    const QRect rect = normalizedRect(left, top, right, bottom);
    if (rect.isEmpty())
        return addRegion(QRegion());
    // Corners far larger than any window would only cost time: the ellipse is clamped to the
    // rectangle, and to a size no surface reaches.
    constexpr int kMaxEllipse = 1 << 16;
    const double a = std::clamp(std::min(ellipseWidth, rect.width()), 0, kMaxEllipse) / 2.0;
    const double b = std::clamp(std::min(ellipseHeight, rect.height()), 0, kMaxEllipse) / 2.0;
    if (a < 1.0 || b < 1.0)
        return addRegion(QRegion(rect));

    // Each row is inset by the ellipse's horizontal extent at the row's centre; the rows of
    // the two corner zones are symmetric, the middle is one rectangle.
    const int zone = int(std::ceil(b));
    auto insetAt = [&](int row) { // row counted from the top edge, within the zone
        const double d = b - (row + 0.5);
        if (d <= 0)
            return 0;
        const double ratio = d / b;
        return int(std::nearbyint(a - a * std::sqrt(std::max(0.0, 1.0 - ratio * ratio))));
    };
    QRegion region;
    const int rows = rect.height();
    int row = 0;
    while (row < rows) {
        const int fromTop = row, fromBottom = rows - 1 - row;
        const int nearest = std::min(fromTop, fromBottom);
        if (nearest >= zone) {
            // The straight middle: jump to where the bottom zone begins.
            const int end = rows - zone;
            region += QRect(rect.left(), rect.top() + row, rect.width(), end - row);
            row = end;
            continue;
        }
        const int inset = insetAt(nearest);
        if (rect.width() - 2 * inset > 0)
            region += QRect(rect.left() + inset, rect.top() + row, rect.width() - 2 * inset, 1);
        ++row;
    }
    return addRegion(region);
}

HRGN CreatePolygonRgn(const Point* points, int count, int fillMode)
{
    if (!points || count < 2 || (fillMode != ALTERNATE && fillMode != WINDING))
        return 0;
    QPolygon polygon;
    polygon.reserve(count);
    for (int i = 0; i < count; ++i)
        polygon << QPoint(clampCoord(points[i].x), clampCoord(points[i].y));
    return addRegion(QRegion(polygon, fillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill));
}

int CombineRgn(HRGN dst, HRGN src1, HRGN src2, int mode)
{
    auto* target = table().get<RegionObject>(dst);
    const auto* a = table().get<RegionObject>(src1);
    if (!target || !a)
        return REGION_ERROR;
    if (mode == RGN_COPY) {
        target->region = a->region;
        return regionComplexity(target->region);
    }
    const auto* b = table().get<RegionObject>(src2);
    if (!b)
        return REGION_ERROR;
    switch (mode) {
    case RGN_AND:
        target->region = a->region & b->region;
        break;
    case RGN_OR:
        target->region = a->region | b->region;
        break;
    case RGN_XOR:
        target->region = a->region ^ b->region;
        break;
    case RGN_DIFF:
        target->region = a->region - b->region;
        break;
    default:
        return REGION_ERROR;
    }
    return regionComplexity(target->region);
}

bool PtInRegion(HRGN region, int x, int y)
{
    const auto* r = table().get<RegionObject>(region);
    return r && r->region.contains(QPoint(x, y));
}

int SelectClipRgn(HDC hdc, HRGN region)
{
    auto* dc = table().get<DcObject>(hdc);
    if (!dc)
        return REGION_ERROR;
    if (region == 0) {
        dc->clip.reset();
        return SIMPLEREGION;
    }
    const auto* r = table().get<RegionObject>(region);
    if (!r)
        return REGION_ERROR;
    dc->clip = r->region;
    return regionComplexity(r->region);
}

bool regionOf(HRGN region, QRegion* out)
{
    const auto* r = table().get<RegionObject>(region);
    if (!r)
        return false;
    if (out)
        *out = r->region;
    return true;
}

} // namespace KestControls::gdi
