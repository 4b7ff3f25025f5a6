// SPDX-License-Identifier: MIT
#include "dialogs/balloon/Balloon.h"

#include "dialogs/balloon/frmBalloon_p.h"
#include "foundation/host/children/Image.h"
#include "foundation/host/contract/AmbientProperties.h"
#include "foundation/host/contract/ControlSurface.h"
#include "foundation/host/contract/Screen.h"
#include "foundation/host/contract/StdFont.h"
#include "foundation/host/contract/StdPicture.h"
#include "foundation/host/persistence/PropertyBag.h"

#include <QPainter>
#include <QPointer>
#include <cmath>

namespace KestControls {

namespace {

// Keeps a balloon's settings as properties of a small fixed-size control and opens a frmBalloon
// from them. Each Show creates a new form from the values held at that moment; the setters only
// store a value and announce it, so they do not touch an open balloon. d->current follows the
// newest form, and Hide and the termination step act on that one alone. The settings are filled by
// UserControl_InitProperties or UserControl_ReadProperties and saved by
// UserControl_WriteProperties.
const QString kCaption = QStringLiteral("Caption");
// These names serve both as PropertyChanged arguments and as keys in the property bag. If one is
// changed, values saved under the old key are no longer found.
const QString kBodyText = QStringLiteral("BodyText");
const QString kShowClose = QStringLiteral("ShowClose");
const QString kAutoClose = QStringLiteral("AutoCloseAfterSecs");
const QString kWidth = QStringLiteral("BalloonWidth");
const QString kHeight = QStringLiteral("BalloonHeight");
const QString kWhichIcon = QStringLiteral("WhichIcon");
const QString kFont = QStringLiteral("Font");

// The designer's picture: a small tooltip-coloured balloon with two lines of text.
std::shared_ptr<StdPicture> balloonPicture()
{
    QImage image(16, 16, QImage::Format_ARGB32);
    // A new QImage has undefined contents, so it must be cleared before drawing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Without a pen, drawRect fills exactly the given width and height; an outline would add a
    // pixel to each.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRect(1, 1, 14, 10);
    painter.drawRect(3, 11, 3, 3);
    // The pale 12 by 8 body lies one pixel inside the black 14 by 10 one, which leaves a one-pixel
    // border. The 1 by 2 strip below cuts through that border at row 10 and joins the body to its
    // pointer.
    painter.setBrush(QColor(255, 255, 225));
    painter.drawRect(2, 2, 12, 8);
    painter.drawRect(4, 10, 1, 2);
    painter.setBrush(QColor(64, 64, 64));
    painter.drawRect(4, 4, 8, 1);
    painter.drawRect(4, 7, 6, 1);
    // Painting has to end before the image is handed on.
    painter.end();
    return StdPicture::fromImage(image, StdPicture::PictureType::Icon);
}

} // namespace

class Balloon::Private {
public:
    explicit Private(Balloon* control)
        : imgControl(new Image(control))
    {
        imgControl->setObjectName(QStringLiteral("imgControl"));
        imgControl->Stretch(true);
        imgControl->Picture(balloonPicture());
        imgControl->Move(0, 0, FixedSize, FixedSize);
    }

