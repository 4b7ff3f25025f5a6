// SPDX-License-Identifier: MIT
// Existence tests for files and folders. Paths use the platform's separator ("/"); the last
// component may hold the wildcards "*" and "?" (matched case-sensitively, as the file system
// compares names, with "*.*" matching every name as it always has). A symbolic link answers for
// what it points to; one that points nowhere is not a file. Neither test ever fails with an
// error: a path that cannot be searched simply does not exist.
#pragma once

#include "kestcontrols_export.h"

#include <QString>

namespace KestControls {

class KESTCONTROLS_EXPORT file {
public:
    // True when an entry that is not a folder matches FileName (hidden and special entries
    // count). False for "".
    static bool FileExists(const QString& FileName);
    // True when any entry, file or folder, matches PathName. A folder path with a trailing
    // separator asks for the folder itself too. False for "".
    static bool Exists(const QString& PathName);
};

} // namespace KestControls
