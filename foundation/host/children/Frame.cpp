// SPDX-License-Identifier: MIT
#include "foundation/host/children/Frame.h"

#include "foundation/core/KestError.h"
#include "foundation/gdi/Gdi.h"
#include "foundation/host/children/ChildAppearance_p.h"
#include "foundation/host/children/ChildPaint.h"
#include "foundation/host/children/FollowedFont_p.h"
#include "foundation/host/contract/ErrorReport.h"
#include "foundation/host/contract/StdFont.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace KestControls {

// Paints an etched border with the caption set into its top edge, and raises Click on a left
// release inside. Caption, colours and font live in the ChildAppearance, which gets a repaint
// callback in the constructor and is read back on each paint.
class Frame::Private {
public:
    ChildAppearance appearance;
};

Frame::Frame(QWidget* parent)
    : IntrinsicControl(parent)
    , d(std::make_unique<Private>())
{
    d->appearance.attach(this, [this] { update(); });
}

Frame::~Frame() = default;

QString Frame::Caption() const
{
    return d->appearance.caption();
}
void Frame::Caption(const QString& caption)
{
    d->appearance.setCaption(caption);
}

OLE_COLOR Frame::BackColor() const
{
    return d->appearance.backColor();
}
void Frame::BackColor(OLE_COLOR color)
{
    d->appearance.setBackColor(color);
}
OLE_COLOR Frame::ForeColor() const
{
    return d->appearance.foreColor();
}
void Frame::ForeColor(OLE_COLOR color)
{
    d->appearance.setForeColor(color);
}

std::shared_ptr<StdFont> Frame::Font() const
{
    return d->appearance.font();
}
void Frame::Font(const std::shared_ptr<StdFont>& font)
{
    d->appearance.setFont(font);
}

void Frame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor back = d->appearance.paintedBackColor();
    painter.fillRect(rect(), back);
    const QFontMetrics metrics(font());
    // The top border runs through the middle of the caption's line: with a font 16 pixels high it
    // lies at y = 8.
    const int lineY = metrics.height() / 2;
    // An etched edge: a shadow line with a highlight line inside it.
    const QColor shadow = gdi::qColorOf(gdi::GetSysColor(gdi::COLOR_BTNSHADOW)),
                 light = gdi::qColorOf(gdi::GetSysColor(gdi::COLOR_BTNHIGHLIGHT));
    // A one-pixel pen covers one pixel more than the rectangle's size each way. In a 100 by 60
    // frame with lineY 8, the shadow spans x 0 to 98 and y 8 to 58, the highlight x 1 to 99 and y
    // 9 to 59, so both fit.
    const QRect outer(0, lineY, width() - 1, height() - lineY - 1);
    painter.setPen(light);
    painter.drawRect(outer.translated(1, 1).adjusted(0, 0, -1, -1));
    painter.setPen(shadow);
    painter.drawRect(outer.adjusted(0, 0, -1, -1));
    const QString& caption = d->appearance.caption();
    if (caption.isEmpty())
        return;
    const QRect textRect(8, 0, metrics.horizontalAdvance(caption) + 4, metrics.height());
    // Erases the border behind the caption, so it must come after the lines and before the text.
    painter.fillRect(textRect, back);
    painter.setPen(d->appearance.paintedForeColor());
    painter.drawText(textRect, Qt::AlignCenter, caption);
}

void Frame::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // Qt sends the release to the widget where the press began, even when the pointer has left it,
    // so the position is tested.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        ErrorReport::guard([this] { emit Click(); });
}

} // namespace KestControls
