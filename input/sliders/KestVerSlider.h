// SPDX-License-Identifier: MIT
// KestVerSlider: the public upright slider, Min at the top, with optional minus and plus buttons
// at its ends. Its slider's own Click is not passed on.
#pragma once

#include "foundation/core/Enums.h"
#include "input/sliders/SliderComposite.h"

namespace KestControls {

class VerSlider;

class KESTCONTROLS_EXPORT KestVerSlider final : public SliderComposite {
    Q_OBJECT
    Q_PROPERTY(KestControls::VerSliderBorderStyle BorderStyle READ BorderStyle WRITE BorderStyle)
    Q_PROPERTY(KestControls::VerSliderAppearance Appearance READ Appearance WRITE Appearance)

public:
    explicit KestVerSlider(QWidget* parent = nullptr, Creation how = Creation::New);
    ~KestVerSlider() override;

    VerSliderBorderStyle BorderStyle() const;
    void BorderStyle(VerSliderBorderStyle style);
    VerSliderAppearance Appearance() const;
    void Appearance(VerSliderAppearance appearance);

    VerSlider& Slider() const;
};

} // namespace KestControls
