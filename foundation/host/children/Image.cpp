// SPDX-License-Identifier: MIT
#include "foundation/host/children/Image.h"

#include "foundation/host/contract/ErrorReport.h"
#include "foundation/host/contract/HostGeometry.h"
#include "foundation/host/contract/HostInput.h"
#include "foundation/host/contract/StdPicture.h"

#include <QMouseEvent>
#include <QPainter>

namespace KestControls {

// Paints a picture and turns mouse input into Click and DblClick. Setting the picture or Stretch
// goes through fit, which sizes the control before a repaint is requested. The mouse handlers
// accept their events and feed them to one ClickTracker, whose answers decide whether a signal is
// raised.
class Image::Private {
public:
    explicit Private(Image* image)
        : q(image)
    {
    }

    void fit()
    {
        // The position is kept and only the size follows the picture. Setting a null picture or
        // turning Stretch on leaves the control at the size it had.
        if (!stretch && picture)
            setHostGeometry(q, QRect(q->pos(), QSize(picture->pixelWidth(), picture->pixelHeight())));
    }

    Image* q;
    std::shared_ptr<StdPicture> picture;
    bool stretch = false;
    HostInput::ClickTracker clicks;
};

Image::Image(QWidget* parent)
    : IntrinsicControl(parent)
    , d(std::make_unique<Private>(this))
{
}

Image::~Image() = default;

std::shared_ptr<StdPicture> Image::Picture() const
{
    return d->picture;
}
void Image::Picture(const std::shared_ptr<StdPicture>& picture)
{
    d->picture = picture;
    d->fit();
    update();
}

bool Image::Stretch() const
{
    return d->stretch;
}
void Image::Stretch(bool stretch)
{
    d->stretch = stretch;
    d->fit();
    update();
}

void Image::paintEvent(QPaintEvent*)
{
    if (!d->picture || d->picture->image().isNull())
        return;
    QPainter painter(this);
    // Stretching ignores the picture's proportions: a 10 by 10 image in a 40 by 20 control is
    // drawn 40 by 20.
    if (d->stretch)
        painter.drawImage(rect(), d->picture->image());
    else
        painter.drawImage(QPoint(0, 0), d->picture->image());
}

void Image::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    d->clicks.pressed(*event);
}

void Image::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (d->clicks.released(*event, rect()))
        ErrorReport::guard([this] { emit Click(); });
}

void Image::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    if (d->clicks.doubleClicked(*event))
        ErrorReport::guard([this] { emit DblClick(); });
}

} // namespace KestControls
