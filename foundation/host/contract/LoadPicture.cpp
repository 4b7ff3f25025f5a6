// SPDX-License-Identifier: MIT
#include "foundation/host/contract/LoadPicture.h"

#include "foundation/core/KestError.h"
#include "foundation/host/contract/StdPicture.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace KestControls {

namespace {

// Only the formats the host reads; Qt knows more, but nothing else is a picture here.
bool isPictureFormat(const QByteArray& format)
{
    return format == "bmp" || format == "gif" || format == "png" || format == "jpeg" || format == "jpg"
        || format == "ico";
}

std::shared_ptr<StdPicture> readPicture(QIODevice* device)
{
    QImageReader reader(device);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    if (!isPictureFormat(format))
        throw KestError(ErrorNumber::InvalidPicture);
    const QImage image = reader.read();
    if (image.isNull())
        throw KestError(ErrorNumber::InvalidPicture);
    return StdPicture::fromImage(
        image, format == "ico" ? StdPicture::PictureType::Icon : StdPicture::PictureType::Bitmap);
}

} // namespace

std::shared_ptr<StdPicture> LoadPicture(const QString& path)
{
    if (path.isEmpty())
        return nullptr;
    const QFileInfo info(path);
    if (!info.exists())
        throw KestError(ErrorNumber::FileNotFound);
    if (!info.isFile())
        throw KestError(ErrorNumber::PathFileAccessError);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw KestError(ErrorNumber::PathFileAccessError);
    return readPicture(&file);
}

std::shared_ptr<StdPicture> LoadResPicture(const QString& name, int16_t format)
{
    // Resource pictures live under :/KestControls/pictures/, named in capitals: NAME.bmp for
    // bitmaps, NAME.ico for icons.
    const QString suffix = format == vbResIcon ? QStringLiteral(".ico") : QStringLiteral(".bmp");
    const QString path = QStringLiteral(":/KestControls/pictures/") + name.toUpper() + suffix;
    QFile file(path);
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || (format != vbResBitmap && format != vbResIcon)
        || !file.open(QIODevice::ReadOnly))
        throw KestError(ErrorNumber::ResourceNotFound,
            QStringLiteral("Resource with identifier '%1' not found").arg(name));
    return readPicture(&file);
}

std::shared_ptr<StdPicture> LoadResPicture(int32_t id, int16_t format)
{
    return LoadResPicture(QString::number(id), format);
}

} // namespace KestControls
