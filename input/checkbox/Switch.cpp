// SPDX-License-Identifier: MIT
#include "input/checkbox/Switch.h"

#include "foundation/host/children/Image.h"
#include "foundation/host/contract/ControlSurface.h"
#include "foundation/host/contract/StdPicture.h"
#include "foundation/host/persistence/PropertyBag.h"
#include "input/checkbox/SwitchPictures_p.h"

#include <QKeyEvent>

namespace KestControls {

namespace {

constexpr int16_t vbKeySpace = 32;

} // namespace

class Switch::Private {
public:
    explicit Private(Switch* control)
        : q(control)
    {
        img = store("img");
        img->Visible(true);
        // The switch itself takes the mouse, so the whole picture is one target with one cursor.
        img->setAttribute(Qt::WA_TransparentForMouseEvents);
        unlocked = store("imgEnabled");
        unlocked->Picture(SwitchPictures::picture(SwitchPictures::Kind::Unlocked));
        locked = store("imgLocked");
        locked->Picture(SwitchPictures::picture(SwitchPictures::Kind::Locked));
        disabled = store("imgDisabled");
        disabled->Picture(SwitchPictures::picture(SwitchPictures::Kind::Disabled));
        img->raise();
    }

    Image* store(const char* name)
    {
        auto* image = new Image(q);
        image->setObjectName(QLatin1String(name));
        image->Move(0, 0, Width, Height);
        image->Visible(false);
        return image;
    }

    // The stored picture for the state, with a dotted frame just inside its edge while the
    // switch has the focus.
    void show(Image* source)
    {
        shownSource = source;
        std::shared_ptr<StdPicture> picture = source->Picture();
        if (picture && q->hasFocus()) {
            QImage framed = picture->image().convertToFormat(QImage::Format_RGB32);
            const int w = framed.width(), h = framed.height();
            const QRgb ink = qRgb(0, 0, 0);
            for (int x = 0; x < w; x += 2) {
                framed.setPixel(x, 0, ink);
                framed.setPixel(x, h - 1, ink);
            }
            for (int y = 0; y < h; y += 2) {
                framed.setPixel(0, y, ink);
                framed.setPixel(w - 1, y, ink);
            }
            picture = StdPicture::fromImage(framed);
        }
        img->Picture(picture);
    }

    Switch* const q;
    Image* img = nullptr;
    Image *unlocked = nullptr, *locked = nullptr, *disabled = nullptr;
    Image* shownSource = nullptr;
    bool enabled = true;
    bool isLocked = false;
};

Switch::Switch(QWidget* parent, Creation how)
    : UserControl(parent)
    , d(std::make_unique<Private>(this))
{
    Surface().Width(Width);
    Surface().Height(Height);
    initialize(how);
}

Switch::~Switch()
{
    terminate();
}

bool Switch::Enabled() const
{
    return d->enabled;
}
void Switch::Enabled(bool enabled)
{
    d->enabled = enabled;
    emit PropertyChanged(QStringLiteral("Enabled"));
    // A disabled switch still answers a click, but like any disabled control it is no Tab stop
    // and shows no focus frame.
    setCanGetFocus(enabled);
    if (enabled) {
        setCursor(Qt::PointingHandCursor);
        d->show(d->isLocked ? d->locked : d->unlocked);
        d->img->ToolTipText(QStringLiteral("Toggle locked status"));
    } else {
        setCursor(Qt::ArrowCursor);
        d->show(d->disabled);
        d->img->ToolTipText(QStringLiteral("Locked"));
    }
    setToolTip(d->img->ToolTipText());
}

bool Switch::Locked() const
{
    return d->isLocked;
}
void Switch::Locked(bool locked)
{
    if (!d->enabled)
        return;
    d->isLocked = locked;
    emit PropertyChanged(QStringLiteral("Locked"));
    d->show(locked ? d->locked : d->unlocked);
    bool blnLocked = locked;
    emit StateChanged(blnLocked);
}

Image& Switch::img() const
{
    return *d->img;
}
Image& Switch::imgEnabled() const
{
    return *d->unlocked;
}
Image& Switch::imgLocked() const
{
    return *d->locked;
}
Image& Switch::imgDisabled() const
{
    return *d->disabled;
}

void Switch::UserControl_InitProperties()
{
    Locked(false);
    Enabled(true);
}

void Switch::UserControl_ReadProperties(PropertyBag& bag)
{
    Enabled(bag.ReadProperty(QStringLiteral("Enabled"), true));
    const bool locked = bag.ReadProperty(QStringLiteral("Locked"), false);
    if (d->enabled) {
        Locked(locked);
    } else {
        // The setter ignores a disabled switch; the saved state is still the switch's state, so
        // that it is there (and saved again) once the switch is enabled.
        d->isLocked = locked;
    }
}

void Switch::UserControl_WriteProperties(PropertyBag& bag)
{
    bag.WriteProperty(QStringLiteral("Locked"), d->isLocked, false);
    bag.WriteProperty(QStringLiteral("Enabled"), d->enabled, true);
}

void Switch::UserControl_Resize()
{
    if (Surface().Width() != Width)
        Surface().Width(Width);
    if (Surface().Height() != Height)
        Surface().Height(Height);
}

void Switch::UserControl_MouseDown(int16_t, int16_t, float, float)
{
    Locked(!d->isLocked);
}

void Switch::UserControl_Click()
{
    emit Click();
}

// Space acts as a click: it toggles (while enabled) and raises Click.
void Switch::UserControl_KeyDown(int16_t& keyCode, int16_t shift)
{
    if (keyCode != vbKeySpace || shift != 0)
        return;
    Locked(!d->isLocked);
    emit Click();
}

void Switch::UserControl_GotFocus()
{
    if (d->shownSource)
        d->show(d->shownSource);
}
void Switch::UserControl_LostFocus()
{
    if (d->shownSource)
        d->show(d->shownSource);
}

// A held Space toggles once.
void Switch::keyPressEvent(QKeyEvent* event)
{
    if (event->isAutoRepeat() && event->key() == Qt::Key_Space) {
        event->accept();
        return;
    }
    UserControl::keyPressEvent(event);
}

} // namespace KestControls
