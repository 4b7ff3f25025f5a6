// SPDX-License-Identifier: MIT
// Reads one folder's entries with what a listing needs of each (kind, size, times), straight
// from the system: names stay the bytes the file system holds, so a name that is not valid
// UTF-8 can still be opened again.
#pragma once

#include "kestcontrols_export.h"

#include <QByteArray>
#include <cstdint>
#include <memory>

namespace KestControls {

struct DirectoryEntry {
    enum class Kind : uint8_t {
        File, // a regular file
        Folder, // a folder
        Other, // a socket, device or pipe, or a link that points nowhere
    };
    QByteArray name;
    Kind kind = Kind::Other;
    bool symbolicLink = false;
    bool broken = false; // a link that points nowhere
    bool hidden = false; // the name starts with "."
    int64_t size = 0; // bytes
    int64_t birthTime = -1; // milliseconds since the epoch (UTC), -1 when not recorded
    int64_t modificationTime = -1;
    uint64_t device = 0, inode = 0; // of what the entry names (after following a link)
};

class KESTCONTROLS_EXPORT DirectoryReader {
public:
    // What next() fills in beyond the name.
    enum class Detail { Kind, Full };

    explicit DirectoryReader(const QByteArray& folder);
    ~DirectoryReader();
    DirectoryReader(const DirectoryReader&) = delete;
    DirectoryReader& operator=(const DirectoryReader&) = delete;

    bool isOpen() const;
    // The folder itself (after following links); false when it could not be opened.
    bool identity(uint64_t& device, uint64_t& inode) const;
    // The next entry other than "." and ".."; false at the end. With Detail::Kind the size and
    // times are filled in only where finding the kind needed the entry's status anyway.
    bool next(DirectoryEntry& entry, Detail detail = Detail::Full);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace KestControls
