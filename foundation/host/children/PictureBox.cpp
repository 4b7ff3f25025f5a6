// SPDX-License-Identifier: MIT
#include "foundation/host/children/PictureBox.h"

#include "foundation/host/contract/ControlSurface.h"
#include "foundation/host/contract/ErrorReport.h"
#include "foundation/host/contract/HostGeometry.h"
#include "foundation/host/contract/HostInput.h"
#include "foundation/host/contract/StdPicture.h"

#include <QPainter>
#include <QShowEvent>

namespace KestControls {

// Wraps a ControlSurface in a widget: most properties and methods pass straight to the surface,
// while the box adds auto-sizing, the order of Resize and Paint, and mouse events. Setters that
// can change the picture or the border call fitPicture afterwards. Resize events and the first
// show meet in syncSize, which compares the size with announcedSize to raise Resize once for each
// change. Paint is held back by everShown until the box is first shown.
class PictureBox::Private {
public:
    explicit Private(PictureBox* box)
        : q(box)
        , surface(box, 1)
    {
    }

    // The client area becomes the picture.
    void fitPicture()
    {
        const auto picture = surface.Picture();
        if (!autoSize || !picture)
            return;
        const QRect client = surface.clientRect();
        // The border is measured as the widget less its client area: a 100 by 80 box with a 96 by
        // 76 client has a border of 4 by 4, so a 32 by 32 picture makes the box 36 by 36.
        const QSize border = q->size() - client.size();
        setHostGeometry(q, QRect(q->pos(), QSize(picture->pixelWidth(), picture->pixelHeight()) + border));
        // Qt puts off the resize event of a hidden widget until it is shown, so the image is
        // matched to the new size here rather than waiting for it.
        surface.syncImageSize();
    }

    void syncSize()
    {
        // Comes before Resize is raised, so a handler that draws finds the image already
        // synchronised.
        surface.syncImageSize();
        if (q->size() == announcedSize)
            return;
        // Recorded before the signal, so a handler that leads back here at the same size does not
        // announce it again, while one that resizes the box gets a new Resize.
        announcedSize = q->size();
        ErrorReport::guard([this] { emit q->Resize(); });
        // Skipped during the first show, where showEvent raises the one Paint itself.
        if (everShown && q->isVisible())
            surface.raisePaint();
    }

    // Mouse positions are reported in the surface's scale units, so they follow ScaleMode.
    float x(const QPointF& at) const { return float(surface.toScaleUnits(at).x()); }
    float y(const QPointF& at) const { return float(surface.toScaleUnits(at).y()); }

