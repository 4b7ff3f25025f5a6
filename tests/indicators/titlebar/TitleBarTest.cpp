// SPDX-License-Identifier: MIT
#include "indicators/titlebar/TitleBar.h"
#include "indicators/titlebar/Banner.h"
#include "indicators/titlebar/TitleBarLayout_p.h"

#include "foundation/host/children/Image.h"
#include "foundation/host/children/Label.h"
#include "foundation/host/children/Line.h"
#include "foundation/host/children/PictureBox.h"
#include "foundation/host/contract/ControlSurface.h"
#include "foundation/host/persistence/PropertyBag.h"
#include "testkit/PixelProbe.h"

#include <QApplication>
#include <QMouseEvent>
#include <algorithm>
#include <gtest/gtest.h>

using namespace KestControls;

// Checks the layout, the saved properties and the forwarded events of two caption controls,
// TitleBar and Banner. Sizes are in twips, 15 to a pixel, and placed parts land on whole pixels.
// Writing a size or an alignment lays the child parts out again, so the tests set one and then
// read the children. Clicks and mouse events start at a child and come out as signals of the
// control. This first test covers the bare arithmetic: half the gap, (405 - 400) / 2 = 2.5, or the
// fallback when the gap is zero or negative.
TEST(TitleBarTest, AMiddleAlignedItemKeepsAPositiveGapAndTakesTheInsetOtherwise)
{
    struct Case {
        float bar, item, fallback, top;
    };
    const Case cases[]
        = { { 405, 400, 30, 2.5f }, { 405, 405, 30, 30 }, { 405, 500, 60, 60 }, { 405, 305, 60, 50 } };
    for (const Case& c : cases)
        EXPECT_EQ(centredTop(c.bar, c.item, c.fallback), c.top) << c.item;
    // The same rule for the bottom edge: a gap of 0 gives the inset of 30, otherwise the whole gap
    // is used, 405 - 300 = 105.
    EXPECT_EQ(bottomTop(405, 405, 30), 30);
    EXPECT_EQ(bottomTop(405, 300, 30), 105);
}

TEST(TitleBarTest, LaysOutTheCaptionAndIconByTheirAlignments)
{
    TitleBar bar;
    bar.Surface().Width(9000);
    bar.Surface().Height(405);
    EXPECT_EQ(bar.imgIcon().Height(), 300);
    EXPECT_EQ(bar.imgIcon().Width(), 300);
    EXPECT_EQ(bar.imgIcon().Left(), 60);
    // Inset, icon and gap: 60 + 300 + 60 = 420.
    EXPECT_EQ(bar.lblTitle().Left(), 420);
    EXPECT_EQ(bar.lblTitle().Top(), 30);

    // Makes the label as tall as the bar, so that centring has no gap to share out.
    bar.lblTitle().Height(405);
    bar.AlignCaption(CaptionAlignENUM::AlignMiddle);
    EXPECT_EQ(bar.lblTitle().Top(), 30); // no gap left: the inset
    EXPECT_EQ(bar.imgIcon().Top(), 60); // (405 - 300) / 2 = 52.5 twips, pixel 3.5 rounded to 4
    bar.AlignIcon(AlignIconENUM::AlignRight);
    EXPECT_EQ(bar.imgIcon().Left(), 9000 - 300 - 60);
    EXPECT_EQ(bar.lblTitle().Left(), 60);
    // With the icon on the right, the caption starts at 60 and ends at 60 + 8580 = 8640, just
    // where the icon begins.
    EXPECT_EQ(bar.lblTitle().Width(), 9000 - 300 - 120);
}

TEST(TitleBarTest, TheCancelMarkHidesARightIconAndRaisesCancelOnlyWhenEnabled)
{
    TitleBar bar;
    bar.Surface().Width(6000);
    bar.Surface().Height(405);
    int cancels = 0;
    QObject::connect(&bar, &TitleBar::Cancel, [&] { ++cancels; });
    // Emitting the child's signal by hand gets past its being hidden, so this shows that
    // CancelButton itself decides whether Cancel is raised.
    emit bar.imgCancel().Click();
    EXPECT_EQ(cancels, 0);
    EXPECT_FALSE(bar.imgCancel().Visible());

    bar.AlignIcon(AlignIconENUM::AlignRight);
    bar.CancelButton(true);
    EXPECT_TRUE(bar.imgCancel().Visible());
    EXPECT_FALSE(bar.imgIcon().Visible());
    // 50 twips from the right edge, on the pixel grid.
    EXPECT_NEAR(bar.imgCancel().Left() + bar.imgCancel().Width(), 6000 - 50, 15);
    EXPECT_EQ(bar.imgCancel().Top(), 45);
    emit bar.imgCancel().Click();
    EXPECT_EQ(cancels, 1);

    // The icon stays hidden even when the mark goes.
    bar.CancelButton(false);
    bar.AlignIcon(AlignIconENUM::AlignLeft);
    EXPECT_FALSE(bar.imgIcon().Visible());
    EXPECT_FALSE(bar.canGetFocus());
}

