// SPDX-License-Identifier: MIT
// The first character of a text, for the settings that keep one character only.
#pragma once

#include "kestcontrols_export.h"

#include <QString>

namespace KestControls {

// The first character of `text`, whole: both halves of a surrogate pair, never one. A text that
// starts with half of a pair (no character at all) gives the replacement character U+FFFD, so
// what is kept is always valid UTF-16; an empty text gives "".
KESTCONTROLS_EXPORT QString FirstCharacter(const QString& text);

} // namespace KestControls
