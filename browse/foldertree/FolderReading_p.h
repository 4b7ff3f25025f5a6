// SPDX-License-Identifier: MIT
// Reading one folder level straight from the file system: names as bytes (so a name that is not
// UTF-8 keeps its real bytes), types without a stat per entry where the system reports them, and
// links to folders that contain the link's own folder reported as loops.
#pragma once

#include <QByteArray>
#include <functional>

namespace KestControls::FolderReading {

enum class Kind { File, Folder, LoopedFolder };

// Calls `entry` for each name not starting with "." until it returns false. False when the
// folder cannot be read.
bool forEachEntry(
    const QByteArray& folder, const std::function<bool(const QByteArray& name, Kind kind)>& entry);
// The same for the folder `name` inside the open folder `parent` (a descriptor), which saves
// looking the whole path up again for each of thousands of subfolders.
bool forEachEntryAt(int parent, const QByteArray& name, const QByteArray& path,
    const std::function<bool(const QByteArray& name, Kind kind)>& entry);

// An open folder, closed when it goes; fd() is -1 when it cannot be opened.
class OpenFolder {
public:
    explicit OpenFolder(const QByteArray& path);
    ~OpenFolder();
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

} // namespace KestControls::FolderReading
