// SPDX-License-Identifier: MIT
#include "foundation/commoncontrols/ImageList.h"

#include "foundation/core/KestError.h"
#include "foundation/host/contract/StdPicture.h"

namespace KestControls {

// Hands out pictures at one common size. Private owns the collection and the two size values;
// callers fill the collection through ListImages(), and Image() fetches a picture from it and
// scales it. A size value of 0 lets the first picture in the list decide, and a size can be set
// just while the list is empty.
class ImageList::Private {
public:
    KestControls::ListImages images;
    int16_t width = 0;
    int16_t height = 0;
};

ImageList::ImageList(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
}

ImageList::~ImageList() = default;

namespace {

void setSize(int16_t& field, int16_t pixels, const ListImages& images)
{
    // Checked before the range, so a negative size on a filled list reports SizeReadOnly.
    if (images.Count() > 0)
        throw KestError(
            ImageList::SizeReadOnly, QStringLiteral("Property is read-only if image list contains images"));
    if (pixels < 0)
        throw KestError(ErrorNumber::InvalidPropertyValue);
    field = pixels;
}

} // namespace

int16_t ImageList::ImageWidth() const
{
    // Worked out on each call and not stored, so removing the first image can change the result.
    if (d->width == 0 && d->images.Count() > 0)
        return int16_t(d->images.Item(1).Picture()->pixelWidth());
    return d->width;
}
void ImageList::ImageWidth(int16_t pixels)
{
    setSize(d->width, pixels, d->images);
}

int16_t ImageList::ImageHeight() const
{
    if (d->height == 0 && d->images.Count() > 0)
        return int16_t(d->images.Item(1).Picture()->pixelHeight());
    return d->height;
}
void ImageList::ImageHeight(int16_t pixels)
{
    setSize(d->height, pixels, d->images);
}

ListImages& ImageList::ListImages()
{
    return d->images;
}
const ListImages& ImageList::ListImages() const
{
    return d->images;
}

QImage ImageList::Image(int32_t index) const
{
    const QImage& image = d->images.Item(index).Picture()->image();
    const QSize size(ImageWidth(), ImageHeight());
    if (image.size() == size || size.isEmpty())
        return image;
    // Proportions are not kept: a 32 by 16 picture in a 16 by 16 list is squeezed to half its
    // width.
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace KestControls
