/*
 * Draws an etched border with a caption set into its top edge, and turns left-button releases
 * inside the widget into Click. The setters store into the shared Private object and ask for a
 * repaint. paintEvent then works out the whole layout again from the caption, the colours and the
 * widget's font, so no geometry is kept between paints.
 */
#include "foundation/host/Frame.h"

#include "foundation/gdi/Gdi.h"
#include "foundation/host/ErrorReport.h"
#include "foundation/host/FollowedFont_p.h"
#include "foundation/host/KestError.h"
#include "foundation/host/StdFont.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace KestControls {

class Frame::Private {
public:
    QString caption;
    OLE_COLOR backColor = 0x8000000F;
    OLE_COLOR foreColor = 0x80000012;
    FollowedFont font;
};

Frame::Frame(QWidget* parent)
    : IntrinsicControl(parent)
    , d(std::make_unique<Private>())
{
    // A font change alters both the caption's size and the height of the top edge, so it needs a
    // full repaint.
    d->font.attach(this, [this] { update(); });
}

Frame::~Frame() = default;

QString Frame::Caption() const
{
    return d->caption;
}
void Frame::Caption(const QString& caption)
{
    d->caption = caption;
    update();
}

OLE_COLOR Frame::BackColor() const
{
    return d->backColor;
}
void Frame::BackColor(OLE_COLOR color)
{
    d->backColor = color;
    update();
}
OLE_COLOR Frame::ForeColor() const
{
    return d->foreColor;
}
void Frame::ForeColor(OLE_COLOR color)
{
    d->foreColor = color;
    update();
}

std::shared_ptr<StdFont> Frame::Font() const
{
    return d->font.get();
}
void Frame::Font(const std::shared_ptr<StdFont>& font)
{
    d->font.set(font);
}

void Frame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), gdi::toQColor(d->backColor, Qt::black));
    const QFontMetrics metrics(font());
    // The top edge runs through the middle of the caption: a text height of 16 puts it at y = 8.
    const int lineY = metrics.height() / 2;
    // An etched edge: a shadow line with a highlight line inside it.
    const QColor shadow = gdi::qColorOf(gdi::GetSysColor(gdi::COLOR_BTNSHADOW)),
                 light = gdi::qColorOf(gdi::GetSysColor(gdi::COLOR_BTNHIGHLIGHT));
    // drawRect with a thin pen covers one pixel more than the rectangle's size. In a 100 by 60
    // frame with lineY 8 the shadow spans x 0 to 98 and y 8 to 58, and the highlight x 1 to 99 and
    // y 9 to 59, so both stay inside the widget.
    const QRect outer(0, lineY, width() - 1, height() - lineY - 1);
    painter.setPen(light);
    painter.drawRect(outer.translated(1, 1).adjusted(0, 0, -1, -1));
    // The shadow is drawn second so that it wins where the two outlines cross.
    painter.setPen(shadow);
    painter.drawRect(outer.adjusted(0, 0, -1, -1));
    if (d->caption.isEmpty())
        return;
    // The four extra pixels leave two on each side of the centred text. Filling this box first
    // wipes out the piece of border behind the caption, so the fill must come after the lines and
    // before the text.
    const QRect textRect(8, 0, metrics.horizontalAdvance(d->caption) + 4, metrics.height());
    painter.fillRect(textRect, gdi::toQColor(d->backColor, Qt::black));
    painter.setPen(gdi::toQColor(d->foreColor, Qt::black));
    painter.drawText(textRect, Qt::AlignCenter, d->caption);
}

void Frame::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        ErrorReport::Guard([this] { emit Click(); });
}

} // namespace KestControls
