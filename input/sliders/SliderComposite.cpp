// SPDX-License-Identifier: MIT
#include "input/sliders/SliderComposite.h"

#include "foundation/core/KestError.h"
#include "foundation/host/contract/ControlSurface.h"
#include "foundation/host/contract/ExtenderObject.h"
#include "foundation/host/persistence/PropertyBag.h"
#include "input/sliders/Button.h"
#include "input/sliders/HorSlider.h"
#include "input/sliders/VerSlider.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace KestControls {

namespace {

// Joins a slider and two step buttons into one control and translates between the host's number
// types and the slider's 32-bit integers. A setter for Min, Max or Value converts its input, hands
// it to the slider and then announces the property; a failed conversion is raised as an error
// before the slider is touched. Button clicks step the slider, whose Changed signal is passed on
// to the outside. Private holds the shared state and the layout, which runs again after a change
// of size, border or buttons.
constexpr int32_t kOverflow = 6, kTypeMismatch = 13;
constexpr float kParked = -500;
constexpr int64_t kCurrencyScale = 10000;

int32_t checkedWhole(double value)
{
    const double whole = std::nearbyint(value);
    if (!std::isfinite(whole) || whole < double(std::numeric_limits<int32_t>::min())
        || whole > double(std::numeric_limits<int32_t>::max()))
        throw KestError(kOverflow);
    return int32_t(whole);
}

} // namespace

class SliderComposite::Private {
public:
    // Runs inside SliderComposite's initialiser list, so control->d is not set yet; nothing in
    // here may call a composite method that goes through d.
    Private(SliderComposite* control, Axis axis)
        : q(control)
        , axis(axis)
        , cmdDown(new Button(control))
        , cmdUp(new Button(control))
    {
        if (axis == Axis::Horizontal)
            slider = new HorSlider(control);
        else
            slider = new VerSlider(control);
        slider->setObjectName(QStringLiteral("Slider"));
        cmdDown->setObjectName(QStringLiteral("cmdDown"));
        cmdUp->setObjectName(QStringLiteral("cmdUp"));
        cmdUp->Symbol(SymbolType::Plus);

        QObject::connect(slider, &SliderControl::Changed, q, [this](int32_t& value) {
            // The copy keeps listeners of the composite from writing into the slider's own
            // argument.
            int32_t passed = value;
            emit q->Changed(passed);
        });
        // Only a horizontal composite passes on the slider's Click; a vertical one emits Click
        // just for clicks on its own surface.
        if (axis == Axis::Horizontal)
            QObject::connect(slider, &SliderControl::Click, q, [this] { emit q->Click(); });
        // The buttons take no focus: a click on one gives it to the slider it steps, so the
        // keys go on from there.
        QObject::connect(cmdDown, &Button::Click, q, [this] {
            slider->setFocus(Qt::MouseFocusReason);
            // The step comes before the signal, so a MinusClicked listener already reads the new
            // Value. A locked slider ignores the step, yet the signal still goes out.
            slider->Decrement();
            emit q->MinusClicked();
        });
        QObject::connect(cmdUp, &Button::Click, q, [this] {
            slider->setFocus(Qt::MouseFocusReason);
            slider->Increment();
            emit q->PlusClicked();
        });
    }

    void notify(const char* key) { emit q->PropertyChanged(QLatin1String(key)); }

    // Fits the control's cross size to the slider's and shares the length between slider and
    // buttons. Changing the surface size can bring UserControl_Resize back here; inLayout ends
    // that second pass at once.
    void layout()
    {
        if (inLayout)
            return;
        inLayout = true;
        ControlSurface& surface = q->Surface();
        const ControlSurface& inner = slider->Surface();
        if (axis == Axis::Horizontal) {
            // The border takes up the difference between outer and inner height. With a slider 300
            // high and a frame of 60 the control becomes 360 high.
            const float frame = surface.Height() - surface.ScaleHeight();
            if (surface.Height() != inner.Height() + frame)
                surface.Height(inner.Height() + frame);
            const float w = surface.ScaleWidth();
            if (buttons) {
                cmdDown->Extender().Move(0, 0);
                cmdUp->Extender().Move(w - cmdUp->Surface().Width(), 0);
                // The slider gets what the buttons leave, but not less than zero: with w = 400 and
                // two buttons of 255 the difference is -110 and the width passed is 0.
                slider->Extender().Move(cmdDown->Surface().Width(), 0,
                    std::max(0.0f, w - cmdDown->Surface().Width() - cmdUp->Surface().Width()));
            } else {
                cmdDown->Extender().Move(kParked, 0);
                cmdUp->Extender().Move(kParked, 0);
                slider->Extender().Move(0, 0, w);
            }
        } else {
            // Same steps with the axes swapped: the width follows the slider, and cmdDown sits at
            // the top, where the slider's Min is.
            const float frame = surface.Width() - surface.ScaleWidth();
            if (surface.Width() != inner.Width() + frame)
                surface.Width(inner.Width() + frame);
            const float h = surface.ScaleHeight();
            if (buttons) {
                cmdDown->Extender().Move(0, 0);
                cmdUp->Extender().Move(0, h - cmdUp->Surface().Height());
                slider->Extender().Move(0, cmdDown->Surface().Height(), Button::Size,
                    std::max(0.0f, h - cmdDown->Surface().Height() - cmdUp->Surface().Height()));
            } else {
                cmdDown->Extender().Move(kParked, 0);
                cmdUp->Extender().Move(kParked, 0);
                slider->Extender().Move(0, 0, Button::Size, h);
            }
        }
        inLayout = false;
    }

