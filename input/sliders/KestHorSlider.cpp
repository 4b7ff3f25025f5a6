// SPDX-License-Identifier: MIT
#include "input/sliders/KestHorSlider.h"

#include "input/sliders/HorSlider.h"

namespace KestControls {

// Gives the shared composite slider a horizontal axis and its own enumeration types, casting to
// and from the base's int16_t values without checking them.
KestHorSlider::KestHorSlider(QWidget* parent, Creation how)
    : SliderComposite(Axis::Horizontal, parent)
{
    initialize(how);
}

KestHorSlider::~KestHorSlider()
{
    terminate();
}

HorSliderBorderStyle KestHorSlider::BorderStyle() const
{
    return HorSliderBorderStyle(borderStyle());
}
void KestHorSlider::BorderStyle(HorSliderBorderStyle style)
{
    // The lower-case name is the base's setter; only the case of the first letter tells the two
    // apart.
    borderStyle(int16_t(style));
}

HorSliderAppearance KestHorSlider::Appearance() const
{
    return HorSliderAppearance(appearance());
}
void KestHorSlider::Appearance(HorSliderAppearance value)
{
    appearance(int16_t(value));
}

HorSlider& KestHorSlider::Slider() const
{
    // The cast is unchecked and relies on the base holding a HorSlider for the horizontal axis.
    return static_cast<HorSlider&>(sliderControl());
}

} // namespace KestControls
