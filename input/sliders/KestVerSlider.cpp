// SPDX-License-Identifier: MIT
#include "input/sliders/KestVerSlider.h"

#include "input/sliders/VerSlider.h"

namespace KestControls {

// Gives the shared composite slider a vertical axis and its own enumeration types, casting to and
// from the base's int16_t values without checking them.
KestVerSlider::KestVerSlider(QWidget* parent, Creation how)
    : SliderComposite(Axis::Vertical, parent)
{
    initialize(how);
}

KestVerSlider::~KestVerSlider()
{
    terminate();
}

VerSliderBorderStyle KestVerSlider::BorderStyle() const
{
    return VerSliderBorderStyle(borderStyle());
}
void KestVerSlider::BorderStyle(VerSliderBorderStyle style)
{
    // The lower-case name is the base's setter; only the case of the first letter tells the two
    // apart.
    borderStyle(int16_t(style));
}

VerSliderAppearance KestVerSlider::Appearance() const
{
    return VerSliderAppearance(appearance());
}
void KestVerSlider::Appearance(VerSliderAppearance value)
{
    appearance(int16_t(value));
}

VerSlider& KestVerSlider::Slider() const
{
    // The cast is unchecked and relies on the base holding a VerSlider for the vertical axis.
    return static_cast<VerSlider&>(sliderControl());
}

} // namespace KestControls
