// SPDX-License-Identifier: MIT
#include "browse/foldertree/FolderReading_p.h"

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace KestControls::FolderReading {

namespace {

QByteArray realPath(const QByteArray& path)
{
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.constData(), nullptr), &std::free);
    return resolved ? QByteArray(resolved.get()) : QByteArray();
}

// The kernel's own directory records: reading them straight saves the stat and the buffer
// allocation a DIR stream costs per folder, which counts when thousands of folders are opened.
struct LinuxDirent64 {
    uint64_t ino;
    int64_t off;
    unsigned short reclen;
    unsigned char type;
    char name[1];
};

// Reads the open folder `fd` (closing it) and reports each entry. `folder` is its path with a
// trailing "/", for the entries whose type the file system does not report.
bool readAll(
    int fd, const QByteArray& folder, const std::function<bool(const QByteArray& name, Kind kind)>& entry)
{
    if (fd < 0)
        return false;
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer { fd };
    alignas(LinuxDirent64) char buffer[32768];
    QByteArray folderReal; // resolved on the first link only
    for (;;) {
        const long got = ::syscall(SYS_getdents64, fd, buffer, sizeof buffer);
        if (got < 0)
            return errno == ENOENT; // removed while being read: nothing more to read
        if (got == 0)
            return true;
        for (long at = 0; at < got;) {
            const auto* record = reinterpret_cast<const LinuxDirent64*>(buffer + at);
            at += record->reclen;
            const char* raw = buffer + (at - record->reclen) + offsetof(LinuxDirent64, name);
            if (raw[0] == '.')
                continue;
            const QByteArray name(raw);
            unsigned char type = record->type;
            if (type == DT_UNKNOWN) {
                struct stat info { };
                if (::fstatat(fd, raw, &info, AT_SYMLINK_NOFOLLOW) != 0)
                    continue;
                type = S_ISDIR(info.st_mode) ? DT_DIR : S_ISLNK(info.st_mode) ? DT_LNK : DT_REG;
            }
            Kind kind = Kind::File;
            if (type == DT_DIR) {
                kind = Kind::Folder;
            } else if (type == DT_LNK) {
                struct stat info { };
                if (::fstatat(fd, raw, &info, 0) == 0 && S_ISDIR(info.st_mode)) {
                    // A link to this folder or one above it would lead round for ever.
                    if (folderReal.isEmpty())
                        folderReal = realPath(folder);
                    const QByteArray target = realPath(folder + name);
                    const bool loop = target.isEmpty() || folderReal == target
                        || folderReal.startsWith(target + '/') || target == "/";
                    kind = loop ? Kind::LoopedFolder : Kind::Folder;
                }
            }
            if (!entry(name, kind))
                return true;
        }
    }
}

} // namespace

OpenFolder::OpenFolder(const QByteArray& path)
    : m_fd(::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
}

OpenFolder::~OpenFolder()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool forEachEntry(
    const QByteArray& folder, const std::function<bool(const QByteArray& name, Kind kind)>& entry)
{
    return readAll(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), folder, entry);
}

bool forEachEntryAt(int parent, const QByteArray& name, const QByteArray& path,
    const std::function<bool(const QByteArray& name, Kind kind)>& entry)
{
    if (parent < 0)
        return forEachEntry(path, entry);
    return readAll(::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), path, entry);
}

} // namespace KestControls::FolderReading
