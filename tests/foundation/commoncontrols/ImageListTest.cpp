// SPDX-License-Identifier: MIT
// The image list: images by key or by 1-based index, kept in order as images come and go.
#include "foundation/commoncontrols/ImageList.h"

#include "foundation/core/KestError.h"
#include "foundation/host/contract/StdPicture.h"
#include "support/ExpectError.h"

#include <gtest/gtest.h>

using namespace KestControls;

namespace {

// Adds small solid-colour pictures to an image list and checks lookup, renumbering, refusals and
// the size at which images are drawn. Each test owns its list and reaches the collection through
// ListImages(), so no state passes between tests. One helper makes the pictures; the other reads
// the collection back as a list of keys, so that a whole order can be compared at once. Order
// matters where the size is set: it is refused while an image is held and accepted after Clear().
std::shared_ptr<StdPicture> picture(int width, int height, QRgb color = 0xFF0000)
{
    // RGB32 ignores the alpha byte, so the default colour 0xFF0000, whose alpha is 0, still fills
    // as opaque red.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return StdPicture::fromImage(image);
}

QStringList keys(const ListImages& images)
{
    QStringList result;
    for (int32_t i = 1; i <= images.Count(); ++i)
        result << images(i).Key();
    return result;
}

} // namespace

TEST(ImageList, ImagesAreFoundByKeyWithTheirOneBasedIndex)
{
    ImageList list;
    const auto hd = picture(16, 16);
    list.ListImages().Add(QStringLiteral("hd"), hd);
    list.ListImages().Add(QStringLiteral("dt"), picture(16, 16));
    list.ListImages().Add(QString(), picture(16, 16)); // keys are optional
    list.ListImages().Add(QStringLiteral("zip"), picture(16, 16));

    EXPECT_EQ(list.ListImages()(QStringLiteral("hd")).Index(), 1);
    EXPECT_EQ(list.ListImages()(QStringLiteral("zip")).Index(), 4);
    EXPECT_EQ(list.ListImages()(QStringLiteral("hd")).Picture(), hd);
    EXPECT_EQ(list.ListImages()(2).Key(), QStringLiteral("dt"));
    EXPECT_TRUE(list.ListImages().exists(QStringLiteral("dt")));
    EXPECT_FALSE(list.ListImages().exists(QStringLiteral("DT"))); // keys are exact
    EXPECT_FALSE(list.ListImages().exists(QString()));
    EXPECT_EQ(list.ImageWidth(), 16);
    EXPECT_EQ(list.ImageHeight(), 16);
}

TEST(ImageList, InsertingAndRemovingRenumbersTheImagesAfter)
{
    ImageList list;
    ListImages& images = list.ListImages();
    images.Add(QStringLiteral("a"), picture(8, 8));
    // The reference is kept across a later insert and removal, so the element must stay where it
    // is while its index goes from 2 to 3 and back to 2.
    ListImage& last = images.Add(QStringLiteral("c"), picture(8, 8));
    images.Add(2, QStringLiteral("b"), picture(8, 8));
    EXPECT_EQ(keys(images), (QStringList { "a", "b", "c" }));
    EXPECT_EQ(last.Index(), 3);

    images.Remove(QStringLiteral("a"));
    EXPECT_EQ(keys(images), (QStringList { "b", "c" }));
    EXPECT_EQ(last.Index(), 2);
    images.Add(1, QStringLiteral("a"), picture(8, 8));
    EXPECT_EQ(images(QStringLiteral("a")).Index(), 1);
}

TEST(ImageList, RefusesWhatTheListCannotHold)
{
    ImageList list;
    ListImages& images = list.ListImages();
    images.Add(QStringLiteral("lt"), picture(32, 32));

    EXPECT_RAISES(ListImages::KeyNotUnique, images.Add(QStringLiteral("lt"), picture(32, 32)));
    // With one image held, index 3 lies beyond even the place just after the last image.
    EXPECT_RAISES(ListImages::IndexOutOfBounds, images.Add(3, QStringLiteral("x"), picture(32, 32)));
    EXPECT_RAISES(ErrorNumber::InvalidPicture, images.Add(QStringLiteral("x"), nullptr));
    EXPECT_RAISES(ListImages::ElementNotFound, images(QStringLiteral("missing")));
    EXPECT_RAISES(ListImages::IndexOutOfBounds, images(0));
    EXPECT_RAISES(ListImages::IndexOutOfBounds, images(2));
    EXPECT_RAISES(ImageList::SizeReadOnly, list.ImageWidth(16));
    EXPECT_EQ(images.Count(), 1); // nothing refused was added

    // Emptying the list makes the size writable again; the size set here then holds against the 32
    // x 32 picture added after it.
    images.Clear();
    list.ImageWidth(16);
    list.ImageHeight(16);
    images.Add(QStringLiteral("big"), picture(32, 32));
    EXPECT_EQ(list.Image(1).size(), QSize(16, 16)); // drawn at the list's size
}
