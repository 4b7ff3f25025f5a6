// SPDX-License-Identifier: MIT
// Pictures from files (each format written by the test into its own folder) and from the
// component's resources; what is not one of the host's pictures is refused with the host's
// error numbers.
#include "foundation/host/contract/LoadPicture.h"

#include "foundation/core/KestError.h"
#include "foundation/gdi/Gdi.h"
#include "foundation/host/contract/StdPicture.h"

#include "support/ExpectError.h"
#include "testkit/GoogleTest.h"
#include "testkit/LiveObjects.h"

#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace KestControls;

namespace {

// Feeds picture files and resource names to the loaders and checks the type, size, pixels and
// handle of the result, or the error number raised. A file test writes its input with one of the
// two helpers, which return the full path to pass straight to LoadPicture. The folder belongs to
// the fixture, so each test starts with an empty one that is deleted with its files afterwards.
// The resource and StdPicture tests need no folder and stand outside the fixture.
class LoadPictureTest : public ::testing::Test {
protected:
    // Writes the bytes as they are, which allows files that no encoder would produce. The file is
    // closed on return, so the content is on disk before a loader opens the path.
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // The format is given apart from the name, so the content and the extension can disagree on
    // purpose.
    QString writeImage(const QString& name, const char* format, const QImage& image)
    {
        const QString path = dir.filePath(name);
        QImageWriter writer(path, format);
        EXPECT_TRUE(writer.write(image)) << format << ": " << writer.errorString().toStdString();
        return path;
    }

    QTemporaryDir dir;
};

// Width and height differ, so a loader that swapped them would be noticed.
QImage sample()
{
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(QColor(200, 40, 20));
    image.setPixel(5, 3, qRgb(10, 220, 30));
    return image;
}

// A 1 x 1 GIF whose one pixel is red (Qt writes no GIF of its own).
const QByteArray kRedGif = QByteArray::fromHex("47494638396101000100800000"
                                               "ff0000000000"
                                               "2c00000000010001000002024401003b");

} // namespace

TEST_F(LoadPictureTest, ReadsEachFormatByItsContent)
{
    ASSERT_TRUE(dir.isValid());
    struct Case {
        QString path;
        StdPicture::PictureType type;
        QSize size;
        QRgb topLeft;
    };
    // The files are written while this table is being built, so all of them exist before the first
    // one is loaded.
    const Case cases[] = {
        { writeImage("a.bmp", "bmp", sample()), StdPicture::PictureType::Bitmap, { 6, 4 },
            qRgb(200, 40, 20) },
        { writeImage("a.png", "png", sample()), StdPicture::PictureType::Bitmap, { 6, 4 },
            qRgb(200, 40, 20) },
        { writeImage("a.ico", "ico", sample()), StdPicture::PictureType::Icon, { 6, 4 }, qRgb(200, 40, 20) },
        { write("a.gif", kRedGif), StdPicture::PictureType::Bitmap, { 1, 1 }, qRgb(255, 0, 0) },
        // The name says nothing: a PNG called .jpg is still read.
        { writeImage("png-named.jpg", "png", sample()), StdPicture::PictureType::Bitmap, { 6, 4 },
            qRgb(200, 40, 20) },
    };
    for (const Case& c : cases) {
        const auto picture = LoadPicture(c.path);
        ASSERT_NE(picture, nullptr) << c.path.toStdString();
        EXPECT_EQ(picture->Type(), c.type) << c.path.toStdString();
        EXPECT_EQ(QSize(picture->pixelWidth(), picture->pixelHeight()), c.size) << c.path.toStdString();
        // Alpha is forced to opaque as in qRgb, so that only red, green and blue decide.
        EXPECT_EQ(picture->image().pixel(0, 0) | 0xFF000000u, c.topLeft) << c.path.toStdString();
        EXPECT_NE(picture->Handle(), 0);
    }

    // JPEG is lossy: its size and a colour near the original.
    const auto jpeg = LoadPicture(writeImage("a.jpeg", "jpeg", sample()));
    ASSERT_NE(jpeg, nullptr);
    EXPECT_EQ(jpeg->Type(), StdPicture::PictureType::Bitmap);
    EXPECT_EQ(jpeg->pixelWidth(), 6);
    // Compression may shift the colour, so any red from 170 to 230 is accepted.
    EXPECT_NEAR(qRed(jpeg->image().pixel(0, 0)), 200, 30);
}

