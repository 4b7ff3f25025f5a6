// SPDX-License-Identifier: MIT
// The nine pictures of the input box's icon list.
#pragma once

#include "foundation/core/Enums.h"
#include "kestcontrols_export.h"

#include <QImage>

namespace KestControls::InputBoxIcons {

// Every picture is this many pixels square.
constexpr int Size = 32;

// The picture of `icon` (32 by 32, ARGB32): the running style's message-box icons for the
// first four, the desktop icon theme's for the others where it has one, else a drawing of our
// own. A value outside the enumeration gives a null image.
KESTCONTROLS_TEST_EXPORT QImage picture(KestInputBoxIcon icon);

// Our own drawing, whatever the theme holds (the fallback, and what tests can rely on).
KESTCONTROLS_TEST_EXPORT QImage drawn(KestInputBoxIcon icon);

} // namespace KestControls::InputBoxIcons
