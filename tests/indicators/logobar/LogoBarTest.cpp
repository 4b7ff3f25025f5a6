// SPDX-License-Identifier: MIT
#include "indicators/logobar/LogoBar.h"

#include "testkit/PixelProbe.h"

#include "foundation/gdi/Gdi.h"
#include "foundation/host/children/PictureBox.h"
#include "foundation/host/contract/ControlSurface.h"
#include "foundation/host/contract/StdFont.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace KestControls;
using namespace KestControls::gdi;
using KestControls::TestKit::imageOf;
using KestControls::TestKit::pixelAt;

namespace {

// Builds a logo bar with a known pixel height and reads back what it painted. Surface sizes are
// set in units of 15 to the pixel, so 270 makes the strip 18 pixels wide and a height of 300
// pixels is passed as 4500.
struct Bar {
    Bar(int heightPixels, OLE_COLOR start, OLE_COLOR end, const QString& caption = {})
    {
        control.Caption(caption);
        control.StartColor(start);
        control.EndColor(end);
        control.Surface().Width(270);
        control.Surface().Height(float(heightPixels * 15));
    }
    // Reads the child picture box rather than the control's own surface, because the gradient and
    // the caption are painted there.
    QImage image() const { return imageOf(control.picLogo().hDC()); }
    LogoBar control;
};

// A COLORREF keeps red in its low byte, so the mask alone gives the channel the gradient varies.
int red(COLORREF c)
{
    return int(c & 0xFF);
}

} // namespace

TEST(LogoBarTest, BandsAreOnePixelUpTo255PixelsAndTwoAt510)
{
    // Counting bands k from 0 at the bottom, the expected red is k - 1, held at 0. At 255 pixels,
    // row 252 is band 2 and gives 1, and row 0 is band 254 and gives 253. At 510 pixels each band
    // covers two rows, so rows 505 and 504 share band 2.
    struct Case {
        int height;
        int y;
        int red;
    };
    // Black at the bottom to red at the top: the two lowest bands both keep the start colour.
    const Case cases[] = {
        { 255, 254, 0 },
        { 255, 253, 0 },
        { 255, 252, 1 },
        { 255, 128, 125 },
        { 255, 0, 253 },
        { 510, 509, 0 },
        { 510, 506, 0 },
        { 510, 505, 1 },
        { 510, 504, 1 },
        { 510, 1, 253 },
        { 510, 0, 253 },
    };
    for (const Case& c : cases) {
        const Bar bar(c.height, 0, RGB(255, 0, 0));
        const QImage image = bar.image();
        // A wrong height would shift every band, so the case stops here instead of reporting
        // misleading colours.
        ASSERT_EQ(image.height(), c.height);
        EXPECT_EQ(red(pixelAt(image, 10, c.y)), c.red) << "height " << c.height << " y " << c.y;
    }
}

TEST(LogoBarTest, EqualColoursGiveAUniformBarAndSystemColoursAreTranslated)
{
    // The second colour has the high bit set, which marks a system colour index rather than an RGB
    // value. The bar must resolve it as translateColor does.
    for (const OLE_COLOR colour : { OLE_COLOR(RGB(0, 160, 0)), OLE_COLOR(0x8000000Fu) }) {
        const Bar bar(300, colour, colour);
        const QImage image = bar.image();
        for (const int y : { 0, 1, 150, 298, 299 })
            EXPECT_EQ(pixelAt(image, 5, y), translateColor(colour)) << y;
    }
}

TEST(LogoBarTest, TheCaptionRunsUpwardsFromSixteenPixelsAboveTheBottom)
{
    Bar bar(300, 0, 0, QStringLiteral("Kest Controls"));
    bar.control.CaptionColor(0xFFFFFFu);
    const QImage image = bar.image();
    // Both limits start outside the image on the wrong side, so the first white pixel sets them,
    // and inkBottom stays at -1 when nothing was drawn.
    int inkTop = image.height();
    int inkBottom = -1;
    int inkRight = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (pixelAt(image, x, y) == 0xFFFFFFu) {
                inkTop = std::min(inkTop, y);
                inkBottom = std::max(inkBottom, y);
                inkRight = std::max(inkRight, x);
            }
    ASSERT_GE(inkBottom, 0) << "no caption drawn";
    EXPECT_LE(inkBottom, 300 - 16);
    EXPECT_LT(inkRight, 16); // the text is turned: its line height lies across the bar
    EXPECT_GT(inkBottom - inkTop, 60); // and its length along it
}

TEST(LogoBarTest, TheCaptionIsDrawnAtItsSizeRoundedToWholePoints)
{
    // The length of the caption's ink along the bar, for a font of the given size.
    const auto inkLength = [](float points) {
        Bar bar(300, 0, 0, QStringLiteral("KLMN"));
        bar.control.CaptionColor(0xFFFFFFu);
        // The size is changed on a clone, and the new font is then assigned through the setter.
        auto font = bar.control.Font()->clone();
        font->Size(points);
        bar.control.Font(font);
        const QImage image = bar.image();
        int top = image.height();
        int bottom = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (pixelAt(image, x, y) == 0xFFFFFFu) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        return bottom - top;
    };
    EXPECT_EQ(inkLength(9.75f), inkLength(10));
    EXPECT_EQ(inkLength(10.4f), inkLength(10)); // 13.9 pixels unrounded, 13.3 from 10 points
    // 9.25 rounds down to 9 points, so the caption must come out shorter. This also shows that the
    // size has an effect at all.
    EXPECT_LT(inkLength(9.25f), inkLength(10));
}

// The logo strip passes its clicks and mouse events on as the control's, in order.
TEST(LogoBarTest, TheLogoForwardsClicksAndTheMouse)
{
    Bar bar(100, 0, 0);
    bar.control.show();
    std::vector<std::string> events;
    QObject::connect(&bar.control, &LogoBar::Click, [&] { events.push_back("Click"); });
    QObject::connect(&bar.control, &LogoBar::DblClick, [&] { events.push_back("DblClick"); });
    const auto record = [&](const char* name) {
        // The name is captured by value because this inner function outlives the call to record,
        // while events is shared by reference so that the order across signals is kept.
        return [&events, name](int16_t& button, int16_t&, float&, float&) {
            events.push_back(std::string(name) + " " + std::to_string(button));
        };
    };
    QObject::connect(&bar.control, &LogoBar::MouseDown, record("Down"));
    QObject::connect(&bar.control, &LogoBar::MouseMove, record("Move"));
    QObject::connect(&bar.control, &LogoBar::MouseUp, record("Up"));
    QWidget& logo = bar.control.picLogo();
    const QPointF at(3, 20);
    const auto send = [&](QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, at, logo.mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(&logo, &event);
    };
    send(QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    send(QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    // The first release gives Up and then Click. The release after the double click gives Up
    // alone, so a double click must not produce a second Click.
    EXPECT_EQ(events, (std::vector<std::string> { "Move 0", "Down 1", "Up 1", "Click", "DblClick", "Up 1" }));
}
