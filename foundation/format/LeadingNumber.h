// SPDX-License-Identifier: MIT
// The lenient reading of the number a text starts with.
#pragma once

#include "kestcontrols_export.h"

#include <QString>

namespace KestControls {

// The leading number of 'text'. Spaces, tabs and line feeds are skipped wherever they stand;
// then come an optional sign, digits with at most one "." (the only decimal point, whatever
// the locale), and an optional exponent "E" or "D" (either case) with its own sign. Reading
// stops at the first character that cannot continue the number; a text without a leading
// number gives 0.
//
// "&H" (hexadecimal) and "&O" (octal) read an integer as the classic 16- and 32-bit types
// hold it: a value up to &HFFFF is a 16-bit integer (&HFFFF is -1, &H8000 is -32768), a
// larger one up to &HFFFFFFFF a 32-bit integer (&HFFFFF is 1048575, &HFFFFFFFF is -1).
//
// Throws KestError (Overflow) for a hexadecimal or octal value beyond 32 bits and for a
// decimal number beyond the range of a double.
KESTCONTROLS_TEST_EXPORT double Val(const QString& text);

} // namespace KestControls
