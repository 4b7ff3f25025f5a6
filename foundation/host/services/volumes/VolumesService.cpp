// SPDX-License-Identifier: MIT
#include "foundation/host/services/volumes/VolumesService.h"

#include <QStandardPaths>

namespace KestControls {

VolumesService::~VolumesService() = default;

QString VolumesService::specialFolder(int32_t csidl)
{
    // Has no value until the switch sets it, so a new case must either assign it or return.
    QStandardPaths::StandardLocation location;
    switch (csidl) {
    case 0x00: // desktop
    case 0x10: // desktop folder
        location = QStandardPaths::DesktopLocation;
        break;
    case 0x02: // programs
        location = QStandardPaths::ApplicationsLocation;
        break;
    case 0x05: // documents
        // A virtual call, so the number gives the same folder as the implementation's own
        // personalFolder().
        return personalFolder();
    case 0x0D:
        location = QStandardPaths::MusicLocation;
        break;
    case 0x0E:
        location = QStandardPaths::MoviesLocation;
        break;
    case 0x11: // drives: every volume is mounted below the root
        return QStringLiteral("/");
    case 0x1A: // application data
        location = QStandardPaths::GenericConfigLocation;
        break;
    case 0x1C: // local application data
        location = QStandardPaths::GenericDataLocation;
        break;
    case 0x20: // internet cache
        location = QStandardPaths::GenericCacheLocation;
        break;
    case 0x27:
        location = QStandardPaths::PicturesLocation;
        break;
    case 0x28: // the user's profile
        location = QStandardPaths::HomeLocation;
        break;
    default:
        // A number without a mapping returns here, before the unset location could be read.
        return {};
    }
    // The result is empty when Qt can't determine the location; the loop below then does nothing
    // and the empty text is returned.
    QString folder = QStandardPaths::writableLocation(location).trimmed();
    // "/home/me/" loses its last slash, but a lone "/" is kept.
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

} // namespace KestControls