TEST_F(LoadPictureTest, RefusesWhatIsNoPictureOfTheHosts)
{
    ASSERT_TRUE(dir.isValid());
    // No path gives a null picture, not an error; callers must be ready for null.
    EXPECT_EQ(LoadPicture(QString()), nullptr);
    EXPECT_RAISES(ErrorNumber::FileNotFound, LoadPicture(dir.filePath("missing.bmp")));
    // A folder exists but cannot be read as a file, so its error differs from that of a missing
    // file.
    EXPECT_RAISES(ErrorNumber::PathFileAccessError, LoadPicture(dir.path()));
    EXPECT_RAISES(ErrorNumber::InvalidPicture, LoadPicture(write("text.png", "not a picture at all")));
    EXPECT_RAISES(ErrorNumber::InvalidPicture, LoadPicture(write("empty.bmp", QByteArray())));
    QByteArray png;
    {
        QFile file(writeImage("whole.png", "png", sample()));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        png = file.readAll();
    }
    // Half a PNG still begins with a valid signature. It must fail in decoding, and no partly read
    // picture may come back.
    EXPECT_RAISES(ErrorNumber::InvalidPicture, LoadPicture(write("cut.png", png.left(png.size() / 2))));
    // Qt reads XPM, but the host does not take it for a picture.
    EXPECT_RAISES(ErrorNumber::InvalidPicture, LoadPicture(writeImage("a.xpm", "xpm", sample())));
}

TEST(LoadResPicture, ReadsTheComponentsOwnPicturesByName)
{
    const auto icon = LoadResPicture(QStringLiteral("kesticon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->Type(), StdPicture::PictureType::Bitmap);
    EXPECT_EQ(icon->pixelWidth(), 16);
    // 16 x 2540 / 96 is 423.3, kept as the whole number 423.
    EXPECT_EQ(icon->Width(), 423); // HiMetric: 16 pixels at 96 dots per inch
    EXPECT_EQ(icon->Height(), 423);

    // An unknown name, a number, a bitmap asked for as an icon and a name with a path in it all
    // end in the same error. Unlike an empty file path, none of them gives null.
    for (const auto& attempt :
        std::initializer_list<std::function<void()>> { [] { LoadResPicture(QStringLiteral("NOSUCH")); },
            [] { LoadResPicture(101); }, [] { LoadResPicture(QStringLiteral("KESTICON"), vbResIcon); },
            [] { LoadResPicture(QStringLiteral("../pictures/KESTICON")); } })
        EXPECT_RAISES(ErrorNumber::ResourceNotFound, attempt());
}

TEST(StdPicture, TheHandleLivesAsLongAsThePicture)
{
    const TestKit::LiveObjectsSnapshot before;
    HBITMAP handle = 0;
    {
        QImage image(3, 2, QImage::Format_ARGB32);
        image.fill(qRgba(0, 0, 255, 255));
        const auto picture = StdPicture::fromImage(image);
        // The picture owns the handle. This copy does not keep the bitmap alive, so the size
        // lookup must fail once the block has released the picture.
        handle = picture->Handle();
        int width = 0;
        int height = 0;
        ASSERT_TRUE(gdi::GetBitmapSize(handle, &width, &height));
        EXPECT_EQ(QSize(width, height), QSize(3, 2));
        // The source had an alpha channel; the picture stores its pixels without one.
        EXPECT_EQ(picture->image().format(), QImage::Format_RGB32);
    }
    int width = 0;
    int height = 0;
    EXPECT_FALSE(gdi::GetBitmapSize(handle, &width, &height));
    EXPECT_TRUE(TestKit::unchanged(before));
    // An image without pixels makes no picture object at all, so there is no handle to release.
    EXPECT_EQ(StdPicture::fromImage(QImage()), nullptr);
}
