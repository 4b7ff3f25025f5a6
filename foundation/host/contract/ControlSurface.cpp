// SPDX-License-Identifier: MIT
#include "foundation/host/contract/ControlSurface.h"

#include "foundation/core/KestError.h"
#include "foundation/gdi/Gdi.h"
#include "foundation/gdi/ScopedObject.h"
#include "foundation/host/contract/HostGeometry.h"
#include "foundation/host/contract/MousePointer.h"
#include "foundation/host/contract/Screen.h"
#include "foundation/host/contract/StdFont.h"
#include "foundation/host/contract/StdPicture.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <cmath>

namespace KestControls {

namespace {

// Backs a widget with an image of its client area, which drawing through the DC writes to and
// painting copies to the screen. Setters such as BorderStyle, BackColor and Font store their value
// in Private and then update what depends on it: margins, image, DC selections. The client size
// comes from the widget size less the border, so a new border must be applied before syncImageSize
// measures. Scale modes never change the image; they only convert between pixels and units. The
// widget is held weakly, and syncImageSize, raisePaint and targetChanged leave a destroyed one
// alone.
bool isScaleMode(int16_t mode)
{
    // Modes 8 to 10 are refused here although convert accepts them: they can be the source or
    // target of a conversion, but not the surface's own ScaleMode.
    return mode >= ControlSurface::vbUser && mode <= ControlSurface::vbCentimeters;
}

} // namespace

class ControlSurface::Private {
public:
    Private(ControlSurface* surface, QWidget* w, int16_t border)
        : q(surface)
        , widget(w)
        , borderStyle(border)
    {
    }

    int border() const
    {
        if (borderStyle == 0)
            return 0;
        return appearance == 1 ? 2 : 1;
    }

    // Children are placed in client coordinates: the widget's contents margins are the border,
    // and a border that changes takes the children with it.
    void applyBorder()
    {
        // The margins still hold the previous border, so callers store the new style first and the
        // difference gives the shift. Going from no border to a 3D one moves a child at (10, 10)
        // to (12, 12), which keeps its client position. Child windows are skipped because their
        // position is not relative to this widget.
        const int b = border();
        const int old = widget->contentsMargins().left();
        if (b == old)
            return;
        widget->setContentsMargins(b, b, b, b);
        for (QObject* child : widget->children()) {
            auto* w = qobject_cast<QWidget*>(child);
            if (w && !w->isWindow())
                w->move(w->pos() + QPoint(b - old, b - old));
        }
    }

    QSize clientSize() const
    {
        // Clamped at zero, since a widget narrower than its two edges would give a negative size:
        // 3 pixels wide with a border of 2 gives 0, not -1.
        const int b = border();
        return QSize(std::max(0, widget->width() - 2 * b), std::max(0, widget->height() - 2 * b));
    }

    // Units of `mode` per pixel, across (x) or down.
    double unitsPerPixel(int16_t mode, bool x) const
    {
        // The fixed modes assume 96 pixels to the inch: a point is 1/72 inch, hence 72 / 96 =
        // 0.75. A character is 8 pixels wide (15 / 120 = 0.125 per pixel) and 16 high (15 / 240 =
        // 0.0625), so this mode gives different factors across and down.
        switch (mode) {
        case vbUser: {
            const int pixels = x ? clientSize().width() : clientSize().height();
            // With no client pixels there is nothing to spread the user extent over; the twips
            // factor avoids dividing by zero.
            if (pixels <= 0)
                return x ? Screen::TwipsPerPixelX() : Screen::TwipsPerPixelY();
            return (x ? userWidth : userHeight) / pixels;
        }
        case vbPoints:
            return 0.75;
        case vbPixels:
            return 1.0;
        case vbCharacters:
            return x ? 15.0 / 120.0 : 15.0 / 240.0;
        case vbInches:
            return 1.0 / 96.0;
        case vbMillimeters:
            return 25.4 / 96.0;
        case vbCentimeters:
            return 2.54 / 96.0;
        case vbHimetric:
            return 2540.0 / 96.0;
        default: // twips, and the container's units (a form works in twips)
            return x ? Screen::TwipsPerPixelX() : Screen::TwipsPerPixelY();
        }
    }

