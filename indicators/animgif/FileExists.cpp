// SPDX-License-Identifier: MIT
#include "indicators/animgif/FileExists_p.h"

#include "browse/filesystem/file.h"

#include <QFileInfo>

namespace KestControls::animgif {

bool fileExists(const QString& fileName)
{
    // The library's own resources (":/...") are no files of the file system, which the common
    // test reads directly; a picture compiled into a program is still a file to play.
    if (fileName.startsWith(QLatin1Char(':')))
        return QFileInfo(fileName).isFile();
    return file::FileExists(fileName);
}

} // namespace KestControls::animgif
