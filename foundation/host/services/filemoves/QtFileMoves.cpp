// SPDX-License-Identifier: MIT
#include "foundation/host/services/filemoves/QtFileMoves_p.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <system_error>

namespace KestControls {

namespace fs = std::filesystem;

namespace {

using Outcome = FileMovesService::Outcome;
using Status = FileMovesService::Status;

// Moves and renames entries, refusing destinations that exist. Each operation first passes refuse,
// then tries renameNoReplace, and the errno it returns decides the rest: EEXIST becomes Exists,
// and for a move EXDEV leads to moveByCopy. There copyTree builds the copy, verifyTree compares it
// with the source, and only a verified copy lets the source be removed. The helpers share no
// state; they report through an outcome, an errno value or an error_code.
Outcome systemError(int error)
{
    return { Status::Failed, error, QString::fromLocal8Bit(std::strerror(error)) };
}

bool exists(const QByteArray& path)
{
    struct stat info { };
    // lstat does not follow links, so a dangling link still counts as an existing entry.
    return ::lstat(path.constData(), &info) == 0;
}

// Checks shared by both operations; an empty outcome means go ahead.
bool refuse(const QByteArray& source, const QByteArray& destination, Outcome& outcome)
{
    // A zero byte would cut the path short in the C calls, which would then act on another name.
    if (source.isEmpty() || destination.isEmpty() || source.contains('\0') || destination.contains('\0')) {
        outcome = { Status::Refused, 0, QStringLiteral("Empty or invalid path.") };
        return true;
    }
    if (!exists(source)) {
        outcome = { Status::NotFound, ENOENT, QStringLiteral("The source does not exist.") };
        return true;
    }
    // Trailing slashes go first, so "/a/b/" is compared as "/a/b". With one slash added again,
    // "/a/b/c" is refused but "/a/bc" is not.
    QByteArray folder = source;
    while (folder.size() > 1 && folder.endsWith('/'))
        folder.chop(1);
    if (destination == folder || destination.startsWith(folder + '/')) {
        outcome = { Status::Refused, 0, QStringLiteral("A folder cannot be moved into itself.") };
        return true;
    }
    if (exists(destination)) {
        outcome = { Status::Exists, EEXIST, QStringLiteral("The destination already exists.") };
        return true;
    }
    return false;
}

// rename that never replaces: the kernel checks atomically where the file system supports it.
int renameNoReplace(const QByteArray& source, const QByteArray& destination)
{
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, destination.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    // Other errors, EXDEV among them, go back to the caller, which picks the next step from the
    // number.
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // No support for the flag here: check, then rename (the window between is the best we have).
    if (exists(destination))
        return EEXIST;
    return ::rename(source.constData(), destination.constData()) == 0 ? 0 : errno;
}

fs::path pathOf(const QByteArray& bytes)
{
    return fs::path(std::string(bytes.constData(), size_t(bytes.size())));
}

bool sameContents(const fs::path& a, const fs::path& b)
{
    std::ifstream left(a, std::ios::binary), right(b, std::ios::binary);
    if (!left || !right)
        return false;
    char bufferA[65536], bufferB[65536];
    // A short read sets eof and ends the loop; a file of exactly 65536 bytes needs a second, empty
    // read to get there. A read error leaves eof unset, so the result is then false.
    while (left && right) {
        left.read(bufferA, sizeof bufferA);
        right.read(bufferB, sizeof bufferB);
        if (left.gcount() != right.gcount() || std::memcmp(bufferA, bufferB, size_t(left.gcount())) != 0)
            return false;
    }
    return left.eof() && right.eof();
}

// Copies `from` to the new path `to` (which does not exist), links copied as links.
bool copyTree(const fs::path& from, const fs::path& to, const FileMovesService::Progress& progress,
    bool& cancelled, std::error_code& error)
{
    int64_t total = 0, done = 0;
    const auto status = fs::symlink_status(from, error);
    if (error)
        return false;
    if (fs::is_regular_file(status)) {
        total = int64_t(fs::file_size(from, error));
    } else if (fs::is_directory(status)) {
        for (auto it = fs::recursive_directory_iterator(from, error);
             !error && it != fs::recursive_directory_iterator(); it.increment(error))
            if (it->is_regular_file(error) && !it->is_symlink(error))
                total += int64_t(it->file_size(error));
    }
    if (error)
        return false;
    const auto copyOne = [&](const fs::path& source, const fs::path& target) {
        const auto kind = fs::symlink_status(source, error);
        if (error)
            return false;
        if (fs::is_symlink(kind)) {
            fs::copy_symlink(source, target, error);
        } else if (fs::is_directory(kind)) {
            fs::create_directory(target, source, error);
        } else if (fs::is_regular_file(kind)) {
            fs::copy_file(source, target, fs::copy_options::none, error);
            if (!error)
                done += int64_t(fs::file_size(source, error));
        } else {
            // Sockets, pipes and devices fail the whole copy, so the source stays in place.
            error = std::make_error_code(std::errc::operation_not_supported);
        }
        // Progress is reported after each entry, so a cancel takes effect between entries, not
        // within a file. A folder with files of 10 and 30 bytes has total 40 and reports 0 for
        // itself, then for instance 10 and 40.
        if (!error && progress && !progress(done, total))
            cancelled = true;
        return !error && !cancelled;
    };
    // The top entry comes first because its children need the directory; the iterator likewise
    // yields a directory before its contents and does not descend into linked directories.
    if (!copyOne(from, to))
        return false;
    if (fs::is_directory(fs::symlink_status(from))) {
        for (auto it = fs::recursive_directory_iterator(from, error);
             !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
            // With from "/a/s" and to "/b/t", the entry "/a/s/x/y" lands at "/b/t/x/y".
            if (!copyOne(it->path(), to / it->path().lexically_relative(from)))
                return false;
        }
    }
    return !error;
}

// Walks the source and compares each entry with its counterpart: the type, then a link's target or
// a file's size and bytes. Size comes first to spare reading files that differ in length.
bool verifyTree(const fs::path& from, const fs::path& to)
{
    std::error_code error;
    const auto check = [&](const fs::path& source, const fs::path& target) {
        const auto a = fs::symlink_status(source, error);
        const auto b = fs::symlink_status(target, error);
        if (error || a.type() != b.type())
            return false;
        if (fs::is_symlink(a))
            return fs::read_symlink(source, error) == fs::read_symlink(target, error);
        if (fs::is_regular_file(a))
            return fs::file_size(source, error) == fs::file_size(target, error)
                && sameContents(source, target);
        return true;
    };
    if (!check(from, to))
        return false;
    if (fs::is_directory(fs::symlink_status(from))) {
        for (auto it = fs::recursive_directory_iterator(from, error);
             !error && it != fs::recursive_directory_iterator(); it.increment(error))
            if (!check(it->path(), to / it->path().lexically_relative(from)))
                return false;
    }
    return !error;
}

} // namespace

Outcome QtFileMoves::rename(const QByteArray& source, const QByteArray& destination)
{
    Outcome outcome;
    if (refuse(source, destination, outcome))
        return outcome;
    // Unlike move, rename does not fall back to copying: EXDEV comes back as Failed with that
    // number.
    if (const int error = renameNoReplace(source, destination))
        return error == EEXIST
            ? Outcome { Status::Exists, error, QStringLiteral("The destination already exists.") }
            : systemError(error);
    return outcome;
}

Outcome QtFileMoves::move(const QByteArray& source, const QByteArray& destination, const Progress& progress)
{
    Outcome outcome;
    if (refuse(source, destination, outcome))
        return outcome;
    const int error = renameNoReplace(source, destination);
    if (error == 0)
        return outcome;
    if (error == EEXIST)
        return { Status::Exists, error, QStringLiteral("The destination already exists.") };
    // Only a rename across volumes warrants a copy; other errors, such as missing permission, end
    // the move.
    if (error != EXDEV)
        return systemError(error);
    return moveByCopy(source, destination, progress);
}

Outcome QtFileMoves::moveByCopy(
    const QByteArray& source, const QByteArray& destination, const Progress& progress)
{
    Outcome outcome;
    // Repeated here because this method can be called directly, and because the cleanup below
    // deletes the destination, which must not exist before the copy.
    if (refuse(source, destination, outcome))
        return outcome;
    const fs::path from = pathOf(source), to = pathOf(destination);
    bool cancelled = false;
    std::error_code copyError;
    const bool copied = copyTree(from, to, progress, cancelled, copyError);
    if (!copied || !verifyTree(from, to)) {
        std::error_code ignored;
        fs::remove_all(to, ignored); // the destination did not exist before: all of it is ours
        // A cancel leaves copyError clear, so it needs its own test; with neither set, it was the
        // verification that failed, reported as EIO.
        if (cancelled)
            return { Status::Cancelled, 0, QStringLiteral("The move was cancelled; nothing was moved.") };
        if (copyError)
            return systemError(copyError.value());
        return { Status::Failed, EIO, QStringLiteral("The copy could not be verified; nothing was moved.") };
    }
    std::error_code removeError;
    // The copy is verified by now, so a failed removal keeps it: the destination stays while parts
    // of the source may remain.
    fs::remove_all(from, removeError);
    if (removeError)
        return { Status::Failed, removeError.value(),
            QStringLiteral("Copied, but the original could not be removed completely: ")
                + QString::fromStdString(removeError.message()) };
    return outcome;
}

std::unique_ptr<FileMovesService> FileMovesService::makeDefault()
{
    return std::make_unique<QtFileMoves>();
}

} // namespace KestControls