TEST(BannerTest, KeepsThePanelsHeightAndPlacesTheIconByTheWidth)
{
    Banner banner;
    banner.Surface().Height(3000);
    // The height written above is not kept; the banner goes back to 975, and a change of width
    // below does not disturb it.
    EXPECT_EQ(banner.Surface().Height(), 975);

    struct Case {
        float width, iconLeft;
    };
    // The icon goes to width - 480 - 120. For 4755 that is 4155, already a whole pixel; for 500 it
    // would be -100, so 60 is used instead.
    for (const Case c : { Case { 1000, 405 }, Case { 500, 60 }, Case { 4755, 4155 } }) {
        banner.Surface().Width(c.width);
        // 1000 - 480 - 120 = 400 twips lands on pixel 27 (405 twips).
        EXPECT_EQ(banner.picIcon().Left(), c.iconLeft) << c.width;
        // The text ends 180 short of the icon's left edge: 405 gives 225, while 60 would give -120
        // and is held at 0.
        EXPECT_EQ(banner.lblText().Width(), std::max(0.0f, c.iconLeft - 180)) << c.width;
        EXPECT_EQ(banner.Surface().Height(), 975);
    }
}

// A saved value of the wrong kind leaves only that property at its default; the other keys
// are still read and nothing reaches the host.
TEST(BannerTest, EachSavedKeyIsReadOnItsOwn)
{
    PropertyBag bag;
    // Border and BackColour hold texts that cannot be read as their kinds, while Caption and
    // Enabled are good values stored among them.
    bag.WriteProperty(QStringLiteral("Border"), QStringLiteral("wide"), QString());
    bag.WriteProperty(QStringLiteral("Caption"), QStringLiteral("Welcome"), QString());
    bag.WriteProperty(QStringLiteral("BackColour"), QStringLiteral("red"), QString());
    bag.WriteProperty(QStringLiteral("Enabled"), false, true);
    // With deferred creation the bag can be read straight into a control that has not been set up
    // before.
    Banner banner(nullptr, Creation::Deferred);
    EXPECT_NO_THROW(banner.readProperties(bag));
    EXPECT_EQ(banner.Caption(), QStringLiteral("Welcome"));
    EXPECT_EQ(banner.Border(), BorderStyleENUM(1));
    EXPECT_EQ(banner.BackColour(), 0x8000000Fu);
    EXPECT_FALSE(banner.Enabled());
}

TEST(BannerTest, TheBorderIsAFrameOrTwoBaseLines)
{
    Banner banner;
    EXPECT_EQ(banner.Border(), BorderStyleENUM::FixedSingle);
    EXPECT_EQ(banner.picBanner().BorderStyle(), 1);
    EXPECT_FALSE(banner.lnLower().Visible());

    banner.Border(BorderStyleENUM::BaseLine);
    EXPECT_EQ(banner.picBanner().BorderStyle(), 0);
    EXPECT_TRUE(banner.lnLower().Visible());
    EXPECT_TRUE(banner.lnLower2().Visible());
    // Read after the border has changed, because the two lines are placed from the panel's present
    // height.
    const float h = banner.picBanner().Height();
    EXPECT_EQ(banner.lnLower().Y1(), h - 30);
    EXPECT_EQ(banner.lnLower2().Y1(), h - 10);

    banner.Border(BorderStyleENUM::NoBorder);
    EXPECT_EQ(banner.picBanner().BorderStyle(), 0);
    // Taking the border away has to hide the base lines too, not just leave the frame off.
    EXPECT_FALSE(banner.lnLower2().Visible());

    // Round the icon the panel's colour, not a square of its own.
    banner.BackColour(0xFFFFFFu);
    EXPECT_EQ(TestKit::pixelAt(TestKit::imageOf(banner.picIcon().hDC()), 2, 2), 0xFFFFFFu);

    // One property colours both labels.
    banner.ForeColour(0x0000FFu);
    EXPECT_EQ(banner.lblText().ForeColor(), 0x0000FFu);
    EXPECT_EQ(banner.lblCaption().ForeColor(), 0x0000FFu);
}

