// SPDX-License-Identifier: MIT
// The volumes on Qt: QStandardPaths for the personal and special folders, QStorageInfo for the volumes.
#pragma once

#include "foundation/host/services/volumes/VolumesService.h"

namespace KestControls {

class QtVolumes final : public VolumesService {
public:
    QString personalFolder() override;
    std::vector<Volume> volumes() override;
};

} // namespace KestControls
