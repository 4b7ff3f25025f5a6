// SPDX-License-Identifier: MIT
// The picture box: AutoSize takes the picture's size (hidden or not), the picture and the image
// are kept apart, and size changes raise Resize at once.
#include "foundation/host/children/PictureBox.h"

#include "RecordingControl.h"

#include "foundation/gdi/Gdi.h"
#include "foundation/host/contract/ControlSurface.h"
#include "foundation/host/contract/StdPicture.h"

#include "testkit/GoogleTest.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace KestControls;

namespace {

constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kBlue = 0xFF0000;

std::shared_ptr<StdPicture> redPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 0));
    return StdPicture::fromImage(image);
}

} // namespace

TEST(PictureBox, AutoSizeMakesTheClientAreaThePictureEvenWhenHidden)
{
    QWidget container;
    PictureBox box(&container);
    box.setVisible(false);
    EXPECT_EQ(box.BorderStyle(), 1);
    int resizes = 0;
    QObject::connect(&box, &PictureBox::Resize, [&] { ++resizes; });
    box.AutoSize(true);
    box.AutoRedraw(true);
    box.Picture(redPicture(37, 11));

    EXPECT_EQ(resizes, 1);
    EXPECT_FLOAT_EQ(box.ScaleWidth(), 37 * 15);
    EXPECT_FLOAT_EQ(box.ScaleHeight(), 11 * 15);
    EXPECT_EQ(box.size(), QSize(41, 15)); // a 3D border of 2 pixels round it
    EXPECT_EQ(box.Surface().image().size(), QSize(37, 11));
    EXPECT_PIXEL(box.Surface().image(), 36, 10, kRed);

    // Without a border the box is the picture.
    box.BorderStyle(0);
    EXPECT_EQ(box.size(), QSize(37, 11));
    EXPECT_EQ(resizes, 2);
}

TEST(PictureBox, DrawingChangesTheImageOnlyAndClsRefillsItFromThePicture)
{
    PictureBox box;
    box.AutoSize(true);
    box.AutoRedraw(true);
    const auto picture = redPicture(8, 8);
    box.Picture(picture);

    const HBRUSH brush = gdi::CreateSolidBrush(kBlue);
    gdi::FillRect(box.hDC(), Rect { 0, 0, 4, 4 }, brush);
    gdi::DeleteObject(brush);
    EXPECT_PIXEL(box.Surface().image(), 1, 1, kBlue);
    EXPECT_EQ(box.Picture(), picture);
    EXPECT_EQ(picture->image().pixel(1, 1), qRgb(255, 0, 0));

    box.Cls();
    EXPECT_PIXEL(box.Surface().image(), 1, 1, kRed);

    // Assigning the picture again also starts from the picture.
    gdi::SetPixel(box.hDC(), 2, 2, kBlue);
    box.Picture(picture);
    EXPECT_PIXEL(box.Surface().image(), 2, 2, kRed);
}

TEST(PictureBox, MovingAHiddenBoxRaisesResizeAndSizesItsImage)
{
    QWidget container;
    PictureBox box(&container);
    box.BorderStyle(0);
    int resizes = 0;
    QObject::connect(&box, &PictureBox::Resize, [&] { ++resizes; });
    box.Move(150, 150, 600, 300);
    EXPECT_EQ(box.geometry(), QRect(10, 10, 40, 20));
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(box.Surface().image().size(), QSize(40, 20));
    box.Width(750);
    EXPECT_EQ(box.Surface().image().size(), QSize(50, 20));
    EXPECT_EQ(resizes, 2);
    box.Left(0); // a move alone is no resize
    EXPECT_EQ(resizes, 2);
}

TEST(PictureBox, PaintIsRaisedWithoutAutoRedrawOnly)
{
    QWidget container;
    auto* box = new PictureBox(&container);
    int paints = 0;
    QObject::connect(box, &PictureBox::Paint, [&] { ++paints; });
    container.show();
    EXPECT_EQ(paints, 1);
    box->Refresh();
    EXPECT_EQ(paints, 2);
    box->AutoRedraw(true);
    box->Refresh();
    box->resize(60, 60);
    EXPECT_EQ(paints, 2);
}

TEST(PictureBox, MouseEventsAreSignalsInTheBoxsScale)
{
    PictureBox box;
    box.BorderStyle(0);
    box.ScaleMode(ControlSurface::vbPixels);
    box.resize(50, 50);
    QStringList seen;
    QObject::connect(&box, &PictureBox::MouseDown, [&](int16_t b, int16_t s, float x, float y) {
        seen << QStringLiteral("Down %1 %2 %3 %4").arg(b).arg(s).arg(x).arg(y);
    });
    QObject::connect(&box, &PictureBox::MouseUp, [&](int16_t b, int16_t s, float x, float y) {
        seen << QStringLiteral("Up %1 %2 %3 %4").arg(b).arg(s).arg(x).arg(y);
    });
    QObject::connect(&box, &PictureBox::Click, [&] { seen << QStringLiteral("Click"); });
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 4), QPointF(3, 4), Qt::LeftButton, Qt::LeftButton,
        Qt::ShiftModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(3, 4), QPointF(3, 4), Qt::LeftButton,
        Qt::NoButton, Qt::ShiftModifier);
    QCoreApplication::sendEvent(&box, &press);
    QCoreApplication::sendEvent(&box, &release);
    EXPECT_EQ(seen, (QStringList { "Down 1 1 3 4", "Up 1 1 3 4", "Click" }));
}
