// SPDX-License-Identifier: MIT
// File icons from Qt's icon theme (the desktop's, where the platform names one).
#pragma once

#include "foundation/host/services/fileicons/FileIconService.h"

namespace KestControls {

class QtFileIcons final : public FileIconService {
public:
    QImage themeIcon(const QStringList& themeNames, int size) override;
};

} // namespace KestControls