    void applyButtons()
    {
        cmdDown->setVisible(buttons);
        cmdUp->setVisible(buttons);
        layout();
    }

    SliderComposite* const q;
    const Axis axis;
    Button* const cmdDown;
    Button* const cmdUp;
    SliderControl* slider = nullptr;
    bool enabled = true;
    bool buttons = false;
    bool inLayout = false;
};

SliderComposite::SliderComposite(Axis axis, QWidget* parent)
    : UserControl(parent)
    , d(std::make_unique<Private>(this, axis))
{
    // The slider is the one that takes and shows the focus.
    setFocusPolicy(Qt::NoFocus);
    setFocusProxy(d->slider);
}

SliderComposite::~SliderComposite() = default;

int32_t SliderComposite::wholeNumberOf(const QVariant& value)
{
    switch (value.typeId()) {
    // An empty variant counts as 0, a Boolean as -1 for true and 0 for false.
    case QMetaType::UnknownType:
        return 0;
    case QMetaType::Bool:
        return value.toBool() ? -1 : 0;
    case QMetaType::QString: {
        bool ok = false;
        const double number = value.toString().trimmed().toDouble(&ok);
        if (!ok)
            throw KestError(kTypeMismatch);
        return checkedWhole(number);
    }
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::UInt: {
        bool ok = false;
        const qlonglong whole = value.toLongLong(&ok);
        if (!ok || whole < std::numeric_limits<int32_t>::min() || whole > std::numeric_limits<int32_t>::max())
            throw KestError(kOverflow);
        return int32_t(whole);
    }
    default: {
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (!ok)
            throw KestError(kTypeMismatch);
        return checkedWhole(number);
    }
    }
}

int32_t SliderComposite::wholeNumberOfCurrency(int64_t currency)
{
    // Division truncates toward zero and leaves the remainder with the sign of the amount. 25000
    // gives 2 and 5000, a half over an even number, and stays 2; 35000 gives 3 and 5000 and goes
    // to 4; -35000 gives -3 and -5000 and goes to -4.
    int64_t whole = currency / kCurrencyScale;
    const int64_t rest = currency % kCurrencyScale; // same sign as currency
    if (rest > kCurrencyScale / 2 || (rest == kCurrencyScale / 2 && (whole & 1)))
        ++whole;
    else if (rest < -kCurrencyScale / 2 || (rest == -kCurrencyScale / 2 && (whole & 1)))
        --whole;
    if (whole < std::numeric_limits<int32_t>::min() || whole > std::numeric_limits<int32_t>::max())
        throw KestError(kOverflow);
    return int32_t(whole);
}

bool SliderComposite::Enabled() const
{
    return d->enabled;
}
void SliderComposite::Enabled(bool enabled)
{
    d->enabled = enabled;
    Surface().Enabled(enabled);
    d->notify("Enabled");
    d->slider->Enabled(enabled);
    d->cmdUp->Enabled(enabled);
    d->cmdDown->Enabled(enabled);
}

int64_t SliderComposite::Min() const
{
    return int64_t(d->slider->Min()) * kCurrencyScale;
}
// If the conversion throws, Min keeps its old value and no change is announced.
void SliderComposite::Min(int64_t value)
{
    try {
        d->slider->Min(wholeNumberOfCurrency(value));
    } catch (const KestError& error) {
        raiseError(error);
        return;
    }
    d->notify("Min");
}

int64_t SliderComposite::Max() const
{
    return int64_t(d->slider->Max()) * kCurrencyScale;
}
void SliderComposite::Max(int64_t value)
{
    try {
        // The slider lifts a Max at or below Min to Min + 1: with Min 10, setting 50000 (5) reads
        // back as 110000 (11).
        d->slider->Max(wholeNumberOfCurrency(value));
    } catch (const KestError& error) {
        raiseError(error);
        return;
    }
    d->notify("Max");
}

QVariant SliderComposite::Value() const
{
    return QVariant::fromValue(int32_t(d->slider->Value()));
}
void SliderComposite::Value(const QVariant& value)
{
    try {
        // A number outside Min to Max raises no error; the slider limits it, so 150 in 0 to 100
        // becomes 100.
        d->slider->Value(wholeNumberOf(value));
    } catch (const KestError& error) {
        raiseError(error);
        return;
    }
    d->notify("Value");
}

