// SPDX-License-Identifier: MIT
#include "input/sliders/VerSlider.h"

namespace KestControls {

// A vertical SliderControl that runs initialize and terminate from its own constructor and
// destructor.
VerSlider::VerSlider(QWidget* parent, Creation how)
    : SliderControl(Axis::Vertical, parent)
{
    initialize(how);
}

VerSlider::~VerSlider()
{
    terminate();
}

} // namespace KestControls
