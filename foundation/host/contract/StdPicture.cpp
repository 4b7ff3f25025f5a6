// SPDX-License-Identifier: MIT
#include "foundation/host/contract/StdPicture.h"

#include "foundation/gdi/Gdi.h"

#include <cmath>

namespace KestControls {

namespace {

// HiMetric (0.01 mm) from pixels at 96 dots per inch.
int32_t himetric(int pixels)
{
    return int32_t(std::nearbyint(pixels * 2540.0 / 96.0));
}

} // namespace

class StdPicture::Private {
public:
    QImage image;
    PictureType type = PictureType::None;
    HBITMAP handle = 0;
};

StdPicture::StdPicture(const QImage& image, PictureType type)
    : d(std::make_unique<Private>())
{
    d->type = type;
    d->image
        = image.convertToFormat(type == PictureType::Icon ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    d->image.setDevicePixelRatio(1.0);
    d->handle = gdi::createBitmapFromImage(d->image);
}

std::shared_ptr<StdPicture> StdPicture::fromImage(const QImage& image, PictureType type)
{
    if (image.isNull() || type == PictureType::None)
        return nullptr;
    return std::shared_ptr<StdPicture>(new StdPicture(image, type));
}

StdPicture::~StdPicture()
{
    if (d->handle)
        gdi::DeleteObject(d->handle);
}

HBITMAP StdPicture::Handle() const
{
    return d->handle;
}
StdPicture::PictureType StdPicture::Type() const
{
    return d->type;
}
int32_t StdPicture::Width() const
{
    return himetric(d->image.width());
}
int32_t StdPicture::Height() const
{
    return himetric(d->image.height());
}
int StdPicture::pixelWidth() const
{
    return d->image.width();
}
int StdPicture::pixelHeight() const
{
    return d->image.height();
}
const QImage& StdPicture::image() const
{
    return d->image;
}

} // namespace KestControls
