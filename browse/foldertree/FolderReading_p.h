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

} // namespace KestControls::FolderReading
