// SPDX-License-Identifier: MIT
// Where the user's folders and the mounted volumes are: the personal (documents) folder, the other
// special folders by their shell folder numbers, and one entry per mounted volume with its mount
// point, display name and kind.
#pragma once

#include <memory>

#include "kestcontrols_export.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace KestControls {

class KESTCONTROLS_EXPORT VolumesService {
public:
    using Service = VolumesService;
    static std::unique_ptr<VolumesService> makeDefault();

    enum class DriveKind { Unknown, Removable, Fixed, Remote, Optical, RamDisk };

    struct Volume {
        QString rootPath; // the mount point, ending in "/"
        QString displayName;
        DriveKind kind = DriveKind::Unknown;
    };

    virtual ~VolumesService();

    // The personal folder, without a trailing separator.
    virtual QString personalFolder() = 0;
    // The folder a shell folder number (CSIDL) stands for here, without a trailing separator;
    // empty for a number this platform has no folder for. The user directories come from the XDG
    // settings: desktop 0 and 16 the desktop directory, personal 5 personalFolder(), music 13,
    // videos 14, pictures 39, programs 2 the desktop entries' folder (applications), application
    // data 26, local application data 28, internet cache 32, the profile 40 the home folder,
    // drives 17 the file-system root "/" (every volume is mounted below it). The network
    // neighbourhood 18, favourites 6 and recent documents 8 have no folder here.
    // Implementations that only place the personal folder keep this mapping (on QStandardPaths).
    virtual QString specialFolder(int32_t csidl);
    // The mounted volumes, ordered by mount point.
    virtual std::vector<Volume> volumes() = 0;
};

} // namespace KestControls
