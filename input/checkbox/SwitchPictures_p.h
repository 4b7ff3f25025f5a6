// SPDX-License-Identifier: MIT
// The switch's three pictures, drawn in code: an open padlock (unlocked), a closed one
// (locked) and a greyed closed one (disabled), 25 x 23 pixels on the button face.
#pragma once

#include <memory>

namespace KestControls {

class StdPicture;

namespace SwitchPictures {

enum class Kind { Unlocked, Locked, Disabled };
std::shared_ptr<StdPicture> picture(Kind kind);

} // namespace SwitchPictures
} // namespace KestControls
