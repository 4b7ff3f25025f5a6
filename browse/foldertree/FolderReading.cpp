#include "browse/foldertree/FolderReading_p.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace KestControls::FolderReading {

namespace {

QByteArray realPath(const QByteArray& path)
{
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.constData(), nullptr), &std::free);
    return resolved ? QByteArray(resolved.get()) : QByteArray();
}

} // namespace

namespace {

bool readAll(DIR* opened, const QByteArray& folder,
    const std::function<bool(const QByteArray& name, Kind kind)>& entry);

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
    return readAll(::opendir(folder.constData()), folder, entry);
}

bool forEachEntryAt(int parent, const QByteArray& name, const QByteArray& path,
    const std::function<bool(const QByteArray& name, Kind kind)>& entry)
{
    if (parent < 0)
        return forEachEntry(path, entry);
    const int fd = ::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    DIR* opened = ::fdopendir(fd);
    if (!opened)
        ::close(fd);
    return readAll(opened, path, entry);
}

namespace {

bool readAll(DIR* opened, const QByteArray& folder,
    const std::function<bool(const QByteArray& name, Kind kind)>& entry)
{
    struct Closer {
        void operator()(DIR* open) const { ::closedir(open); }
    };
    std::unique_ptr<DIR, Closer> dir(opened);
    if (!dir)
        return false;
    QByteArray folderReal; // resolved on the first link only
    while (const dirent* found = ::readdir(dir.get())) {
        const QByteArray name(found->d_name);
        if (name.startsWith('.'))
            continue;
        Kind kind = Kind::File;
        unsigned char type = found->d_type;
        if (type == DT_UNKNOWN) {
            struct stat info { };
            if (::lstat((folder + name).constData(), &info) != 0)
                continue;
            type = S_ISDIR(info.st_mode) ? DT_DIR : S_ISLNK(info.st_mode) ? DT_LNK : DT_REG;
        }
        if (type == DT_DIR) {
            kind = Kind::Folder;
        } else if (type == DT_LNK) {
            struct stat info { };
            if (::stat((folder + name).constData(), &info) == 0 && S_ISDIR(info.st_mode)) {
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
            break;
    }
    return true;
}

} // namespace

} // namespace KestControls::FolderReading