    Image* const imgControl;
    // Becomes null by itself when the form is deleted, so it can be tested before each use.
    QPointer<frmBalloon> current;
    QString caption;
    QString bodyText;
    bool showClose = true;
    int32_t autoCloseAfterSecs = 0;
    int32_t balloonWidth = DefaultWidth;
    int32_t balloonHeight = DefaultHeight;
    BalloonIcon whichIcon = BalloonIcon::NONE;
    // Null before the properties are set up and after termination; Show copes with that.
    std::shared_ptr<StdFont> font;
};

Balloon::Balloon(QWidget* parent, Creation how)
    : UserControl(parent)
    , d(std::make_unique<Private>(this))
{
    setInvisibleAtRunTime();
    setCanGetFocus(false);
    initialize(how);
}

Balloon::~Balloon()
{
    // Called while the Balloon part still exists: in the base class's destructor, d and this
    // class's overrides would already be gone.
    terminate();
}

Image& Balloon::imgControl() const
{
    return *d->imgControl;
}

frmBalloon* Balloon::currentBalloon() const
{
    return d->current.data();
}

// ---- Methods ------------------------------------------------------------------------------------

void Balloon::Show(int16_t Modal)
{
    // The balloon belongs to the control's form, so it outlives the control itself.
    QWidget* owner = window() == this ? nullptr : window();
    // Only the value 1 makes the balloon modal; any other value opens it modeless. The owner is
    // null when the control is itself the top-level window, and the form then has no parent.
    auto* balloon = new frmBalloon(owner, Modal == 1);
    // Set before the form is shown, so Hide can reach a modal balloon while it is open. An earlier
    // balloon is not closed, only no longer followed.
    d->current = balloon;
    const QPoint corner = mapToGlobal(QPoint(0, 0));
    // The control's top left corner on the screen, turned from pixels into twips: at 15 twips per
    // pixel, x = 200 becomes 3000.
    const float x = std::nearbyint(float(corner.x()) * Screen::TwipsPerPixelX());
    const float y = std::nearbyint(float(corner.y()) * Screen::TwipsPerPixelY());
    const QString fontName = d->font ? d->font->Name() : frmBalloon::TahomaIfExists;
    // Without a font, the fallback name is passed with no size, leaving the size to frmBalloon.
    const std::optional<float> fontSize = d->font ? std::optional(d->font->Size()) : std::nullopt;
    // The height comes before the width here. Both are floats, so swapping them would compile
    // unnoticed.
    balloon->SetBalloon(d->caption, d->bodyText, x, y, int32_t(d->whichIcon), d->showClose,
        d->autoCloseAfterSecs, float(d->balloonHeight), float(d->balloonWidth), fontName, fontSize);
    // The form can be deleted while Show runs, so the raw pointer may not be used afterwards. A
    // local guard is used rather than d->current, because another Show may replace that one, or
    // this control may itself be gone, by the time a modal balloon returns.
    const QPointer<frmBalloon> alive(balloon);
    balloon->Show(Modal == 1 ? Form::vbModal : Form::vbModeless);
    // A modal balloon that closed without being unloaded (hidden from outside) is released
    // here; nobody can show it again.
    if (Modal == 1 && alive && !alive->isVisible())
        alive->HideBalloon();
}

// The form is hidden but not released, and d->current still points to it. With no balloon, nothing
// happens.
void Balloon::Hide()
{
    if (d->current)
        d->current->Hide();
}

// ---- Properties ---------------------------------------------------------------------------------

QString Balloon::Caption() const
{
    return d->caption;
}
// Like every setter below, it stores the value before emitting, so a handler that reads the
// property sees the new one. The signal is sent even when the value is unchanged, and no range is
// checked.
void Balloon::Caption(const QString& caption)
{
    d->caption = caption;
    emit PropertyChanged(kCaption);
}

QString Balloon::BodyText() const
{
    return d->bodyText;
}
void Balloon::BodyText(const QString& text)
{
    d->bodyText = text;
    emit PropertyChanged(kBodyText);
}

bool Balloon::ShowClose() const
{
    return d->showClose;
}
void Balloon::ShowClose(bool showClose)
{
    d->showClose = showClose;
    emit PropertyChanged(kShowClose);
}

int32_t Balloon::AutoCloseAfterSecs() const
{
    return d->autoCloseAfterSecs;
}
void Balloon::AutoCloseAfterSecs(int32_t seconds)
{
    d->autoCloseAfterSecs = seconds;
    emit PropertyChanged(kAutoClose);
}

int32_t Balloon::BalloonWidth() const
{
    return d->balloonWidth;
}
void Balloon::BalloonWidth(int32_t twips)
{
    d->balloonWidth = twips;
    emit PropertyChanged(kWidth);
}

int32_t Balloon::BalloonHeight() const
{
    return d->balloonHeight;
}
void Balloon::BalloonHeight(int32_t twips)
{
    d->balloonHeight = twips;
    emit PropertyChanged(kHeight);
}

BalloonIcon Balloon::WhichIcon() const
{
    return d->whichIcon;
}
void Balloon::WhichIcon(BalloonIcon icon)
{
    d->whichIcon = icon;
    emit PropertyChanged(kWhichIcon);
}

std::shared_ptr<StdFont> Balloon::Font() const
{
    return d->font;
}
// Shares the caller's font object rather than copying it, so later changes to that object show in
// the next balloon. Null is accepted.
void Balloon::Font(const std::shared_ptr<StdFont>& font)
{
    d->font = font;
    emit PropertyChanged(kFont);
}

// ---- Lifecycle ----------------------------------------------------------------------------------

void Balloon::UserControl_InitProperties()
{
    // These starting values must agree with the defaults used in UserControl_ReadProperties and
    // UserControl_WriteProperties.
    d->caption.clear();
    d->bodyText.clear();
    d->showClose = true;
    d->autoCloseAfterSecs = 0;
    d->balloonWidth = DefaultWidth;
    d->balloonHeight = DefaultHeight;
    d->whichIcon = BalloonIcon::NONE;
    d->font = Ambient().Font();
}

void Balloon::UserControl_ReadProperties(PropertyBag& bag)
{
    d->caption = bag.ReadProperty(kCaption, QString());
    d->bodyText = bag.ReadProperty(kBodyText, QString());
    d->showClose = bag.ReadProperty(kShowClose, true);
    d->autoCloseAfterSecs = bag.ReadProperty(kAutoClose, int32_t(0));
    d->balloonWidth = bag.ReadProperty(kWidth, DefaultWidth);
    d->balloonHeight = bag.ReadProperty(kHeight, DefaultHeight);
    // The icon is stored as its number, so renumbering BalloonIcon would change the meaning of
    // saved values.
    d->whichIcon = BalloonIcon(bag.ReadProperty(kWhichIcon, int32_t(0)));
    // A control saved without a font takes its container's ambient font.
    d->font = bag.ReadProperty(kFont, Ambient().Font());
}

void Balloon::UserControl_WriteProperties(PropertyBag& bag)
{
    // The last argument is the default and must equal the one used for reading; a bag that leaves
    // out default values would otherwise load something else.
    bag.WriteProperty(kCaption, d->caption, QString());
    bag.WriteProperty(kBodyText, d->bodyText, QString());
    bag.WriteProperty(kShowClose, d->showClose, true);
    bag.WriteProperty(kAutoClose, d->autoCloseAfterSecs, int32_t(0));
    bag.WriteProperty(kWidth, d->balloonWidth, DefaultWidth);
    bag.WriteProperty(kHeight, d->balloonHeight, DefaultHeight);
    bag.WriteProperty(kWhichIcon, int32_t(d->whichIcon), int32_t(0));
    bag.WriteProperty(kFont, d->font, Ambient().Font());
}

void Balloon::UserControl_Resize()
{
    // Whatever size is asked for, the control goes back to FixedSize in both directions and the
    // picture fills it.
    Surface().Width(FixedSize);
    Surface().Height(FixedSize);
    d->imgControl->Move(0, 0, FixedSize, FixedSize);
}

void Balloon::UserControl_Terminate()
{
    // An open balloon stays open on its own; one hidden by Hide could never be seen again.
    if (d->current && !d->current->isVisible())
        d->current->HideBalloon();
    // Drops only the reference; a visible balloon is not closed by this.
    d->current.clear();
    d->font.reset();
}

} // namespace KestControls