    PictureBox* q;
    ControlSurface surface;
    bool autoSize = false;
    bool everShown = false;
    HostInput::ClickTracker clicks;
    QSize announcedSize;
};

PictureBox::PictureBox(QWidget* parent)
    : IntrinsicControl(parent)
    , d(std::make_unique<Private>(this))
{
    // Without tracking, Qt sends moves only while a button is held down.
    setMouseTracking(true);
    // The size at construction counts as announced, so it raises no Resize by itself.
    d->announcedSize = size();
    d->surface.setPaintHandler([this] { ErrorReport::guard([this] { emit Paint(); }); });
}

PictureBox::~PictureBox() = default;

bool PictureBox::AutoSize() const
{
    return d->autoSize;
}
void PictureBox::AutoSize(bool autoSize)
{
    // Turning it off keeps the present size; the size before auto-sizing is not restored.
    d->autoSize = autoSize;
    d->fitPicture();
}

bool PictureBox::AutoRedraw() const
{
    return d->surface.AutoRedraw();
}
void PictureBox::AutoRedraw(bool autoRedraw)
{
    d->surface.AutoRedraw(autoRedraw);
}

std::shared_ptr<StdPicture> PictureBox::Picture() const
{
    return d->surface.Picture();
}
void PictureBox::Picture(const std::shared_ptr<StdPicture>& picture)
{
    // The surface must hold the new picture first, because fitPicture reads it back from there.
    d->surface.Picture(picture);
    d->fitPicture();
}

OLE_COLOR PictureBox::BackColor() const
{
    return d->surface.BackColor();
}
void PictureBox::BackColor(OLE_COLOR color)
{
    d->surface.BackColor(color);
}
OLE_COLOR PictureBox::ForeColor() const
{
    return d->surface.ForeColor();
}
void PictureBox::ForeColor(OLE_COLOR color)
{
    d->surface.ForeColor(color);
}
std::shared_ptr<StdFont> PictureBox::Font() const
{
    return d->surface.Font();
}
void PictureBox::Font(const std::shared_ptr<StdFont>& font)
{
    d->surface.Font(font);
}

int16_t PictureBox::BorderStyle() const
{
    return d->surface.BorderStyle();
}
void PictureBox::BorderStyle(int16_t style)
{
    d->surface.BorderStyle(style);
    // A different border changes the client area, so the box is refitted to keep that area equal
    // to the picture.
    d->fitPicture();
}

int16_t PictureBox::Appearance() const
{
    return d->surface.Appearance();
}
void PictureBox::Appearance(int16_t appearance)
{
    d->surface.Appearance(appearance);
    d->fitPicture();
}

int16_t PictureBox::ScaleMode() const
{
    return d->surface.ScaleMode();
}
void PictureBox::ScaleMode(int16_t mode)
{
    d->surface.ScaleMode(mode);
}
float PictureBox::ScaleWidth() const
{
    return d->surface.ScaleWidth();
}
void PictureBox::ScaleWidth(float width)
{
    d->surface.ScaleWidth(width);
}
float PictureBox::ScaleHeight() const
{
    return d->surface.ScaleHeight();
}
void PictureBox::ScaleHeight(float height)
{
    d->surface.ScaleHeight(height);
}
int16_t PictureBox::MousePointer() const
{
    return d->surface.MousePointer();
}
void PictureBox::MousePointer(int16_t pointer)
{
    d->surface.MousePointer(pointer);
}
HDC PictureBox::hDC() const
{
    return d->surface.hDC();
}
HWND PictureBox::hWnd() const
{
    return d->surface.hWnd();
}

void PictureBox::Cls()
{
    d->surface.Cls();
}
void PictureBox::Refresh()
{
    d->surface.Refresh();
}
float PictureBox::TextWidth(const QString& text) const
{
    return d->surface.TextWidth(text);
}
float PictureBox::TextHeight(const QString& text) const
{
    return d->surface.TextHeight(text);
}
void PictureBox::SetFocus()
{
    d->surface.SetFocus();
}

// A picture or border set directly on the surface bypasses the fitPicture call that the box's own
// setters make.
ControlSurface& PictureBox::Surface()
{
    return d->surface;
}
const ControlSurface& PictureBox::Surface() const
{
    return d->surface;
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    d->surface.paint(painter);
}

void PictureBox::resizeEvent(QResizeEvent*)
{
    d->syncSize();
}

void PictureBox::showEvent(QShowEvent* event)
{
    // Spontaneous shows come from the window system, such as a restored window; neither they nor
    // later shows repeat the first Paint.
    if (event->spontaneous() || d->everShown)
        return;
    // Runs while everShown is still false: a pending size change raises Resize alone, and the
    // single Paint follows below. Setting the flag first could raise Paint twice.
    d->syncSize();
    d->everShown = true;
    d->surface.raisePaint();
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    // The tracker records the press before the MouseDown handler runs, so that the release can be
    // judged whatever the handler does.
    d->clicks.pressed(*event);
    const QPointF at = event->position();
    ErrorReport::guard([&] {
        emit MouseDown(
            HostInput::buttonOf(event->button()), HostInput::shiftOf(event->modifiers()), d->x(at), d->y(at));
    });
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    const QPointF at = event->position();
    ErrorReport::guard([&] {
        // A move has no button of its own, so the buttons held down are reported instead.
        emit MouseMove(HostInput::buttonsOf(event->buttons()), HostInput::shiftOf(event->modifiers()),
            d->x(at), d->y(at));
    });
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const QPointF at = event->position();
    ErrorReport::guard([&] {
        emit MouseUp(
            HostInput::buttonOf(event->button()), HostInput::shiftOf(event->modifiers()), d->x(at), d->y(at));
    });
    // Click follows MouseUp, and only if the tracker accepts this release for the box's area.
    if (d->clicks.released(*event, rect()))
        ErrorReport::guard([this] { emit Click(); });
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    // Qt delivers the second press as this event, so it raises DblClick and no MouseDown; its
    // release still raises MouseUp.
    if (d->clicks.doubleClicked(*event))
        ErrorReport::guard([this] { emit DblClick(); });
}

} // namespace KestControls
