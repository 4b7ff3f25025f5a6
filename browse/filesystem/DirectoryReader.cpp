// SPDX-License-Identifier: MIT
#include "browse/filesystem/DirectoryReader.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace KestControls {

// Wraps one open directory: the constructor opens a descriptor and a stream over it, next() walks
// the stream, and status calls are made relative to the descriptor, so they need no full path.
// Both handles are set or neither is, and once the stream exists it owns the descriptor.
struct DirectoryReader::Private {
    DIR* dir = nullptr;
    int fd = -1;
};

DirectoryReader::DirectoryReader(const QByteArray& folder)
    : d(std::make_unique<Private>())
{
    d->fd = ::open(folder.isEmpty() ? "." : folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d->fd < 0)
        return;
    d->dir = ::fdopendir(d->fd);
    // When fdopendir() fails the descriptor still belongs to this object, so it is closed here;
    // resetting it to -1 makes identity() fail too.
    if (!d->dir) {
        ::close(d->fd);
        d->fd = -1;
    }
}

DirectoryReader::~DirectoryReader()
{
    if (d->dir)
        ::closedir(d->dir); // closes fd too
}

bool DirectoryReader::isOpen() const
{
    return d->dir != nullptr;
}

bool DirectoryReader::identity(uint64_t& device, uint64_t& inode) const
{
    // The empty name with AT_EMPTY_PATH asks about the open descriptor itself, so the answer is
    // for the folder being read even if its path was renamed meanwhile.
    struct statx sx { };
    if (d->fd < 0 || ::statx(d->fd, "", AT_EMPTY_PATH, STATX_INO, &sx) != 0)
        return false;
    // Major number in the upper 32 bits, minor in the lower: 8 and 1 give 0x800000001.
    device = (uint64_t(sx.stx_dev_major) << 32) | sx.stx_dev_minor;
    inode = sx.stx_ino;
    return true;
}

namespace {

int64_t milliseconds(const struct statx_timestamp& t)
{
    return int64_t(t.tv_sec) * 1000 + int64_t(t.tv_nsec) / 1000000;
}

DirectoryEntry::Kind kindOf(unsigned mode)
{
    if (S_ISREG(mode))
        return DirectoryEntry::Kind::File;
    if (S_ISDIR(mode))
        return DirectoryEntry::Kind::Folder;
    return DirectoryEntry::Kind::Other;
}

} // namespace

bool DirectoryReader::next(DirectoryEntry& entry, Detail detail)
{
    if (!d->dir)
        return false;
    for (;;) {
        const dirent* e = ::readdir(d->dir);
        if (!e)
            return false;
        const char* name = e->d_name;
        if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
            continue;
        // Callers reuse one entry object, so everything is reset to keep the previous entry's
        // values from showing through.
        entry = DirectoryEntry();
        entry.name = QByteArray(name);
        entry.hidden = name[0] == '.';
        entry.symbolicLink = e->d_type == DT_LNK;
        // The kind alone is known without a status call for everything but links and file
        // systems that do not report it.
        if (detail == Detail::Kind && e->d_type != DT_LNK && e->d_type != DT_UNKNOWN && e->d_type != DT_REG) {
            entry.kind = e->d_type == DT_DIR ? DirectoryEntry::Kind::Folder : DirectoryEntry::Kind::Other;
            return true;
        }
        struct statx sx { };
        const unsigned mask = detail == Detail::Full ? (STATX_BASIC_STATS | STATX_BTIME)
                                                     : (STATX_TYPE | STATX_SIZE | STATX_INO);
        // Follows links, so kind and size are those of the target. AT_STATX_DONT_SYNC accepts
        // cached attributes, which spares a round trip on network file systems.
        if (::statx(d->fd, name, AT_STATX_DONT_SYNC, mask, &sx) != 0) {
            // A link that points nowhere (or an entry gone meanwhile): described by itself.
            if (::statx(d->fd, name, AT_STATX_DONT_SYNC | AT_SYMLINK_NOFOLLOW, mask, &sx) != 0)
                return true;
            // Taken from the status because a file system that reports no type leaves d_type at
            // DT_UNKNOWN.
            entry.symbolicLink = S_ISLNK(sx.stx_mode);
            entry.broken = entry.symbolicLink;
            entry.kind = DirectoryEntry::Kind::Other;
        } else {
            entry.kind = kindOf(sx.stx_mode);
        }
        entry.size = int64_t(sx.stx_size);
        entry.device = (uint64_t(sx.stx_dev_major) << 32) | sx.stx_dev_minor;
        entry.inode = sx.stx_ino;
        // The result mask tells which times were really supplied; one that is missing stays -1.
        if (sx.stx_mask & STATX_MTIME)
            entry.modificationTime = milliseconds(sx.stx_mtime);
        if (sx.stx_mask & STATX_BTIME)
            entry.birthTime = milliseconds(sx.stx_btime);
        return true;
    }
}

} // namespace KestControls
