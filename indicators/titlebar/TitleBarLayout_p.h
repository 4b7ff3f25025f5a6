// SPDX-License-Identifier: MIT
// The placement arithmetic of TitleBar's children, in twips, kept apart so that it can be
// checked without the pixel rounding of the children.
#pragma once

#include "kestcontrols_export.h"

namespace KestControls {

// The top of an item of `item` twips centred in a bar of `bar` twips; `fallback` where the gap
// would not be positive (an item as tall as the bar or taller sits at a fixed inset instead).
KESTCONTROLS_EXPORT float centredTop(float bar, float item, float fallback);
// The same for an item at the bottom of the bar.
KESTCONTROLS_EXPORT float bottomTop(float bar, float item, float fallback);

} // namespace KestControls
