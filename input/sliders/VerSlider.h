// SPDX-License-Identifier: MIT
// The upright internal slider: Min at the top, Max at the bottom; Down and Up step it. It also
// keeps its own border and appearance.
// Not in the type library: KestHorSlider and KestVerSlider hold one each as their child Slider.
#pragma once

#include "input/sliders/SliderControl.h"

namespace KestControls {

class KESTCONTROLS_EXPORT VerSlider final : public SliderControl {
    Q_OBJECT

public:
    explicit VerSlider(QWidget* parent = nullptr, Creation how = Creation::New);
    ~VerSlider() override;
};

} // namespace KestControls
