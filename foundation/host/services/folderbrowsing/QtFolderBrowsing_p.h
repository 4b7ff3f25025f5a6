// SPDX-License-Identifier: MIT
// The real folder dialog on QFileDialog (Qt's own widgets, so that the status line and the root
// can be kept): folders only, kept at or below the root, with the status line under the view.
#pragma once

#include "foundation/host/services/folderbrowsing/FolderBrowsingService.h"

namespace KestControls {

class QtFolderBrowsing final : public FolderBrowsingService {
public:
    std::optional<QString> browse(const Request& request, QWidget* owner) override;
};

} // namespace KestControls
