// SPDX-License-Identifier: MIT
#include "input/bigscroll/BigScrollBar.h"

#include "foundation/commoncontrols/Slider.h"
#include "foundation/host/children/CommandButton.h"
#include "foundation/host/children/PictureBox.h"
#include "foundation/host/children/TimerControl.h"
#include "foundation/host/contract/ControlSurface.h"
#include "foundation/host/contract/ErrorReport.h"
#include "foundation/host/contract/StdPicture.h"
#include "foundation/host/persistence/PropertyBag.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPushButton>

namespace KestControls {

namespace {

// A small solid triangle pointing towards the step's direction.
QIcon arrow(Qt::ArrowType direction)
{
    QImage image(7, 7, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int i = 0; i < 4; ++i)
        for (int j = i; j < 7 - i; ++j) {
            const int row = 1 + i; // rows 1..4 for an upward arrow's tip to base, reversed below
            switch (direction) {
            case Qt::UpArrow:
                image.setPixel(j, 4 - i + 1, qRgb(0, 0, 0));
                break;
            case Qt::DownArrow:
                image.setPixel(j, row, qRgb(0, 0, 0));
                break;
            case Qt::LeftArrow:
                image.setPixel(4 - i + 1, j, qRgb(0, 0, 0));
                break;
            default:
                image.setPixel(row, j, qRgb(0, 0, 0));
                break;
            }
        }
    return QIcon(QPixmap::fromImage(image));
}

} // namespace

class BigScrollBar::Private {
public:
    Private(BigScrollBar* control, Qt::Orientation orientation)
        : q(control)
        , horizontal(orientation == Qt::Horizontal)
        , slider(new KestControls::Slider(orientation, control))
        , picTrim(new PictureBox(control))
        , cmdDown(new CommandButton(control))
        , cmdUp(new CommandButton(control))
        , repeat(new TimerControl(control))
    {
        slider->setObjectName(QStringLiteral("Slider"));
        picTrim->setObjectName(QStringLiteral("picTrim"));
        picTrim->BorderStyle(0);
        picTrim->Move(0, 0, horizontal ? 0 : 20, horizontal ? 20 : 0);
        cmdDown->setObjectName(QStringLiteral("cmdDown"));
        cmdUp->setObjectName(QStringLiteral("cmdUp"));
        cmdDown->pushButton()->setIcon(arrow(horizontal ? Qt::LeftArrow : Qt::UpArrow));
        cmdUp->pushButton()->setIcon(arrow(horizontal ? Qt::RightArrow : Qt::DownArrow));
        for (CommandButton* button : { cmdDown, cmdUp }) {
            button->Move(0, 0, Thickness, Thickness);
            // The slider keeps the focus while its arrows are used, as a scroll bar's does.
            button->setFocusPolicy(Qt::NoFocus);
            button->pushButton()->setFocusPolicy(Qt::NoFocus);
        }
        repeat->setObjectName(QStringLiteral("tmrRepeat"));
        repeat->Enabled(false);

        QObject::connect(slider, &Slider::Change, q, [this] { emit q->Change(); });
        QObject::connect(slider, &Slider::Scroll, q, [this] { emit q->Scroll(); });
        const auto hold = [this](CommandButton* button, bool up) {
            QObject::connect(button->pushButton(), &QPushButton::pressed, q, [this, up] {
                ErrorReport::guard([this, up] {
                    repeatUp = up;
                    step(up);
                    repeat->Interval(RepeatDelay);
                    repeat->Enabled(true);
                });
            });
            QObject::connect(
                button->pushButton(), &QPushButton::released, q, [this] { repeat->Enabled(false); });
        };
        hold(cmdDown, false);
        hold(cmdUp, true);
        QObject::connect(repeat, &TimerControl::Timer, q, [this] {
            if (repeat->Interval() != RepeatInterval)
                repeat->Interval(RepeatInterval);
            step(repeatUp);
        });
    }

    // One SmallChange; the slider limits it to Min..Max (so a step at an end leaves the value).
    void step(bool up)
    {
        if (up)
            slider->Increment();
        else
            slider->Decrement();
        emit q->Change();
    }

    void notify(const char* key) { emit q->PropertyChanged(QLatin1String(key)); }

    void layout()
    {
        if (inLayout)
            return;
        inLayout = true;
        ControlSurface& surface = q->Surface();
        if (horizontal) {
            if (surface.Height() != Thickness)
                surface.Height(Thickness);
            const float w = surface.Width();
            skipOnError([&] { cmdUp->Move(w - cmdDown->Width(), 0); });
            skipOnError([&] { cmdDown->Move(0, 0); });
            skipOnError([&] { slider->Move(150, -200, w - 300, 480); });
            skipOnError([&] { picTrim->Move(240, 0, w, 20); });
        } else {
            if (surface.Width() != Thickness)
                surface.Width(Thickness);
            const float h = surface.Height();
            skipOnError([&] { cmdUp->Move(0, h - cmdDown->Height()); });
            skipOnError([&] { cmdDown->Move(0, 0); });
            skipOnError([&] { slider->Move(-200, 150, 480, h - 300); });
            skipOnError([&] { picTrim->Move(240, 0, std::nullopt, h); });
        }
        inLayout = false;
    }

