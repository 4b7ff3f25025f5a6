// SPDX-License-Identifier: MIT
// Adds up the sizes of the files in a folder and, optionally, in every folder below it.
//
// The attribute set filters entries the way the classic directory search did: an entry that is
// neither hidden nor a system entry is always counted; a hidden one (its name starts with ".")
// only when Attr has attrHidden, a system one (neither a regular file nor a folder: a socket, a
// device, a pipe) only when Attr has attrSystem. Symbolic links are followed, but a folder
// already measured in the walk is not entered again, so links that loop add nothing twice. A
// folder that cannot be read is skipped and counted in unreadableFolders().
#pragma once

#include "kestcontrols_export.h"

#include <QString>
#include <cstdint>

namespace KestControls {

class KESTCONTROLS_EXPORT DirRecurse {
public:
    static constexpr int32_t attrReadOnly = 1, attrHidden = 2, attrSystem = 4, attrDirectory = 16;

    // While true, a running walk takes no new entries and returns what it has added so far.
    bool Cancelled() const { return m_cancelled; }
    void Cancelled(bool value) { m_cancelled = value; }

    // Total size in bytes of the files matching Mask (a pattern such as "*.*") in Path and, with
    // UseRecursion, in all folders below it. Pending messages are processed between folders,
    // so a handler may set Cancelled meanwhile.
    double GetFolderSize(const QString& Path, bool UseRecursion, const QString& Mask, int32_t Attr);

    // The folders of the last walk that could not be read.
    int32_t unreadableFolders() const { return m_unreadable; }

    // The path as GetFolderSize measures it: "%20" (any case) as a blank, no trailing separators
    // (the root stays "/"), doubled separators after the first character made single.
    static QString normalizePath(const QString& path);

private:
    bool m_cancelled = false;
    int32_t m_unreadable = 0;
};

} // namespace KestControls
