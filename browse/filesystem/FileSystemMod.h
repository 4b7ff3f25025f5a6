// Text helpers for file-system paths and sizes, shared by the browsing controls.
#pragma once

#include "kestcontrols_export.h"

#include <QString>
#include <cstdint>

namespace KestControls::FileSystemMod {

// The path with one trailing separator ("/") added unless it already ends with one.
KESTCONTROLS_EXPORT QString AddBackslash(const QString& path);

// A file size as a list shows it: below 1024 "n bytes"; then n / 1024 " Kb" up to 1023999,
// n / 1024000 " Mb" up to 1023999999, and n / 1024000000 " Gb" beyond, with two decimals and
// the default locale's decimal sign and digit grouping. The whole 64-bit size is used.
KESTCONTROLS_EXPORT QString fileSizeText(int64_t bytes);

// The number a size text shows (1.5 for "1.50 Kb", 1000 for "1,000.00 Kb"): what sorting by the
// Size column compares.
KESTCONTROLS_EXPORT double fileSizeShownNumber(int64_t bytes);

} // namespace KestControls::FileSystemMod
