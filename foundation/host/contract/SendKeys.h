// SPDX-License-Identifier: MIT
// Key injection: keys typed into the window that has the focus, as if the user typed them.
#pragma once

#include "kestcontrols_export.h"

#include <QString>

namespace KestControls {

// Sends `keys` to the focused widget, in order and at once. "{TAB}" moves the focus to the next
// control in tab order, "{ENTER}", "{ESC}" and "{BACKSPACE}" (or "{BS}") press those keys, "{{}"
// and "{}}" type the braces, and any other character is typed as it stands. Without a focused
// widget nothing happens. An unknown or unclosed "{...}" raises error 5 before any key is sent.
KESTCONTROLS_EXPORT void SendKeys(const QString& keys);

} // namespace KestControls
