// SPDX-License-Identifier: MIT
#include "foundation/host/services/volumes/QtVolumes_p.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStorageInfo>
#include <algorithm>

namespace KestControls {

namespace {

// /sys/block/<disk>/removable says whether the disk behind a device can be taken out.
bool isRemovableDevice(const QByteArray& device)
{
    // A network source such as "host:/share" or a bare "tmpfs" has no disk entry to ask about.
    if (!device.startsWith("/dev/"))
        return false;
    // Drops the five characters of "/dev/", so "/dev/sdb1" becomes "sdb1".
    QString disk = QString::fromLocal8Bit(device.mid(5));
    // sdb1 -> sdb, mmcblk0p1 -> mmcblk0
    for (const QString& candidate : { disk, disk.left(disk.lastIndexOf(QLatin1Char('p'))),
             QString(disk).remove(QRegularExpression(QStringLiteral("[0-9]+$"))) }) {
        // Cutting at a leading "p" leaves nothing, and an empty name would make a path to no disk.
        if (candidate.isEmpty())
            continue;
        // A partition has no entry directly under /sys/block, so "sdb1" fails to open and the loop
        // goes on to "sdb". The first flag that opens decides the answer.
        QFile flag(QStringLiteral("/sys/block/%1/removable").arg(candidate));
        if (flag.open(QIODevice::ReadOnly))
            return flag.readAll().trimmed() == "1";
    }
    return false;
}

// The file system type is judged before the device, because an optical drive also reports itself
// removable and would otherwise come out as Removable.
VolumesService::DriveKind kindOf(const QStorageInfo& storage)
{
    using Kind = VolumesService::DriveKind;
    const QByteArray type = storage.fileSystemType().toLower();
    // The prefix test also takes "nfs4", and the substring test takes "fuse.sshfs".
    if (type.startsWith("nfs") || type == "cifs" || type == "smbfs" || type == "smb3"
        || type.contains("sshfs") || type == "9p" || type == "afs")
        return Kind::Remote;
    if (type == "iso9660" || type == "udf")
        return Kind::Optical;
    if (type == "tmpfs" || type == "ramfs")
        return Kind::RamDisk;
    if (isRemovableDevice(storage.device()))
        return Kind::Removable;
    // Must follow the removable test, since removable disks have "/dev/" paths too.
    if (storage.device().startsWith("/dev/"))
        return Kind::Fixed;
    return Kind::Unknown;
}

} // namespace

QString QtVolumes::personalFolder()
{
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty() || !QFileInfo(documents).isDir())
        documents = QDir::homePath();
    // Stopping at one character keeps a bare "/" from becoming empty.
    while (documents.size() > 1 && documents.endsWith(QLatin1Char('/')))
        documents.chop(1);
    return documents;
}

std::vector<VolumesService::Volume> QtVolumes::volumes()
{
    std::vector<Volume> volumes;
    for (const QStorageInfo& storage : QStorageInfo::mountedVolumes()) {
        if (!storage.isValid() || !storage.isReady())
            continue;
        QString root = storage.rootPath();
        // "/media/usb" becomes "/media/usb/", while the root "/" stays as it is.
        if (!root.endsWith(QLatin1Char('/')))
            root += QLatin1Char('/');
        QString name = storage.displayName();
        if (name.isEmpty())
            name = root;
        volumes.push_back({ root, name, kindOf(storage) });
    }
    std::sort(volumes.begin(), volumes.end(),
        [](const Volume& a, const Volume& b) { return a.rootPath < b.rootPath; });
    return volumes;
}

std::unique_ptr<VolumesService> VolumesService::makeDefault()
{
    return std::make_unique<QtVolumes>();
}

} // namespace KestControls