TEST(TitleBarTest, TheCaptionForwardsClicksAndTheMouse)
{
    TitleBar bar;
    bar.Surface().Width(6000);
    bar.Surface().Height(405);
    bar.show();
    std::vector<std::string> events;
    QObject::connect(&bar, &TitleBar::Click, [&] { events.push_back("Click"); });
    // The handlers take their arguments by reference because the signals pass them that way.
    // Keeping only the pointer to the name is enough, since string literals last as long as the
    // program.
    const auto record = [&](const char* name) {
        return [&events, name](int16_t& button, int16_t& shift, float& x, float& y) {
            events.push_back(std::string(name) + " " + std::to_string(button) + " " + std::to_string(shift)
                + " " + std::to_string(int(x)) + " " + std::to_string(int(y)));
        };
    };
    QObject::connect(&bar, &TitleBar::MouseDown, record("Down"));
    QObject::connect(&bar, &TitleBar::MouseMove, record("Move"));
    QObject::connect(&bar, &TitleBar::MouseUp, record("Up"));

    Label& label = bar.lblTitle();
    // In twips this point is 10 * 15 = 150 and 4 * 15 = 60, the numbers in the expected texts.
    const QPointF at(10, 4);
    QMouseEvent hover(
        QEvent::MouseMove, at, label.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&label, &hover);
    QMouseEvent press(QEvent::MouseButtonPress, at, label.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
        Qt::ShiftModifier);
    QApplication::sendEvent(&label, &press);
    // The release names the left button as its cause but has no Shift, so the record reads 1 0
    // where the press reads 1 1.
    QMouseEvent release(
        QEvent::MouseButtonRelease, at, label.mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&label, &release);
    // Positions in twips from the label's corner.
    EXPECT_EQ(events,
        (std::vector<std::string> { "Move 0 0 150 60", "Down 1 1 150 60", "Up 1 0 150 60", "Click" }));
}

// Both labels, the icon and the panel raise Click and DblClick; the mouse events come from the
// panel only.
TEST(BannerTest, ClicksComeFromEveryPartAndTheMouseFromThePanel)
{
    Banner banner;
    banner.show();
    std::vector<std::string> events;
    QObject::connect(&banner, &Banner::Click, [&] { events.push_back("Click"); });
    QObject::connect(&banner, &Banner::DblClick, [&] { events.push_back("DblClick"); });
    QObject::connect(&banner, &Banner::MouseDown, [&](int16_t& button, int16_t&, float& x, float& y) {
        events.push_back(
            "Down " + std::to_string(button) + " " + std::to_string(int(x)) + " " + std::to_string(int(y)));
    });
    const QPointF at(2, 3);
    const auto send = [&](QWidget& widget, QEvent::Type type, Qt::MouseButtons held) {
        QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(&widget, &event);
    };
    // Qt delivers the second press of a double click as MouseButtonDblClick. The release after it
    // must not count as another click, so each run gives one Click and one DblClick.
    const auto doubleClick = [&](QWidget& widget) {
        send(widget, QEvent::MouseButtonPress, Qt::LeftButton);
        send(widget, QEvent::MouseButtonRelease, Qt::NoButton);
        send(widget, QEvent::MouseButtonDblClick, Qt::LeftButton);
        send(widget, QEvent::MouseButtonRelease, Qt::NoButton);
    };
    QWidget* parts[] = { &banner.lblCaption(), &banner.lblText(), &banner.picIcon() };
    for (QWidget* part : parts) {
        // Adds the part's name to a failure message, since the same checks run for three parts.
        SCOPED_TRACE(part->objectName().toStdString());
        events.clear();
        doubleClick(*part);
        EXPECT_EQ(std::count(events.begin(), events.end(), "Click"), 1);
        EXPECT_EQ(std::count(events.begin(), events.end(), "DblClick"), 1);
        // The prefix test catches a MouseDown with any button or position; these parts must not
        // pass one on.
        EXPECT_EQ(
            std::count_if(events.begin(), events.end(), [](auto& e) { return e.rfind("Down", 0) == 0; }), 0);
    }
    events.clear();
    doubleClick(banner.picBanner());
    // The panel raises MouseDown before Click. Only the button is compared here, not the position.
    EXPECT_EQ(events.front().rfind("Down 1 ", 0), 0u);
    EXPECT_EQ(std::count(events.begin(), events.end(), "Click"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "DblClick"), 1);
}