    float convert(float value, int16_t from, int16_t to, bool x) const
    {
        // Only the target may be -1. It must be replaced before the range check below, which would
        // reject it.
        if (to == -1)
            to = scaleMode;
        if (from < vbUser || from > vbContainerSize || to < vbUser || to > vbContainerSize)
            throw KestError(ErrorNumber::InvalidProcedureCall);
        // Goes through pixels: 2540 himetric units across divide by 2540 / 96 to 96 pixels, and
        // times 0.75 that is 72 points.
        return float(value / unitsPerPixel(from, x) * unitsPerPixel(to, x));
    }

    // BackColor, then the picture at the top left.
    void erase(QImage& target) const
    {
        target.fill(gdi::toQColor(backColor, Qt::black));
        // An empty client area gives a null image, on which a QPainter cannot paint.
        if (picture && !target.isNull()) {
            QPainter painter(&target);
            painter.drawImage(0, 0, picture->image());
        }
    }

    void selectIntoDC()
    {
        if (!hdc)
            return;
        // The stock font goes in first so that the previous font is out of the DC before hFont is
        // asked for, and so that a surface without a font still has one selected.
        gdi::SelectObject(hdc, gdi::GetStockObject(gdi::DEFAULT_GUI_FONT));
        if (font)
            gdi::SelectObject(hdc, font->hFont());
        gdi::SetTextColor(hdc, gdi::translateColor(foreColor, gdi::RGB(0, 0, 0)));
        gdi::SetBkColor(hdc, gdi::translateColor(backColor, gdi::RGB(0, 0, 0)));
    }

    void applyCursor()
    {
        if (mousePointer == MousePointer::Default) {
            widget->unsetCursor();
        } else if (mousePointer == MousePointer::Custom) {
            // A custom pointer without an icon shows the inherited cursor until MouseIcon supplies
            // one; that setter calls this method again.
            if (mouseIcon)
                widget->setCursor(QCursor(QPixmap::fromImage(mouseIcon->image())));
            else
                widget->unsetCursor();
        } else {
            widget->setCursor(MousePointer::shapeOf(mousePointer));
        }
    }

    void changedAll() { q->targetChanged(QRect(QPoint(0, 0), image.size())); }

    // The size of one line of text in pixels, as the surface draws it.
    QSize textExtent(const QString& line) const;

