// SPDX-License-Identifier: MIT
// Icons of file types and places from the desktop's icon theme.
#pragma once

#include <memory>

#include "kestcontrols_export.h"

#include <QImage>
#include <QStringList>

namespace KestControls {

class KESTCONTROLS_EXPORT FileIconService {
public:
    using Service = FileIconService;
    static std::unique_ptr<FileIconService> makeDefault();

    virtual ~FileIconService();
    // The first of `themeNames` (freedesktop icon names, "folder", "text-x-generic", ...) that
    // the theme has, at `size` pixels square; a null image when it has none of them.
    virtual QImage themeIcon(const QStringList& themeNames, int size) = 0;
};

} // namespace KestControls
