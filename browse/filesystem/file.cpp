// SPDX-License-Identifier: MIT
#include "browse/filesystem/file.h"

#include "browse/filesystem/DirectoryReader.h"
#include "browse/filesystem/Wildcard_p.h"

#include <QFile>
#include <sys/stat.h>

namespace KestControls {

namespace {

// Whether an entry matches `path`; folders count only when `folders` is set.
bool search(const QString& path, bool folders)
{
    if (path.isEmpty())
        return false;
    const QByteArray raw = QFile::encodeName(path);
    const qsizetype slash = raw.lastIndexOf('/');
    const QByteArray last = raw.mid(slash + 1);
    if (!wildcard::hasWildcards(last)) {
        struct stat st { };
        if (::stat(raw.constData(), &st) != 0)
            return false;
        if (last.isEmpty()) // "folder/": the folder is searched, never a file
            return folders && S_ISDIR(st.st_mode);
        return folders || !S_ISDIR(st.st_mode);
    }
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : raw.left(slash);
    const QByteArray pattern = wildcard::compile(last);
    DirectoryReader reader(folder);
    // A search that takes folders also finds a folder's own "." and ".." entries, so a pattern
    // such as "*" finds even an empty folder's contents.
    if (folders && reader.isOpen() && (wildcard::matches(pattern, ".") || wildcard::matches(pattern, "..")))
        return true;
    DirectoryEntry entry;
    while (reader.next(entry, DirectoryReader::Detail::Kind)) {
        if (!wildcard::matches(pattern, entry.name.constData()))
            continue;
        if (entry.broken)
            continue; // points nowhere
        if (folders || entry.kind != DirectoryEntry::Kind::Folder)
            return true;
    }
    return false;
}

} // namespace

bool file::FileExists(const QString& FileName)
{
    return search(FileName, false);
}

bool file::Exists(const QString& PathName)
{
    return search(PathName, true);
}

} // namespace KestControls
