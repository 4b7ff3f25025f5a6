// SPDX-License-Identifier: MIT
// The key filter of numeric fields, shared by every field that takes only numbers.
#pragma once

#include "kestcontrols_export.h"

#include <QString>
#include <cstdint>

namespace KestControls {

// Leaves `keyAscii` as it is when it is the code of one of the `allowed` characters (which may
// be empty), a digit "0" to "9" or backspace (8); sets it to 0 (drops the key) otherwise.
KESTCONTROLS_EXPORT void FilterNumericKey(int16_t& keyAscii, const QString& allowed);

} // namespace KestControls