    BigScrollBar* const q;
    const bool horizontal;
    KestControls::Slider* const slider;
    PictureBox* const picTrim;
    CommandButton* const cmdDown;
    CommandButton* const cmdUp;
    TimerControl* const repeat;
    bool repeatUp = false;
    bool inLayout = false;
};

BigScrollBar::BigScrollBar(Qt::Orientation orientation, QWidget* parent)
    : UserControl(parent)
    , d(std::make_unique<Private>(this, orientation))
{
    setFocusPolicy(Qt::NoFocus);
    setFocusProxy(d->slider);
}

BigScrollBar::~BigScrollBar() = default;

HWND BigScrollBar::hwnd() const
{
    return Surface().hWnd();
}

int32_t BigScrollBar::Value() const
{
    return d->slider->Value();
}
void BigScrollBar::Value(int32_t value)
{
    d->slider->Value(value);
    d->notify("Value");
}
int32_t BigScrollBar::LargeChange() const
{
    return d->slider->LargeChange();
}
void BigScrollBar::LargeChange(int32_t step)
{
    d->slider->LargeChange(step);
    d->notify("LargeChange");
}
int32_t BigScrollBar::SmallChange() const
{
    return d->slider->SmallChange();
}
void BigScrollBar::SmallChange(int32_t step)
{
    d->slider->SmallChange(step);
    d->notify("SmallChange");
}
int32_t BigScrollBar::Max() const
{
    return d->slider->Max();
}
void BigScrollBar::Max(int32_t value)
{
    d->slider->Max(value);
    d->notify("Max");
}
int32_t BigScrollBar::Min() const
{
    return d->slider->Min();
}
void BigScrollBar::Min(int32_t value)
{
    d->slider->Min(value);
    d->notify("Min");
}
std::shared_ptr<StdPicture> BigScrollBar::MouseIcon() const
{
    return Surface().MouseIcon();
}
void BigScrollBar::MouseIcon(const std::shared_ptr<StdPicture>& icon)
{
    Surface().MouseIcon(icon);
    d->notify("MouseIcon");
}
int16_t BigScrollBar::MousePointer() const
{
    return Surface().MousePointer();
}
void BigScrollBar::MousePointer(int16_t pointer)
{
    Surface().MousePointer(pointer);
    d->notify("MousePointer");
}
bool BigScrollBar::Enabled() const
{
    return Surface().Enabled();
}
void BigScrollBar::Enabled(bool enabled)
{
    Surface().Enabled(enabled);
    d->notify("Enabled");
}

CommandButton& BigScrollBar::cmdDown() const
{
    return *d->cmdDown;
}
CommandButton& BigScrollBar::cmdUp() const
{
    return *d->cmdUp;
}
KestControls::Slider& BigScrollBar::Slider() const
{
    return *d->slider;
}
PictureBox& BigScrollBar::picTrim() const
{
    return *d->picTrim;
}

void BigScrollBar::UserControl_ReadProperties(PropertyBag& bag)
{
    // Value is stored first; it is handed over once the range it belongs to is in place, so a
    // saved value outside the new slider's 0..10 survives the reading.
    const int32_t value = bag.ReadProperty(QStringLiteral("Value"), int32_t(0));
    d->slider->LargeChange(bag.ReadProperty(QStringLiteral("LargeChange"), int32_t(5)));
    d->slider->SmallChange(bag.ReadProperty(QStringLiteral("SmallChange"), int32_t(1)));
    const int32_t max = bag.ReadProperty(QStringLiteral("Max"), int32_t(10));
    const int32_t min = bag.ReadProperty(QStringLiteral("Min"), int32_t(0));
    d->slider->setRange(min, max);
    d->slider->Value(value);
    MouseIcon(bag.ReadProperty(QStringLiteral("MouseIcon"), std::shared_ptr<StdPicture>()));
    Surface().MousePointer(bag.ReadProperty(QStringLiteral("MousePointer"), int16_t(0)));
    Surface().Enabled(bag.ReadProperty(QStringLiteral("Enabled"), true));
}

void BigScrollBar::UserControl_WriteProperties(PropertyBag& bag)
{
    bag.WriteProperty(QStringLiteral("Value"), Value(), int32_t(0));
    bag.WriteProperty(QStringLiteral("LargeChange"), LargeChange(), int32_t(5));
    bag.WriteProperty(QStringLiteral("SmallChange"), SmallChange(), int32_t(1));
    bag.WriteProperty(QStringLiteral("Max"), Max(), int32_t(10));
    bag.WriteProperty(QStringLiteral("Min"), Min(), int32_t(0));
    bag.WriteProperty(QStringLiteral("MouseIcon"), MouseIcon());
    bag.WriteProperty(QStringLiteral("MousePointer"), MousePointer(), int16_t(0));
    bag.WriteProperty(QStringLiteral("Enabled"), Enabled(), true);
}

void BigScrollBar::UserControl_Resize()
{
    d->layout();
}

} // namespace KestControls
