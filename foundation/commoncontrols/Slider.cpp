// SPDX-License-Identifier: MIT
#include "foundation/commoncontrols/Slider.h"

#include "foundation/host/contract/ErrorReport.h"

#include <QHBoxLayout>
#include <QSlider>
#include <algorithm>

namespace KestControls {

// Wraps a QSlider and turns its signals into Scroll and Change. Every setter, step and user action
// ends in the inner slider, which holds all values; only the value at the start of a drag is kept
// here. While the thumb is down, value changes are held back, and the release compares against
// that stored value to raise at most one Change. Increment and Decrement go through step(), which
// stays within the range.
class Slider::Private {
public:
    Slider* q = nullptr;
    QSlider* slider = nullptr;
    int valueAtPress = 0;

    void step(int64_t by)
    {
        // At 2147483647 a step of 1 gives 2147483648 in 64 bits and is limited to the maximum; in
        // 32 bits the sum would overflow.
        const int64_t next = std::clamp(
            int64_t(slider->value()) + by, int64_t(slider->minimum()), int64_t(slider->maximum()));
        slider->setValue(int(next));
    }
};

Slider::Slider(Qt::Orientation orientation, QWidget* parent)
    : IntrinsicControl(parent)
    , d(std::make_unique<Private>())
{
    d->q = this;
    d->slider = new QSlider(orientation, this);
    d->slider->setRange(0, 10);
    d->slider->setSingleStep(1);
    d->slider->setPageStep(5);
    d->slider->setTracking(true);
    d->slider->setFocusPolicy(Qt::StrongFocus);
    // An upright common-controls slider has its minimum at the top, and Down and Page Down
    // increase the value; QSlider's are the other way round.
    d->slider->setInvertedAppearance(orientation == Qt::Vertical);
    d->slider->setInvertedControls(orientation == Qt::Vertical);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(d->slider);
    takeFocusThrough(d->slider);

    // Must be stored at the press, since with tracking on the value follows the thumb during the
    // drag.
    connect(d->slider, &QSlider::sliderPressed, this, [this] { d->valueAtPress = d->slider->value(); });
    connect(
        d->slider, &QSlider::sliderMoved, this, [this] { ErrorReport::guard([this] { emit Scroll(); }); });
    connect(d->slider, &QSlider::valueChanged, this, [this] {
        if (!d->slider->isSliderDown())
            ErrorReport::guard([this] { emit Change(); });
    });
    connect(d->slider, &QSlider::sliderReleased, this, [this] {
        // A thumb dragged away and back to where it started raises no Change.
        if (d->slider->value() != d->valueAtPress)
            ErrorReport::guard([this] { emit Change(); });
    });
}

Slider::~Slider() = default;

int32_t Slider::Min() const
{
    return d->slider->minimum();
}
void Slider::Min(int32_t value)
{
    // If the new range no longer holds the value, the value moves and Change is raised: with value
    // 3, a minimum of 5 makes it 5.
    d->slider->setMinimum(value);
}
int32_t Slider::Max() const
{
    return d->slider->maximum();
}
void Slider::Max(int32_t value)
{
    d->slider->setMaximum(value);
}
int32_t Slider::Value() const
{
    return d->slider->value();
}
void Slider::Value(int32_t value)
{
    // Setting the value it already has raises no Change.
    d->slider->setValue(value);
}
int32_t Slider::SmallChange() const
{
    return d->slider->singleStep();
}
void Slider::SmallChange(int32_t step)
{
    d->slider->setSingleStep(step);
}
int32_t Slider::LargeChange() const
{
    return d->slider->pageStep();
}
void Slider::LargeChange(int32_t step)
{
    d->slider->setPageStep(step);
}
void Slider::setRange(int32_t min, int32_t max)
{
    d->slider->setRange(min, max);
}
void Slider::Increment()
{
    d->step(d->slider->singleStep());
}
void Slider::Decrement()
{
    // Widened before the minus sign, because the lowest 32-bit number has no positive counterpart
    // in 32 bits.
    d->step(-int64_t(d->slider->singleStep()));
}
QSlider* Slider::slider() const
{
    return d->slider;
}

} // namespace KestControls
