// SPDX-License-Identifier: MIT
// Text helpers for file-system paths and sizes, shared by the browsing controls.
#pragma once

#include "kestcontrols_export.h"

#include <QString>
#include <cstdint>
#include <variant>

class QWidget;

namespace KestControls::FileSystemMod {

// Separators that start a new word for ProperPath: colon, path separator, blank.
inline const QString ProperSeparators = QStringLiteral(":/ ");

// A path typed in capitals (an old habit) in its usual form: every part between "/" that holds
// no lower-case letter gets its words capitalised (a letter after one of `separators`, or at the
// start of the part, upper case, the other letters lower case). Parts that hold lower-case
// letters are left as typed. Only ASCII letters change; other characters keep the word going.
KESTCONTROLS_EXPORT QString ProperPath(const QString& path, const QString& separators = ProperSeparators);

// The path without one trailing "/", unless that would leave nothing: the root "/" keeps it.
KESTCONTROLS_EXPORT QString StripBackslash(const QString& path);

// Whether the text starts with an ASCII letter.
KESTCONTROLS_EXPORT bool IsLetter(const QString& text);

// The path with one trailing separator ("/") added unless it already ends with one.
KESTCONTROLS_EXPORT QString AddBackslash(const QString& path);

// A file size as a list shows it: below 1024 "n bytes"; then n / 1024 " Kb" up to 1023999,
// n / 1024000 " Mb" up to 1023999999, and n / 1024000000 " Gb" beyond, with two decimals and
// the default locale's decimal sign and digit grouping. The whole 64-bit size is used.
KESTCONTROLS_EXPORT QString fileSizeText(int64_t bytes);

// The number a size text shows (1.5 for "1.50 Kb", 1000 for "1,000.00 Kb"): what sorting by the
// Size column compares.
KESTCONTROLS_EXPORT double fileSizeShownNumber(int64_t bytes);

// The folder-browsing dialog over `owner`. The root is a shell folder number (looked up among
// the special folders) or a path; a number this platform has no folder for, and an empty path,
// root the dialog at the desktop (the home folder when there is no desktop folder). The dialog
// opens at `initialSelection` (the root when empty) and, with the status-text flag, shows the
// current folder's path, in its proper form when `proper` is set. Returns the chosen folder's
// path; empty when the dialog was cancelled or the item chosen has no file-system path.
KESTCONTROLS_EXPORT QString BrowseForFolder(QWidget* owner, int32_t flags, const QString& title,
    const QString& initialSelection, const std::variant<int32_t, QString>& root, bool proper);

} // namespace KestControls::FileSystemMod
