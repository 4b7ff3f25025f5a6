// SPDX-License-Identifier: MIT
#include "indicators/animgif/FileExists_p.h"

#include <QDir>
#include <QFileInfo>

namespace KestControls::animgif {

bool fileExists(const QString& fileName)
{
    if (fileName.isEmpty())
        return false;
    const QFileInfo info(fileName);
    const QString name = info.fileName();
    if (!name.contains(QLatin1Char('*')) && !name.contains(QLatin1Char('?')))
        return info.isFile();
    const QDir folder = info.dir();
    return !folder.entryList({ name }, QDir::Files | QDir::Hidden | QDir::System).isEmpty();
}

} // namespace KestControls::animgif
