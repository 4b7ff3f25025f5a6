// SPDX-License-Identifier: MIT
// KestHorSlider: the public lying slider, Min at the left, with optional minus and plus buttons
// at its ends. A click on the knob or the track raises Click as well.
#pragma once

#include "foundation/core/Enums.h"
#include "input/sliders/SliderComposite.h"

namespace KestControls {

class HorSlider;

class KESTCONTROLS_EXPORT KestHorSlider final : public SliderComposite {
    Q_OBJECT
    Q_PROPERTY(KestControls::HorSliderBorderStyle BorderStyle READ BorderStyle WRITE BorderStyle)
    Q_PROPERTY(KestControls::HorSliderAppearance Appearance READ Appearance WRITE Appearance)

public:
    explicit KestHorSlider(QWidget* parent = nullptr, Creation how = Creation::New);
    ~KestHorSlider() override;

    HorSliderBorderStyle BorderStyle() const;
    void BorderStyle(HorSliderBorderStyle style);
    HorSliderAppearance Appearance() const;
    void Appearance(HorSliderAppearance appearance);

    HorSlider& Slider() const;
};

} // namespace KestControls
