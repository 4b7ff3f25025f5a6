// Where the user's folders and the mounted volumes are: the personal (documents) folder and one
// entry per mounted volume with its mount point, display name and kind.
#pragma once

#include <memory>

#include "kestcontrols_export.h"

#include <QString>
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
    // The mounted volumes, ordered by mount point.
    virtual std::vector<Volume> volumes() = 0;
};

} // namespace KestControls