    ControlSurface* q;
    // Becomes null by itself when the widget is destroyed before the surface.
    QPointer<QWidget> widget;
    // Held by value, so the address that targetImage hands out stays the same for the surface's
    // life while the contents are swapped.
    QImage image;
    HWND hwnd = 0;
    HDC hdc = 0;
    int16_t scaleMode = vbTwips;
    // The extent of the whole client area in user units, used only in vbUser mode. It does not
    // follow the widget's size: after a resize the units per pixel change instead.
    double userWidth = 0.0;
    double userHeight = 0.0;
    OLE_COLOR backColor = DefaultBackColor;
    OLE_COLOR foreColor = DefaultForeColor;
    std::shared_ptr<StdFont> font;
    // The widget, not the surface, is the context object of this connection, so the surface has to
    // disconnect it itself.
    QMetaObject::Connection fontConnection;
    std::shared_ptr<StdPicture> picture;
    int16_t borderStyle = 0;
    int16_t appearance = 1;
    int16_t mousePointer = MousePointer::Default;
    std::shared_ptr<StdPicture> mouseIcon;
    bool autoRedraw = false;
    std::function<void()> paintHandler;
};

ControlSurface::ControlSurface(QWidget* widget, int16_t borderStyle)
    : d(std::make_unique<Private>(this, widget, borderStyle))
{
    // The border comes before the image because the client size depends on it, and the window is
    // registered before its DC can be fetched. The closing Font call connects to the new font's
    // change signal and fills the DC with font and colors.
    d->applyBorder();
    syncImageSize();
    d->font = std::make_shared<StdFont>();
    d->hwnd = gdi::registerWindow(this);
    d->hdc = gdi::GetDC(d->hwnd);
    Font(d->font);
}

ControlSurface::~ControlSurface()
{
    // The connected lambda captures this. A font or widget that lives on could otherwise call into
    // a destroyed surface.
    QObject::disconnect(d->fontConnection);
    if (d->hdc) {
        // Let the font go unselected: the font object may outlive this surface.
        gdi::SelectObject(d->hdc, gdi::GetStockObject(gdi::DEFAULT_GUI_FONT));
        gdi::ReleaseDC(d->hwnd, d->hdc);
    }
    if (d->hwnd)
        gdi::unregisterWindow(d->hwnd);
}

HWND ControlSurface::hWnd() const
{
    return d->hwnd;
}
HDC ControlSurface::hDC() const
{
    return d->hdc;
}

// ---- Sizes and scales -------------------------------------------------------------------------

float ControlSurface::Width() const
{
    return Screen::twipsX(d->widget->width());
}
void ControlSurface::Width(float twips)
{
    // Keeps position and height, and takes a negative width as 0. The image is then synchronized
    // directly instead of waiting for a resize event.
    setHostGeometry(
        d->widget, QRect(d->widget->pos(), QSize(std::max(0, Screen::pixelsX(twips)), d->widget->height())));
    syncImageSize();
}

float ControlSurface::Height() const
{
    return Screen::twipsY(d->widget->height());
}
void ControlSurface::Height(float twips)
{
    setHostGeometry(
        d->widget, QRect(d->widget->pos(), QSize(d->widget->width(), std::max(0, Screen::pixelsY(twips)))));
    syncImageSize();
}

int16_t ControlSurface::ScaleMode() const
{
    return d->scaleMode;
}
void ControlSurface::ScaleMode(int16_t mode)
{
    if (!isScaleMode(mode))
        throw KestError(ErrorNumber::InvalidPropertyValue);
    // Entering the user scale freezes the current extents, so the reported numbers stay the same
    // until one is set. They must be read before the mode is stored, because in vbUser the getters
    // return the stored user values. Setting vbUser again keeps the existing scale.
    if (mode == vbUser && d->scaleMode != vbUser) {
        d->userWidth = ScaleWidth();
        d->userHeight = ScaleHeight();
    }
    d->scaleMode = mode;
}

float ControlSurface::ScaleWidth() const
{
    if (d->scaleMode == vbUser)
        return float(d->userWidth);
    return float(d->clientSize().width() * d->unitsPerPixel(d->scaleMode, true));
}

void ControlSurface::ScaleWidth(float width)
{
    // Negative extents are accepted; only zero and non-finite values raise the error, before
    // anything changes.
    if (width == 0.0f || !std::isfinite(width))
        throw KestError(ErrorNumber::InvalidPropertyValue);
    // Switching first captures the height in the old units as well, and then the width is
    // replaced. With 200 by 100 client pixels in vbPixels, a width of 50 gives 0.25 units per
    // pixel across, while ScaleHeight stays 100.
    ScaleMode(vbUser);
    d->userWidth = width;
}

float ControlSurface::ScaleHeight() const
{
    if (d->scaleMode == vbUser)
        return float(d->userHeight);
    return float(d->clientSize().height() * d->unitsPerPixel(d->scaleMode, false));
}

void ControlSurface::ScaleHeight(float height)
{
    if (height == 0.0f || !std::isfinite(height))
        throw KestError(ErrorNumber::InvalidPropertyValue);
    ScaleMode(vbUser);
    d->userHeight = height;
}

float ControlSurface::ScaleX(float width, int16_t fromScale, int16_t toScale) const
{
    return d->convert(width, fromScale, toScale, true);
}

float ControlSurface::ScaleY(float height, int16_t fromScale, int16_t toScale) const
{
    return d->convert(height, fromScale, toScale, false);
}

// ---- Appearance -------------------------------------------------------------------------------

OLE_COLOR ControlSurface::BackColor() const
{
    return d->backColor;
}
void ControlSurface::BackColor(OLE_COLOR color)
{
    d->backColor = color;
    // The DC keeps its own copy of the background color, so it is refreshed along with the image.
    // Cls discards everything drawn so far, even with AutoRedraw on.
    d->selectIntoDC();
    Cls();
}

OLE_COLOR ControlSurface::ForeColor() const
{
    return d->foreColor;
}
void ControlSurface::ForeColor(OLE_COLOR color)
{
    d->foreColor = color;
    // Affects later drawing only; what is already in the image keeps its color.
    d->selectIntoDC();
}

std::shared_ptr<StdFont> ControlSurface::Font() const
{
    return d->font;
}
void ControlSurface::Font(const std::shared_ptr<StdFont>& font)
{
    // Without this, a replaced font that is still held elsewhere would go on triggering
    // reselection here.
    QObject::disconnect(d->fontConnection);
    // The old font object may die with this assignment: kept until the new font is selected,
    // since a font still selected into the DC cannot be deleted and its handle would stay alive.
    const std::shared_ptr<StdFont> previous = d->font;
    d->font = font;
    // A null font is allowed: nothing is connected, and selectIntoDC leaves the stock font in
    // place.
    if (font)
        d->fontConnection = QObject::connect(
            font.get(), &StdFont::FontChanged, d->widget.data(), [this] { d->selectIntoDC(); });
    d->selectIntoDC();
}

std::shared_ptr<StdPicture> ControlSurface::Picture() const
{
    return d->picture;
}
void ControlSurface::Picture(const std::shared_ptr<StdPicture>& picture)
{
    d->picture = picture;
    Cls();
}

int16_t ControlSurface::BorderStyle() const
{
    return d->borderStyle;
}
void ControlSurface::BorderStyle(int16_t style)
{
    if (style != 0 && style != 1)
        throw KestError(ErrorNumber::InvalidPropertyValue);
    // Stored before applyBorder, which compares the new thickness with the margins. The explicit
    // update covers a change that leaves the image size alone, such as one on a widget too small
    // to have a client area.
    d->borderStyle = style;
    d->applyBorder();
    syncImageSize();
    d->widget->update();
}

int16_t ControlSurface::Appearance() const
{
    return d->appearance;
}
void ControlSurface::Appearance(int16_t appearance)
{
    if (appearance != 0 && appearance != 1)
        throw KestError(ErrorNumber::InvalidPropertyValue);
    d->appearance = appearance;
    d->applyBorder();
    syncImageSize();
    d->widget->update();
}

bool ControlSurface::Enabled() const
{
    return d->widget->isEnabled();
}
void ControlSurface::Enabled(bool enabled)
{
    d->widget->setEnabled(enabled);
}

int16_t ControlSurface::MousePointer() const
{
    return d->mousePointer;
}
void ControlSurface::MousePointer(int16_t pointer)
{
    if (!MousePointer::isValid(pointer))
        throw KestError(ErrorNumber::InvalidPropertyValue);
    d->mousePointer = pointer;
    d->applyCursor();
}

std::shared_ptr<StdPicture> ControlSurface::MouseIcon() const
{
    return d->mouseIcon;
}
void ControlSurface::MouseIcon(const std::shared_ptr<StdPicture>& icon)
{
    d->mouseIcon = icon;
    d->applyCursor();
}

bool ControlSurface::AutoRedraw() const
{
    return d->autoRedraw;
}
void ControlSurface::AutoRedraw(bool autoRedraw)
{
    d->autoRedraw = autoRedraw;
}

// ---- Methods ----------------------------------------------------------------------------------

void ControlSurface::Refresh()
{
    raisePaint();
}

void ControlSurface::Cls()
{
    // Sizes the image first so that the erase covers the current client area. The paint handler is
    // not called from here.
    syncImageSize();
    d->erase(d->image);
    d->changedAll();
}

// Measured by the drawing layer on the surface's own DC, with the surface's font: the same
// layout (font resolution, hinting, whole-pixel advances) that text drawn there gets.
QSize ControlSurface::Private::textExtent(const QString& line) const
{
    // The handle belongs to the StdFont or is a stock object, so it is passed on as borrowed.
    const HGDIOBJ selected = font ? font->hFont() : gdi::GetStockObject(gdi::DEFAULT_GUI_FONT);
    const gdi::ScopedObject selection(hdc, selected, gdi::Ownership::Borrowed);
    int width = 0;
    int height = 0;
    gdi::GetTextExtentPoint32(hdc, line, &width, &height);
    return { width, height };
}

float ControlSurface::TextWidth(const QString& text) const
{
    int widest = 0;
    // Lines break at the line feed, and carriage returns are removed so that they add no width.
    // The result is the widest line, not the sum of them.
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, d->textExtent(QString(line).remove(QLatin1Char('\r'))).width());
    return float(widest * d->unitsPerPixel(d->scaleMode, true));
}

