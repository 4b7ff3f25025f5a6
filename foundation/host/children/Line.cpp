// SPDX-License-Identifier: MIT
#include "foundation/host/children/Line.h"

#include "foundation/core/KestError.h"
#include "foundation/gdi/Gdi.h"
#include "foundation/host/children/ChildPaint.h"
#include "foundation/host/contract/HostGeometry.h"
#include "foundation/host/contract/Screen.h"

#include <QPainter>

namespace KestControls {

// Keeps a line's two end points in container twips and paints the line in a widget just large
// enough to hold it. Changes to an end point or the width go through Private::place, which
// recomputes the widget's box, while colour and style leave the box alone and only repaint.
// Painting converts the same end points again and shifts them by the widget's position, so the box
// and the drawing must share one conversion.
class Line::Private {
public:
    explicit Private(Line* line)
        : q(line)
    {
    }

    QPoint from() const { return QPoint(Screen::pixelsX(x1), Screen::pixelsY(y1)); }
    QPoint to() const { return QPoint(Screen::pixelsX(x2), Screen::pixelsY(y2)); }

    // The widget covers both end points and the pen's width around them.
    void place()
    {
        // Half the pen width, rounded up: a width of 1 gives 1, 4 gives 2 and 5 gives 3.
        const int pad = (borderWidth + 1) / 2;
        // Normalizing allows end points in any order. From (10, 20) to (40, 20) with width 3 the
        // pad is 2, so the box starts at (8, 18) and is 36 by 6 pixels.
        const QRect box = QRect(from(), to()).normalized().adjusted(-pad, -pad, pad + 1, pad + 1);
        setHostGeometry(q, box);
        q->update();
    }

    Line* q;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    OLE_COLOR borderColor = 0x80000008;
    int16_t borderWidth = 1;
    int16_t borderStyle = 1;
};

Line::Line(QWidget* parent)
    : IntrinsicControl(parent)
    , d(std::make_unique<Private>(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    d->place();
}

Line::~Line() = default;

float Line::X1() const
{
    return d->x1;
}
void Line::X1(float twips)
{
    d->x1 = twips;
    d->place();
}
float Line::Y1() const
{
    return d->y1;
}
void Line::Y1(float twips)
{
    d->y1 = twips;
    d->place();
}
float Line::X2() const
{
    return d->x2;
}
void Line::X2(float twips)
{
    d->x2 = twips;
    d->place();
}
float Line::Y2() const
{
    return d->y2;
}
void Line::Y2(float twips)
{
    d->y2 = twips;
    d->place();
}

OLE_COLOR Line::BorderColor() const
{
    return d->borderColor;
}
void Line::BorderColor(OLE_COLOR color)
{
    d->borderColor = color;
    update();
}

int16_t Line::BorderWidth() const
{
    return d->borderWidth;
}
void Line::BorderWidth(int16_t width)
{
    // The check comes before the store, so a refused width leaves the old one and its box in
    // force.
    if (width < 1 || width > 8192)
        throw KestError(ErrorNumber::InvalidPropertyValue);
    d->borderWidth = width;
    d->place();
}

int16_t Line::BorderStyle() const
{
    return d->borderStyle;
}
void Line::BorderStyle(int16_t style)
{
    // This range also keeps the style a valid index into the seven entries of kStyles in
    // paintEvent.
    if (style < 0 || style > 6)
        throw KestError(ErrorNumber::InvalidPropertyValue);
    d->borderStyle = style;
    update();
}

void Line::paintEvent(QPaintEvent*)
{
    static constexpr Qt::PenStyle kStyles[] = { Qt::NoPen, Qt::SolidLine, Qt::DashLine, Qt::DotLine,
        Qt::DashDotLine, Qt::DashDotDotLine, Qt::SolidLine };
    if (d->borderStyle == 0)
        return;
    QPainter painter(this);
    QPen pen(gdi::toQColor(d->borderColor, Qt::black), d->borderWidth, kStyles[d->borderStyle], Qt::FlatCap);
    painter.setPen(pen);
    // The end points are in the container's pixels but the painter starts at the widget's corner:
    // with the widget at (8, 18), the point (10, 20) is drawn at (2, 2).
    const QPoint origin = pos();
    painter.drawLine(d->from() - origin, d->to() - origin);
}

} // namespace KestControls
