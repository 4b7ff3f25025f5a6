// SPDX-License-Identifier: MIT
#include "dialogs/balloon/frmBalloon_p.h"

#include "foundation/gdi/Gdi.h"
#include "foundation/host/children/Image.h"
#include "foundation/host/children/Label.h"
#include "foundation/host/contract/ErrorReport.h"
#include "foundation/host/contract/Screen.h"
#include "foundation/host/contract/StdFont.h"
#include "foundation/host/contract/StdPicture.h"
#include "input/bigtimer/BigTimer.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <array>

namespace KestControls {

namespace {

// At 96 dpi a pixel is 15 twips, so 16 pixels fill the 240 twips given to the icon and the close
// button without scaling.
constexpr int kIconPixels = 16;
// The high bit marks a system colour index instead of an RGB value, so these two follow the user's
// colour scheme and must be translated before Qt can paint with them, as BorderShape does.
constexpr OLE_COLOR kToolTipBack = 0x80000018;
constexpr OLE_COLOR kToolTipText = 0x80000017;
constexpr OLE_COLOR kWhite = 0xFFFFFF;

// The top-left corner's curve; the other three corners mirror it.
constexpr std::array<Point, 14> kCorner { { { 0, 12 }, { 1, 11 }, { 1, 10 }, { 2, 9 }, { 2, 8 }, { 3, 6 },
    { 4, 5 }, { 5, 4 }, { 6, 3 }, { 8, 2 }, { 9, 2 }, { 10, 1 }, { 11, 1 }, { 12, 0 } } };

// Returns a 16 by 16 picture of one of the style's standard icons, or null where the style
// supplies no image for it.
std::shared_ptr<StdPicture> styleIcon(QStyle::StandardPixmap which)
{
    QImage image = QApplication::style()->standardIcon(which).pixmap(kIconPixels, kIconPixels).toImage();
    if (image.isNull())
        return nullptr;
    // On a dense screen the pixmap can hold 32 by 32 pixels marked with a ratio of 2. Dropping the
    // ratio makes one image pixel count as one, and the size test below then scales the image down
    // to 16.
    image.setDevicePixelRatio(1);
    if (image.size() != QSize(kIconPixels, kIconPixels))
        image = image.scaled(kIconPixels, kIconPixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return StdPicture::fromImage(image.convertToFormat(QImage::Format_ARGB32), StdPicture::PictureType::Icon);
}

// The close button's face: a dark rounded square, lighter when released than when pressed.
std::shared_ptr<StdPicture> closeFace(bool pressed)
{
    QImage image(kIconPixels, kIconPixels, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(pressed ? QColor(96, 32, 32) : QColor(160, 64, 64));
    // The two overlapping rectangles cover everything but the four corner pixels: the first fills
    // columns 1 to 14 over the full height, the second rows 1 to 14 over the full width. The
    // corners stay transparent, which rounds the square.
    painter.drawRect(1, 0, kIconPixels - 2, kIconPixels);
    painter.drawRect(0, 1, kIconPixels, kIconPixels - 2);
    // Painting has to end before the image is handed on, so that no painter is still active on it.
    painter.end();
    return StdPicture::fromImage(image, StdPicture::PictureType::Icon);
}

// The outline of the balloon, drawn over the form's whole inside; clicks pass through it.
class BorderShape final : public QWidget {
public:
    explicit BorderShape(QWidget* parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QPen pen(gdi::toQColor(kToolTipText, Qt::black), 2);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // The pen is 2 pixels wide and centred on its path, so the path is moved in by 1 pixel on
        // each side. Otherwise the outer half of the stroke would be clipped at the widget's edge.
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
    }
};

} // namespace

class frmBalloon::Private {
public:
    // Creation follows the order of the fields below. Later siblings lie above earlier ones, so
    // the border is painted over the labels and pictures.
    explicit Private(frmBalloon* form)
        : imgDisplayIcon(new Image(form))
        , lblTitle(new Label(form))
        , lblText(new Label(form))
        , imgIconXP { new Image(form), new Image(form), new Image(form) }
        , imgX(new Image(form))
        , imgX_Up(new Image(form))
        , imgX_Dn(new Image(form))
        , lblX(new Label(form))
        , shpBorder(new BorderShape(form))
        , tmrAutoClose(new BigTimer(form))
    {
    }

    Image* const imgDisplayIcon;
    Label* const lblTitle;
    Label* const lblText;
    // Hidden stores for the selectable icons; SetBalloon takes its picture from here.
    std::array<Image*, 3> const imgIconXP;
    // The close button as seen on the balloon. imgX_Up and imgX_Dn stay hidden and only supply its
    // released and pressed faces.
    Image* const imgX;
    Image* const imgX_Up;
    Image* const imgX_Dn;
    Label* const lblX;
    QWidget* const shpBorder;
    BigTimer* const tmrAutoClose;
};

// Builds the parts with their fixed look and design positions. Text, place, final size, icon and
// closing time arrive with SetBalloon.
frmBalloon::frmBalloon(QWidget* owner, bool modal)
    : Form(owner)
    , d(std::make_unique<Private>(this))
{
    setObjectName(QStringLiteral("frmBalloon"));
    // Borderless, out of the task bar and above the application's windows.
    Qt::WindowFlags flags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    // Both settings are needed for a modeless balloon: the flag keeps the window from accepting
    // focus, the attribute keeps showing it from activating it. A modal one may become active.
    if (!modal) {
        flags |= Qt::WindowDoesNotAcceptFocus;
        setAttribute(Qt::WA_ShowWithoutActivating);
    }
    setWindowFlags(flags);
    setFocusPolicy(Qt::NoFocus);
    BackColor(kToolTipBack);
    ForeColor(kToolTipText);
    setDesignSize(DesignWidth, DesignHeight);

    d->shpBorder->setObjectName(QStringLiteral("shpBorder"));
    d->shpBorder->setGeometry(rect());

    d->imgDisplayIcon->setObjectName(QStringLiteral("imgDisplayIcon"));
    d->imgDisplayIcon->Stretch(true);
    d->imgDisplayIcon->Move(120, 120, 240, 240);

    auto titleFont = std::make_shared<StdFont>();
    titleFont->Name(QStringLiteral("MS Sans Serif"));
    titleFont->Size(8.25f);
    titleFont->Bold(true);
    d->lblTitle->setObjectName(QStringLiteral("lblTitle"));
    d->lblTitle->BackStyle(Label::Transparent);
    d->lblTitle->ForeColor(kToolTipText);
    d->lblTitle->Font(titleFont);
    d->lblTitle->Move(480, 120, 3735, 255);

    d->lblText->setObjectName(QStringLiteral("lblText"));
    d->lblText->BackStyle(Label::Transparent);
    d->lblText->ForeColor(kToolTipText);
    d->lblText->WordWrap(true);
    d->lblText->Move(120, 480, 4410, 1035);

    // The order must match BalloonIcon less one: information, critical, exclamation.
    const QStyle::StandardPixmap icons[]
        = { QStyle::SP_MessageBoxInformation, QStyle::SP_MessageBoxCritical, QStyle::SP_MessageBoxWarning };
    for (int index = 0; index < 3; ++index) {
        Image* store = d->imgIconXP[size_t(index)];
        store->setObjectName(QStringLiteral("imgIconXP"));
        store->setIndex(int16_t(index));
        store->Picture(styleIcon(icons[index]));
        store->Visible(false);
    }

    d->imgX_Up->setObjectName(QStringLiteral("imgX_Up"));
    d->imgX_Up->Picture(closeFace(false));
    d->imgX_Up->Visible(false);
    d->imgX_Dn->setObjectName(QStringLiteral("imgX_Dn"));
    d->imgX_Dn->Picture(closeFace(true));
    d->imgX_Dn->Visible(false);
    d->imgX->setObjectName(QStringLiteral("imgX"));
    d->imgX->Stretch(true);
    d->imgX->Picture(d->imgX_Up->Picture());
    d->imgX->Move(4275, 90, 240, 240);

    // Marlett draws its "r" as the close cross; where the host has no Marlett the cross itself
    // stands in for it.
    const bool marlett = QFontDatabase::hasFamily(QStringLiteral("Marlett"));
    auto glyphFont = std::make_shared<StdFont>();
    glyphFont->Name(marlett ? QStringLiteral("Marlett") : QApplication::font().family());
    glyphFont->Size(8.25f);
    glyphFont->Charset(2);
    d->lblX->setObjectName(QStringLiteral("lblX"));
    d->lblX->BackStyle(Label::Transparent);
    d->lblX->ForeColor(kWhite);
    d->lblX->Font(glyphFont);
    d->lblX->Alignment(Label::Center);
    d->lblX->Caption(marlett ? QStringLiteral("r") : QString(QChar(0x00D7)));
    d->lblX->ToolTipText(QStringLiteral("Close"));
    d->lblX->Move(4305, 135, 210, 195);
    // The cross must lie above both the button's face and the border, which were created earlier
    // or would cover it.
    d->lblX->raise();

    d->tmrAutoClose->setObjectName(QStringLiteral("tmrAutoClose"));
    applyAmbient(*d->tmrAutoClose);
    // The timer stays off until SetBalloon knows the closing time.
    d->tmrAutoClose->Enabled(false);
    connect(d->tmrAutoClose, &BigTimer::Timer, this, [this] { HideBalloon(); });

    // Every child closes the balloon with a click; the close button shows itself pressed.
    for (Label* label : { d->lblTitle, d->lblText, d->lblX })
        connect(label, &Label::Click, this, [this] { HideBalloon(); });
    for (Image* image : { d->imgDisplayIcon, d->imgX })
        connect(image, &Image::Click, this, [this] { HideBalloon(); });
    // The cross covers much of the button's face, so a press can land on either; both are watched
    // so that the face changes in both cases.
    d->imgX->installEventFilter(this);
    d->lblX->installEventFilter(this);
}

frmBalloon::~frmBalloon() = default;

Image& frmBalloon::imgDisplayIcon() const
{
    return *d->imgDisplayIcon;
}
Label& frmBalloon::lblTitle() const
{
    return *d->lblTitle;
}
Label& frmBalloon::lblText() const
{
    return *d->lblText;
}
Image& frmBalloon::imgIconXP(int index) const
{
    // at() throws std::out_of_range for an index outside 0 to 2; a negative index becomes a huge
    // unsigned one and throws too.
    return *d->imgIconXP.at(size_t(index));
}
Image& frmBalloon::imgX() const
{
    return *d->imgX;
}
Image& frmBalloon::imgX_Up() const
{
    return *d->imgX_Up;
}
Image& frmBalloon::imgX_Dn() const
{
    return *d->imgX_Dn;
}
Label& frmBalloon::lblX() const
{
    return *d->lblX;
}
QWidget& frmBalloon::shpBorder() const
{
    return *d->shpBorder;
}
BigTimer& frmBalloon::tmrAutoClose() const
{
    return *d->tmrAutoClose;
}

bool frmBalloon::DoesTahomaExist()
{
    return QFontDatabase::hasFamily(QStringLiteral("Tahoma"));
}

// Joins four 14-point corners into one closed outline of 56 points. Every second corner is walked
// backwards so that the path runs on clockwise. For w = 312 it goes from (0, 12) to (12, 0), then
// from (300, 0) to (312, 12), down the right side and back along the bottom. The corners need 12
// pixels each, so they stay apart from 24 pixels up.
QRegion frmBalloon::balloonShape(int w, int h)
{
    std::array<Point, 56> points;
    auto out = points.begin();
    for (auto p = kCorner.begin(); p != kCorner.end(); ++p)
        *out++ = *p;
    for (auto p = kCorner.rbegin(); p != kCorner.rend(); ++p)
        *out++ = { w - p->x, p->y };
    for (auto p = kCorner.begin(); p != kCorner.end(); ++p)
        *out++ = { w - p->x, h - p->y };
    for (auto p = kCorner.rbegin(); p != kCorner.rend(); ++p)
        *out++ = { p->x, h - p->y };
    QRegion shape;
    const HRGN region = gdi::CreatePolygonRgn(points.data(), int(points.size()), gdi::WINDING);
    // The shape is copied into the QRegion before the GDI region is deleted, so the caller has no
    // handle to release.
    gdi::regionOf(region, &shape);
    gdi::DeleteObject(region);
    return shape;
}

void frmBalloon::SetBalloon(const QString& Caption, const QString& BodyText, float X, float Y,
    int32_t WhichIcon, bool ShowClose, int32_t AutoCloseAfterSecs, float BalloonHeight, float BalloonWidth,
    const QString& FontName, std::optional<float> FontSize)
{
    d->lblTitle->Caption(Caption);
    d->lblText->Caption(BodyText);
    Top(Y);
    Left(X);

    // Any value outside 1 to 3 means no icon, and the title moves left into its place. This comes
    // before Form_Resize, which derives the title's width from its left edge.
    if (WhichIcon >= 1 && WhichIcon <= 3) {
        d->imgDisplayIcon->Picture(d->imgIconXP[size_t(WhichIcon - 1)]->Picture());
        d->imgDisplayIcon->Visible(true);
    } else {
        d->imgDisplayIcon->Visible(false);
        d->lblTitle->Left(IconLeft);
    }

    d->imgX->Visible(ShowClose);
    d->lblX->Visible(ShowClose);

    // With 0 the timer stays off and the balloon waits for a click or a call of HideBalloon.
    d->tmrAutoClose->Interval(AutoCloseAfterSecs);
    d->tmrAutoClose->Enabled(AutoCloseAfterSecs != 0);

    Width(BalloonWidth);
    Height(BalloonHeight);
    // Called directly because Qt holds back resize events for a hidden window, while the layout
    // and the mask must already fit the size just set.
    Form_Resize();

    // A balloon placed near a screen's edge is moved back inside that screen's free area.
    const QPoint place(Screen::pixelsX(X), Screen::pixelsY(Y));
    // No screen holds a place outside the desktop; the primary screen is used then. With no screen
    // at all the balloon keeps the position set above.
    QScreen* screen = QGuiApplication::screenAt(place);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect free = screen->availableGeometry();
        // QRect::right() is the last pixel inside, hence the + 1. On a free area of 0 to 1919, a
        // balloon 312 wide asked for at 1800 moves to 1608. The max keeps the upper bound from
        // falling below the lower, which std::clamp does not allow; a balloon wider than the area
        // starts at its left edge.
        const int left
            = std::clamp(place.x(), free.left(), std::max(free.left(), free.right() + 1 - width()));
        const int top = std::clamp(place.y(), free.top(), std::max(free.top(), free.bottom() + 1 - height()));
        move(left, top);
    }

    QString name = FontName;
    if (name == TahomaIfExists)
        name = DoesTahomaExist() ? QStringLiteral("Tahoma") : QStringLiteral("MS Sans Serif");
    // The name is set on a clone, so that other holders of the current font object do not change
    // with it.
    auto formFont = Font() ? Font()->clone() : std::make_shared<StdFont>();
    formFont->Name(name);
    Font(formFont);
    // Cloning each label's own font keeps what is not set here, such as the title's bold. A
    // missing, zero or negative size leaves the label's size alone.
    for (Label* label : { d->lblText, d->lblTitle }) {
        auto font = label->Font() ? label->Font()->clone() : std::make_shared<StdFont>();
        font->Name(name);
        if (FontSize && *FontSize > 0)
            font->Size(*FontSize);
        label->Font(font);
    }
}

void frmBalloon::HideBalloon()
{
    // An unload that is refused leaves the balloon open and alive. A form that is not loaded skips
    // that question and is simply released.
    if (isLoaded() && !Unload())
        return;
    hide();
    // Deletion is deferred because this runs inside signals of the form's own children, such as a
    // label's click or the timer, which must outlive the call.
    deleteLater();
}

// Lays the parts out in pixels and converts back to twips. At 15 twips a pixel, a 312 by 108
// balloon gives the text, placed at 120 and 480 twips, 312 - 16 = 296 pixels of width and 108 - 32
// - 10 = 66 of height. The max with 0 keeps a very small balloon from producing negative sizes.
void frmBalloon::Form_Resize()
{
    const int W = width(), H = height();
    const auto px = [](float twips) { return float(Screen::pixelsX(twips)); };
    const auto tw = [](float pixels) { return Screen::twipsX(pixels); };
    d->lblText->Height(std::max(0.0f, tw(float(H) - px(d->lblText->Top()) - 10)));
    d->lblText->Width(std::max(0.0f, tw(float(W) - 2 * px(d->lblText->Left()))));
    d->lblTitle->Width(std::max(0.0f, tw(float(W) - 2 * px(d->lblTitle->Left()))));
    // One and a half widths from the right edge leaves half a width free. For a 312-pixel balloon
    // the 16-pixel face starts at 288 and the 14-pixel cross at 290, and both end at 304.
    d->lblX->Left(tw(float(W) - 1.5f * px(d->lblX->Width()) - 1));
    d->imgX->Left(tw(float(W) - 1.5f * px(d->imgX->Width())));
    // The mask is in fixed pixels and does not follow the window, so it is rebuilt for the new
    // size.
    setMask(balloonShape(W, H));
    d->shpBorder->setGeometry(0, 0, W, H);
}

void frmBalloon::mouseReleaseEvent(QMouseEvent* event)
{
    Form::mouseReleaseEvent(event);
    // A press that is dragged off the balloon before release does not close it.
    if (rect().contains(event->position().toPoint()))
        ErrorReport::guard([this] { HideBalloon(); });
}

// Only swaps the button's face on a left press or release. The event is still passed on, so the
// Click that closes the balloon is not swallowed here.
bool frmBalloon::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == d->imgX || watched == d->lblX)
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const bool down = event->type() == QEvent::MouseButtonPress;
        d->imgX->Picture((down ? d->imgX_Dn : d->imgX_Up)->Picture());
    }
    return Form::eventFilter(watched, event);
}

} // namespace KestControls