float ControlSurface::TextHeight(const QString& text) const
{
    // Counts breaks plus one, so empty text is one line high and a trailing break adds a line:
    // "a\nb\n" counts as three. Each line has the height measured for an empty string, whatever
    // its characters.
    const qsizetype lines = text.count(QLatin1Char('\n')) + 1;
    return float(lines * d->textExtent(QString()).height() * d->unitsPerPixel(d->scaleMode, false));
}

void ControlSurface::SetFocus()
{
    d->widget->setFocus(Qt::OtherFocusReason);
}

// ---- The host's side --------------------------------------------------------------------------

QWidget* ControlSurface::widget() const
{
    return d->widget;
}

const QImage& ControlSurface::image()
{
    syncImageSize();
    return d->image;
}

QRect ControlSurface::clientRect() const
{
    const int b = d->border();
    return QRect(QPoint(b, b), d->clientSize());
}

bool ControlSurface::syncImageSize()
{
    if (!d->widget)
        return false;
    // Does nothing when the size already matches, which lets image, targetImage and Cls call it
    // each time at little cost.
    const QSize size = d->clientSize();
    if (size == d->image.size())
        return false;
    QImage resized(size, QImage::Format_RGB32);
    resized.setDevicePixelRatio(1.0);
    // The new image is erased as a whole before old content is copied over it, so newly exposed
    // area shows the background. With AutoRedraw on, growing from 100 to 150 pixels keeps the left
    // 100 and fills the rest; shrinking crops.
    d->erase(resized);
    // A persistent image keeps what was drawn; otherwise the surface starts erased.
    if (d->autoRedraw && !d->image.isNull() && !resized.isNull()) {
        QPainter painter(&resized);
        painter.drawImage(0, 0, d->image);
    }
    // In place: hDC keeps drawing into this very image.
    d->image.swap(resized);
    if (d->widget)
        d->widget->update();
    return true;
}

