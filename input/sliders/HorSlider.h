// SPDX-License-Identifier: MIT
// The lying internal slider: Min at the left, Max at the right; Right and Left step it.
// Not in the type library: KestHorSlider and KestVerSlider hold one each as their child Slider.
#pragma once

#include "input/sliders/SliderControl.h"

namespace KestControls {

class KESTCONTROLS_EXPORT HorSlider final : public SliderControl {
    Q_OBJECT

public:
    explicit HorSlider(QWidget* parent = nullptr, Creation how = Creation::New);
    ~HorSlider() override;
};

} // namespace KestControls
