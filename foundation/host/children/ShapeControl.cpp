// SPDX-License-Identifier: MIT
#include "foundation/host/children/ShapeControl.h"

#include "foundation/core/KestError.h"
#include "foundation/gdi/Gdi.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace KestControls {

// Paints one of six figures, with background, fill and border, inside the widget's area. The
// setters check a value where it has a limited range, store it and ask for a repaint; nothing
// derived is cached. On each paint the shape first picks the bounds and then the outline within
// them, and one path serves all three layers, so these always line up.
class ShapeControl::Private {
public:
    // The figure's outer bounds in widget pixels: the whole area, or a centred square.
    QRectF bounds(const QRect& area) const
    {
        const bool square = shape == vbShapeSquare || shape == vbShapeCircle || shape == vbShapeRoundedSquare;
        if (!square)
            return QRectF(area);
        const int side = std::min(area.width(), area.height());
        // The offsets use whole-number division, so the figure starts on a whole pixel: an area of
        // 101 by 40 gives a side of 40 at x = 61 / 2 = 30, y = 0.
        return QRectF((area.width() - side) / 2, (area.height() - side) / 2, side, side);
    }

    // The outline of the figure drawn within `r`.
    QPainterPath outline(const QRectF& r, qreal corner) const
    {
        QPainterPath path;
        switch (shape) {
        case vbShapeOval:
        case vbShapeCircle:
            path.addEllipse(r);
            break;
        case vbShapeRoundedRectangle:
        case vbShapeRoundedSquare:
            path.addRoundedRect(r, corner, corner);
            break;
        // Rectangle and square both come here; what makes the square is the bounds already passed
        // in.
        default:
            path.addRect(r);
            break;
        }
        return path;
    }

    int16_t shape = vbShapeRectangle;
    int16_t backStyle = vbTransparent;
    OLE_COLOR backColor = 0x80000005;
    OLE_COLOR borderColor = 0x80000008;
    int16_t borderStyle = 1;
    int16_t borderWidth = 1;
    // Has no visible effect until FillStyle leaves its transparent default.
    OLE_COLOR fillColor = 0x00000000;
    int16_t fillStyle = vbFSTransparent;
};

ShapeControl::ShapeControl(QWidget* parent)
    : IntrinsicControl(parent)
    , d(std::make_unique<Private>())
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

ShapeControl::~ShapeControl() = default;

int16_t ShapeControl::Shape() const
{
    return d->shape;
}
void ShapeControl::Shape(int16_t shape)
{
    // Relies on the shape constants running without gaps from rectangle to rounded square.
    if (shape < vbShapeRectangle || shape > vbShapeRoundedSquare)
        throw KestError(ErrorNumber::InvalidPropertyValue);
    d->shape = shape;
    update();
}

int16_t ShapeControl::BackStyle() const
{
    return d->backStyle;
}
void ShapeControl::BackStyle(int16_t style)
{
    if (style != vbTransparent && style != vbOpaque)
        throw KestError(ErrorNumber::InvalidPropertyValue);
    d->backStyle = style;
    update();
}

OLE_COLOR ShapeControl::BackColor() const
{
    return d->backColor;
}
void ShapeControl::BackColor(OLE_COLOR color)
{
    d->backColor = color;
    update();
}

OLE_COLOR ShapeControl::BorderColor() const
{
    return d->borderColor;
}
void ShapeControl::BorderColor(OLE_COLOR color)
{
    d->borderColor = color;
    update();
}

int16_t ShapeControl::BorderStyle() const
{
    return d->borderStyle;
}
void ShapeControl::BorderStyle(int16_t style)
{
    // The range matches the seven entries of kBorders, which paintEvent indexes with this value
    // unchecked.
    if (style < 0 || style > 6)
        throw KestError(ErrorNumber::InvalidPropertyValue);
    d->borderStyle = style;
    update();
}

int16_t ShapeControl::BorderWidth() const
{
    return d->borderWidth;
}
void ShapeControl::BorderWidth(int16_t width)
{
    if (width < 1 || width > 8192)
        throw KestError(ErrorNumber::InvalidPropertyValue);
    d->borderWidth = width;
    // A repaint is enough, since a wider border grows inward and the widget keeps its size.
    update();
}

OLE_COLOR ShapeControl::FillColor() const
{
    return d->fillColor;
}
void ShapeControl::FillColor(OLE_COLOR color)
{
    d->fillColor = color;
    update();
}

int16_t ShapeControl::FillStyle() const
{
    return d->fillStyle;
}
void ShapeControl::FillStyle(int16_t style)
{
    // The limits are the first and last index of kFills in paintEvent; a new fill style needs an
    // entry there too.
    if (style < vbFSSolid || style > vbDiagonalCross)
        throw KestError(ErrorNumber::InvalidPropertyValue);
    d->fillStyle = style;
    update();
}

void ShapeControl::paintEvent(QPaintEvent*)
{
    // Indexed by FillStyle, so the order must follow its values: 0 solid, 1 none, then the hatches
    // up to 7.
    static constexpr Qt::BrushStyle kFills[] = { Qt::SolidPattern, Qt::NoBrush, Qt::HorPattern,
        Qt::VerPattern, Qt::BDiagPattern, Qt::FDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern };
    // Indexed by BorderStyle. Styles 1 and 6 use the same solid pen, as the border lies inside the
    // bounds for every style.
    static constexpr Qt::PenStyle kBorders[] = { Qt::NoPen, Qt::SolidLine, Qt::DashLine, Qt::DotLine,
        Qt::DashDotLine, Qt::DashDotDotLine, Qt::SolidLine };
    const QRectF outer = d->bounds(rect());
    if (outer.isEmpty())
        return;
    // The corner radius is an eighth of the shorter side: 5 for a figure of 80 by 40.
    const qreal corner = std::min(outer.width(), outer.height()) / 8.0;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The whole border lies inside the outer bounds: its centre line runs half a width in.
    const qreal half = d->borderStyle == 0 ? 0.0 : d->borderWidth / 2.0;
    const QRectF inner = outer.adjusted(half, half, -half, -half);
    // The path is the border's centre line, so its radius shrinks by the same half width. At 80 by
    // 40 with a border of 4, the path is 76 by 36 with radius 5 - 2 = 3; a border of 12 would give
    // 5 - 6 = -1, which is held at 0.
    const QPainterPath figure = d->outline(inner, std::max<qreal>(0.0, corner - half));
    // The background goes down before the fill so that it shows between the lines of a hatch; a
    // solid fill covers it.
    if (d->backStyle == vbOpaque)
        painter.fillPath(figure, gdi::toQColor(d->backColor, Qt::black));
    if (d->fillStyle != vbFSTransparent)
        painter.fillPath(figure, QBrush(gdi::toQColor(d->fillColor, Qt::black), kFills[d->fillStyle]));
    // Stroked last, over the edge of the fills, which reach only to the border's centre line. With
    // style 0 the inset is zero and the fills extend to the outer bounds.
    if (d->borderStyle != 0) {
        // The miter join keeps the corners of rectangles and squares sharp at large widths.
        QPen pen(gdi::toQColor(d->borderColor, Qt::black), d->borderWidth, kBorders[d->borderStyle],
            Qt::SquareCap, Qt::MiterJoin);
        painter.strokePath(figure, pen);
    }
}

} // namespace KestControls