void ControlSurface::setPaintHandler(std::function<void()> handler)
{
    d->paintHandler = std::move(handler);
}

void ControlSurface::raisePaint()
{
    // With AutoRedraw on, the image is the only record of what was drawn, so it is neither erased
    // nor redrawn and just gets copied to the screen again. Otherwise the handler always starts on
    // an erased surface.
    if (!d->autoRedraw) {
        Cls();
        if (d->paintHandler)
            d->paintHandler();
    }
    if (d->widget)
        d->widget->update();
}

void ControlSurface::paint(QPainter& painter)
{
    const QRect client = clientRect();
    // Calling image() also fits it to the client area, so the copy is right even if no resize was
    // seen before this paint.
    painter.drawImage(client.topLeft(), image());
    const int b = d->border();
    if (b == 0)
        return;
    const QRect outer = d->widget->rect();
    // The top and left lines stop one pixel short, so the bottom and right lines own the shared
    // corners. In a 10 by 10 rectangle the top line covers x 0 to 8, and the pixel at (9, 0) takes
    // the bottom-right color.
    auto edge = [&painter](const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
        painter.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), topLeft);
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), topLeft);
        painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
        painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
    };
    if (b == 1) {
        edge(outer, gdi::qColorOf(gdi::GetSysColor(gdi::COLOR_WINDOWFRAME)),
            gdi::qColorOf(gdi::GetSysColor(gdi::COLOR_WINDOWFRAME)));
        return;
    }
    // A sunken edge: shadow over highlight outside, dark shadow over light inside.
    edge(outer, gdi::qColorOf(gdi::GetSysColor(gdi::COLOR_BTNSHADOW)),
        gdi::qColorOf(gdi::GetSysColor(gdi::COLOR_BTNHIGHLIGHT)));
    // The second ring lies one pixel further in and fills the rest of the 2-pixel border.
    edge(outer.adjusted(1, 1, -1, -1), gdi::qColorOf(gdi::GetSysColor(gdi::COLOR_3DDKSHADOW)),
        gdi::qColorOf(gdi::GetSysColor(gdi::COLOR_3DLIGHT)));
}

QPointF ControlSurface::toScaleUnits(const QPointF& widgetPosition) const
{
    // The border is taken off before scaling: with a border of 2 in vbPixels, the widget position
    // (12, 7) becomes (10, 5). Positions on the border come out negative or beyond the client
    // extent.
    const QPointF inClient = widgetPosition - QPointF(clientRect().topLeft());
    return QPointF(inClient.x() * d->unitsPerPixel(d->scaleMode, true),
        inClient.y() * d->unitsPerPixel(d->scaleMode, false));
}

QImage* ControlSurface::targetImage()
{
    // Fitted before the pointer is handed out, so drawing meets an image of the current client
    // size.
    syncImageSize();
    return &d->image;
}

void ControlSurface::targetChanged(const QRect& area)
{
    // The area is in image coordinates, which start inside the border, while update expects widget
    // coordinates.
    if (d->widget)
        d->widget->update(area.translated(clientRect().topLeft()));
}

QWidget* ControlSurface::targetWidget()
{
    return d->widget;
}

} // namespace KestControls
