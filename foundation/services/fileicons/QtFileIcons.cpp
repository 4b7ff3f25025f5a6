/*
 * Turns the first usable icon among several theme names into an image.
 */
#include "foundation/services/fileicons/QtFileIcons_p.h"

#include <QIcon>

namespace KestControls {

QImage QtFileIcons::themeIcon(const QStringList& themeNames, int size)
{
    for (const QString& name : themeNames) {
        if (!QIcon::hasThemeIcon(name))
            continue;
        const QImage image = QIcon::fromTheme(name).pixmap(size, size).toImage();
        // A listed icon may still render to nothing; the next name is then tried.
        if (!image.isNull())
            return image;
    }
    return {};
}

} // namespace KestControls