OLE_COLOR SliderComposite::BackColor() const
{
    return d->slider->BackColor();
}
void SliderComposite::BackColor(OLE_COLOR color)
{
    d->slider->BackColor(color);
    Surface().BackColor(d->slider->BackColor());
    d->notify("BackColor");
}

int16_t SliderComposite::Ticks() const
{
    return d->slider->Ticks();
}
void SliderComposite::Ticks(int16_t ticks)
{
    d->slider->Ticks(ticks);
    d->notify("Ticks");
}

bool SliderComposite::Buttons() const
{
    return d->buttons;
}
void SliderComposite::Buttons(bool shown)
{
    d->buttons = shown;
    d->applyButtons();
    d->notify("Buttons");
}

bool SliderComposite::TramLine() const
{
    return d->slider->TramLine();
}
void SliderComposite::TramLine(bool shown)
{
    d->slider->TramLine(shown);
    d->notify("TramLine");
}

bool SliderComposite::Locked() const
{
    return d->slider->Locked();
}
void SliderComposite::Locked(bool locked)
{
    d->slider->Locked(locked);
    d->notify("Locked");
}

Button& SliderComposite::cmdDown() const
{
    return *d->cmdDown;
}
Button& SliderComposite::cmdUp() const
{
    return *d->cmdUp;
}
SliderControl& SliderComposite::sliderControl() const
{
    return *d->slider;
}

int16_t SliderComposite::borderStyle() const
{
    return Surface().BorderStyle();
}
void SliderComposite::borderStyle(int16_t style)
{
    Surface().BorderStyle(style);
    d->notify("BorderStyle");
    d->layout();
}
int16_t SliderComposite::appearance() const
{
    return Surface().Appearance();
}
void SliderComposite::appearance(int16_t value)
{
    Surface().Appearance(value);
    d->notify("Appearance");
    d->layout();
}

void SliderComposite::UserControl_InitProperties()
{
    d->enabled = true;
    d->buttons = false;
    Surface().BackColor(d->slider->BackColor());
    d->applyButtons();
}

void SliderComposite::UserControl_ReadProperties(PropertyBag& bag)
{
    Enabled(bag.ReadProperty(QStringLiteral("Enabled"), true));
    // Min goes in before Max because the slider would otherwise lift Max against an outdated Min.
    // Value follows both because it is limited by them: a saved 250 in 200 to 300 would be cut to
    // 100 by the initial Max.
    d->slider->Min(bag.ReadProperty(QStringLiteral("Min"), int32_t(0)));
    d->slider->Max(bag.ReadProperty(QStringLiteral("Max"), int32_t(100)));
    d->slider->Value(bag.ReadProperty(QStringLiteral("Value"), int32_t(0)));
    d->slider->BackColor(bag.ReadProperty(QStringLiteral("BackColor"), SliderControl::DefaultBackColor));
    Surface().BackColor(d->slider->BackColor());
    d->slider->Ticks(bag.ReadProperty(QStringLiteral("Ticks"), int16_t(0)));
    d->buttons = bag.ReadProperty(QStringLiteral("Buttons"), false);
    // The border must be set before applyButtons, whose layout measures the frame.
    Surface().BorderStyle(bag.ReadProperty(QStringLiteral("BorderStyle"), int16_t(0)));
    Surface().Appearance(bag.ReadProperty(QStringLiteral("Appearance"), int16_t(0)));
    d->slider->TramLine(bag.ReadProperty(QStringLiteral("TramLine"), true));
    d->slider->Locked(bag.ReadProperty(QStringLiteral("Locked"), false));
    d->applyButtons();
}

void SliderComposite::UserControl_WriteProperties(PropertyBag& bag)
{
    // The defaults here must match those in UserControl_ReadProperties, or a value left out of the
    // bag would load as something else.
    bag.WriteProperty(QStringLiteral("Enabled"), d->enabled, true);
    bag.WriteProperty(QStringLiteral("Min"), d->slider->Min(), int32_t(0));
    bag.WriteProperty(QStringLiteral("Max"), d->slider->Max(), int32_t(100));
    bag.WriteProperty(QStringLiteral("Value"), d->slider->Value(), int32_t(0));
    bag.WriteProperty(QStringLiteral("BackColor"), d->slider->BackColor(), SliderControl::DefaultBackColor);
    bag.WriteProperty(QStringLiteral("Ticks"), d->slider->Ticks(), int16_t(0));
    bag.WriteProperty(QStringLiteral("Buttons"), d->buttons, false);
    bag.WriteProperty(QStringLiteral("TramLine"), d->slider->TramLine(), true);
    bag.WriteProperty(QStringLiteral("BorderStyle"), Surface().BorderStyle(), int16_t(0));
    bag.WriteProperty(QStringLiteral("Appearance"), Surface().Appearance(), int16_t(0));
    bag.WriteProperty(QStringLiteral("Locked"), d->slider->Locked(), false);
}

void SliderComposite::UserControl_Resize()
{
    d->layout();
}

void SliderComposite::UserControl_Click()
{
    emit Click();
}

} // namespace KestControls
