// SPDX-License-Identifier: MIT
#include "foundation/host/services/fileicons/QtFileIcons_p.h"

#include <QIcon>

namespace KestControls {

// Tries the names in order and returns the first theme icon that renders to a non-null image, so a
// listed but undrawable icon falls through to the next name.
QImage QtFileIcons::themeIcon(const QStringList& themeNames, int size)
{
    for (const QString& name : themeNames) {
        if (!QIcon::hasThemeIcon(name))
            continue;
        const QImage image = QIcon::fromTheme(name).pixmap(size, size).toImage();
        if (!image.isNull())
            return image;
    }
    return {};
}

std::unique_ptr<FileIconService> FileIconService::makeDefault()
{
    return std::make_unique<QtFileIcons>();
}

} // namespace KestControls
