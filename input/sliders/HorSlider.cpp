// SPDX-License-Identifier: MIT
#include "input/sliders/HorSlider.h"

namespace KestControls {

// Fixes the axis as horizontal and runs initialize and terminate while this class's overrides are
// reachable.
HorSlider::HorSlider(QWidget* parent, Creation how)
    : SliderControl(Axis::Horizontal, parent)
{
    initialize(how);
}

HorSlider::~HorSlider()
{
    terminate();
}

} // namespace KestControls
