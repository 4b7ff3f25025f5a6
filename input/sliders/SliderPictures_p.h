// SPDX-License-Identifier: MIT
// The pictures the sliders and their step buttons show, drawn here pixel by pixel so that they
// stay crisp: the knob (420 x 240 twips lying, 240 x 420 upright; raised while it can be moved,
// flat while locked) and the minus and plus signs of Button in their three looks.
#pragma once

#include <memory>

namespace KestControls {

class StdPicture;

namespace SliderPictures {

enum class Look { Up, Down, Disabled };

std::shared_ptr<StdPicture> knob(bool upright, bool locked);
// 255 x 255 twips; `plus` false is the minus sign.
std::shared_ptr<StdPicture> button(bool plus, Look look);

} // namespace SliderPictures

} // namespace KestControls
