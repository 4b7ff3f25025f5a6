// SPDX-License-Identifier: MIT
#include "indicators/ticker/Ticker.h"

#include "testkit/PixelProbe.h"

#include "foundation/gdi/Gdi.h"
#include "foundation/host/children/TimerControl.h"
#include "foundation/host/contract/AmbientProperties.h"
#include "foundation/host/contract/ControlSurface.h"
#include "foundation/host/contract/Scheduler.h"

#include "ProductInfo.h"
#include "testkit/GoogleTest.h"
#include "testkit/VirtualTime.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace KestControls;
using namespace KestControls::gdi;
using KestControls::TestKit::imageOf;
using KestControls::TestKit::pixelAt;

namespace {

// Drives a scrolling message strip by virtual time and synthetic mouse events, then checks its
// offset, its hot spot rows and its pixels. Messages are laid out as one line, and each timer tick
// moves the offset by Speed and brings it back within one turn, which is the line plus one
// separator. Drawing fills the hot spot table with the place of each message copy, and mouse
// positions are matched against that table to name a message. Items are numbered from 1 and can
// also be named by a key.
constexpr COLORREF kBack = 0x00FFFF; // yellow
// A COLORREF keeps red in the lowest byte and blue in the third, so 0x800000 is a half-strength
// blue and not a dark red.
constexpr COLORREF kFore = 0x800000; // navy

// A shown ticker with two known colours for pixel checks. It has no border, so x = 0 on the
// control is also where a still line starts.
struct Strip {
    explicit Strip(int width = 300, int height = 24)
    {
        control.resize(width, height);
        control.BorderStyle(TickerBorderStyle::NoBorder);
        control.BackColor(kBack);
        control.ForeColor(kFore);
        control.show();
    }
    void add(std::initializer_list<const char*> texts)
    {
        for (const char* text : texts)
            control.AddItem(QString::fromUtf8(text));
    }
    // One tick of the scroll timer.
    void tick() { TestKit::advance(control.Interval()); }
    // Scrolls once by `pixels` from the start.
    void scrollTo(int16_t pixels)
    {
        // Speed is the distance of one tick, so a single tick reaches the wanted offset. This
        // holds from offset 0 and for distances up to one turn. Speed keeps this value afterwards,
        // so a test that goes on scrolling has to set it again.
        control.Speed(pixels);
        control.Scroll(true);
        tick();
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_EQ(control.scrollOffset(), pixels);
    }
    void mouse(QEvent::Type type, int x, Qt::MouseButton button = Qt::NoButton)
    {
        const QPointF at(x, control.height() / 2);
        // Half the height puts the pointer inside the text band. On a release the button is named
        // as the cause but is no longer among the held ones, while a press or a drag reports it as
        // both.
        QMouseEvent event(type, at, control.mapToGlobal(at), button,
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button), Qt::NoModifier);
        QApplication::sendEvent(&control, &event);
    }
    QImage image() { return imageOf(control.Surface().hDC()); }

    Ticker control;
};

// A separator with visible text gets one space on each side and is not trimmed, so a leading blank
// survives: " x" becomes two blanks, x and one blank. A separator of blanks alone is used as it
// is.
TEST(Ticker, SeparatorTexts)
{
    const std::pair<const char*, const char*> cases[] = {
        { "|", " | " },
        { "   ", "   " },
        { "", " " },
        { "\u00B7", " \u00B7 " },
        { " x", "  x " },
    };
    for (const auto& [separator, text] : cases)
        EXPECT_EQ(Ticker::separatorTextFor(QString::fromUtf8(separator)), QString::fromUtf8(text))
            << separator;

    Strip s;
    EXPECT_EQ(s.control.separatorText(), QStringLiteral(" \u00B7 ")); // the default middle dot
    s.control.Separator(QStringLiteral("|"));
    EXPECT_EQ(s.control.separatorText(), QStringLiteral(" | "));
}

TEST(Ticker, LayOutLine)
{
    TickerData a, b, c;
    a.Width = 40;
    b.Width = 50;
    c.Width = 60;
    TickerData* line[] = { &a, &b, &c };
    // Each slot but the last includes the separator of 10 that follows it: a ends at 0 + 40 + 10 =
    // 50, b at 50 + 50 + 10 = 110, and c at 110 + 60 = 170, which is also the result.
    EXPECT_EQ(Ticker::layOutLine(line, 10), 170);
    EXPECT_EQ(a.Left, 0);
    EXPECT_EQ(a.Right, 50);
    EXPECT_EQ(b.Left, 50);
    EXPECT_EQ(b.Right, 110);
    EXPECT_EQ(c.Left, 110);
    EXPECT_EQ(c.Right, 170);

    // On a control: the wrap of a scrolling line is one separator longer.
    Strip s;
    s.add({ "One", "Two" });
    // The last slot holds no separator, so the gap between the end of the line and its next copy
    // has to be added here.
    const int32_t wrap = s.control.lineWidth() + s.control.separatorWidth();
    s.control.Speed(int16_t(wrap + 5));
    s.control.Scroll(true);
    s.tick();
    EXPECT_EQ(s.control.scrollOffset(), 5); // brought back within one turn
    // The offset is 5, and 5 + (wrap - 5) is exactly wrap. Only an offset beyond the turn is
    // brought back.
    s.control.Speed(int16_t(wrap - 5));
    s.tick();
    EXPECT_EQ(s.control.scrollOffset(), wrap); // the end of the turn itself stays
}

TEST(Ticker, AddFindAndRemove)
{
    Strip s;
    // FindItem has two ways to report failure: -1 for an empty list and 0 for a text that is not
    // in a filled one.
    EXPECT_EQ(s.control.FindItem(QStringLiteral("x")), -1); // empty list
    s.control.AddItem(QStringLiteral("   "));
    s.control.AddItem(QString());
    EXPECT_EQ(s.control.ListCount(), 0);

    s.control.AddItem(QStringLiteral("ALPHA"), QStringLiteral("a"));
    s.control.AddItem(QStringLiteral("Beta"), QStringLiteral("a")); // key in use: nothing added
    EXPECT_EQ(s.control.ListCount(), 1);
    EXPECT_TRUE(s.control.FindKey(QStringLiteral("a")));
    EXPECT_TRUE(s.control.FindKey(QStringLiteral("A")));
    EXPECT_FALSE(s.control.FindKey(QStringLiteral("b")));

    s.control.AddItem(QStringLiteral("gamma"), QStringLiteral("  ")); // blank key: no key
    // The list is now alpha, ALPHA, gamma. Only ALPHA has a key, since a blank key counts as none.
    s.control.AddItem(QStringLiteral("alpha"), QString(), 1); // before the first
    s.control.AddItem(QStringLiteral("late"), QString(), 9); // bad position: ignored
    EXPECT_EQ(s.control.ListCount(), 3);
    EXPECT_EQ(s.control.List(1), QStringLiteral("alpha"));
    // Case is ignored, so rows 1 and 2 both match.
    EXPECT_EQ(s.control.FindItem(QStringLiteral("Alpha")), 1); // first match wins
    EXPECT_EQ(s.control.FindItem(QStringLiteral("GAMMA")), 3);
    EXPECT_EQ(s.control.FindItem(QStringLiteral("delta")), 0);

    // Removal by key takes ALPHA from row 2 and leaves alpha, gamma.
    s.control.RemoveItem(QStringLiteral("a"));
    EXPECT_EQ(s.control.ListCount(), 2);
    // Row 2 exists, so it is the type double that makes this index name nothing.
    s.control.RemoveItem(2.0); // neither position nor key
    s.control.RemoveItem(7);
    EXPECT_EQ(s.control.ListCount(), 2);
    s.control.RemoveItem(int16_t(1));
    EXPECT_EQ(s.control.List(1), QStringLiteral("gamma"));
    s.control.Clear();
    EXPECT_EQ(s.control.ListCount(), 0);
}

TEST(Ticker, IndexTypes)
{
    Strip s;
    s.control.AddItem(QStringLiteral("First"), QStringLiteral("k1"));
    s.control.ItemData(1, 42);
    struct Case {
        const char* name;
        QVariant index;
        // True when the index should lead to the one item in the list.
        bool names;
    };
    const Case cases[] = {
        { "16-bit position", QVariant::fromValue<int16_t>(1), true },
        { "32-bit position", QVariant::fromValue<int32_t>(1), true },
        { "key", QStringLiteral("k1"), true },
        { "key in another case", QStringLiteral("K1"), true },
        { "double", 1.0, false },
        { "64-bit", QVariant::fromValue<qint64>(1), false },
        { "Boolean", true, false },
        { "empty", QVariant(), false },
        { "unknown position", 5, false },
        { "unknown key", QStringLiteral("nope"), false },
    };
    for (const Case& c : cases) {
        // An index that names nothing raises no error: reads give an empty value, a colour of 0 or
        // an empty text.
        EXPECT_EQ(s.control.ItemData(c.index), c.names ? QVariant(42) : QVariant()) << c.name;
        EXPECT_EQ(s.control.ItemColor(c.index), c.names ? -1 : 0) << c.name; // -1: ForeColor
        EXPECT_EQ(s.control.List(c.index), c.names ? QStringLiteral("First") : QString()) << c.name;
        // Writes through the tested index, then reads the item directly, so a write through an
        // index that names nothing is seen to leave the item alone.
        s.control.ItemColor(c.index, 0x0000FF);
        EXPECT_EQ(s.control.itemAt(1)->Colour, c.names ? 0x0000FF : -1) << c.name;
        // Puts the colour back to -1, which the next case expects to read first.
        s.control.ItemColor(1, -1);
    }
}

TEST(Ticker, SpeedOfZeroOrLessIsIgnored)
{
    Strip s;
    int changes = 0;
    QObject::connect(&s.control, &Ticker::PropertyChanged, [&](const QString&) { ++changes; });
    for (int16_t speed : { 0, -2 })
        s.control.Speed(speed);
    // Nothing has set a speed yet, so 3 is the value the control starts with.
    EXPECT_EQ(s.control.Speed(), 3);
    EXPECT_EQ(changes, 0);
    s.control.Speed(5);
    EXPECT_EQ(s.control.Speed(), 5);
    EXPECT_EQ(changes, 1);
}

TEST(Ticker, StillMessagesStartAtTheLeftAndTheRestIsBackground)
{
    Strip s(400);
    s.add({ "One", "Two" });
    const auto& spots = s.control.hotSpots();
    ASSERT_EQ(spots.size(), 2u);
    EXPECT_EQ(spots[0].index, 1);
    EXPECT_EQ(spots[0].left, 0);
    EXPECT_EQ(spots[1].left, s.control.itemAt(2)->Left);
    const QImage image = s.image();
    EXPECT_PIXEL(image, 399, 12, kBack);
    // A still line is drawn once and does not repeat, so everything past its end is plain
    // background.
    EXPECT_PIXEL(image, s.control.lineWidth() + 1, 12, kBack);
    bool inked = false;
    for (int x = 0; x < s.control.itemAt(1)->Width && !inked; ++x)
        for (int y = 0; y < image.height() && !inked; ++y)
            inked = pixelAt(image, x, y) == kFore;
    EXPECT_TRUE(inked) << "the first message is drawn in ForeColor";
}

TEST(Ticker, HotSpotsAcrossAWideControl)
{
    Strip s(2000);
    s.add({ "Ab", "Cd" });
    s.control.Scroll(true);
    s.tick();
    const auto& spots = s.control.hotSpots();
    // One turn, the distance from a message to its next copy.
    const int32_t wrap = s.control.lineWidth() + s.control.separatorWidth();
    ASSERT_GE(spots.size(), 4u) << "the line repeats across the control";
    EXPECT_EQ(spots[0].index, 1);
    EXPECT_EQ(spots[2].index, 1);
    EXPECT_EQ(spots[2].left, spots[0].left + wrap);
    EXPECT_EQ(s.control.hitTest(float(spots[2].left + 1), 12), 1);
    EXPECT_EQ(s.control.hitTest(float(spots[1].left + 1), 12), 2);
    // The right edge of a hot spot stops at the text, unlike TickerData::Right, which takes in the
    // separator as well.
    EXPECT_EQ(s.control.hitTest(float(spots[0].right + 2), 12), -1); // in the separator
    EXPECT_EQ(s.control.hitTest(float(spots[0].left + 1), 0), -1); // above the text band
}

TEST(Ticker, TheHotSpotTableKeepsAtMost1024Rows)
{
    Strip s(32000, 20);
    s.add({ "a" });
    s.control.Separator(QStringLiteral(" "));
    s.control.Scroll(true);
    s.tick();
    // A width of 32000 needs more than 1024 rows when one turn is under about 31 pixels (32000 /
    // 1024 = 31.25), as with one narrow letter and a blank, so the limit cuts the table off.
    EXPECT_EQ(s.control.hotSpots().size(), size_t(Ticker::MaxHotSpots));
}

TEST(Ticker, HotSpotEventsFollowTheMouse)
{
    Strip s;
    s.add({ "Hello", "World" });
    std::vector<std::string> events;
    // The inner lambda copies the name, because the parameter is gone by the time a signal
    // arrives; events is taken by reference, so all handlers fill the same list.
    const auto log = [&](std::string name) { return [&events, name] { events.push_back(name); }; };
    QObject::connect(&s.control, &Ticker::HotSpotMove,
        [&](int32_t i) { events.push_back("HotSpotMove " + std::to_string(i)); });
    QObject::connect(&s.control, &Ticker::HotSpotClick,
        [&](int32_t i) { events.push_back("HotSpotClick " + std::to_string(i)); });
    QObject::connect(&s.control, &Ticker::MouseDown,
        [&](int16_t b, int16_t, float, float) { events.push_back("MouseDown " + std::to_string(b)); });
    QObject::connect(&s.control, &Ticker::MouseMove, log("MouseMove"));
    QObject::connect(&s.control, &Ticker::MouseUp, log("MouseUp"));
    QObject::connect(&s.control, &Ticker::Click, log("Click"));
    const TickerData& first = *s.control.itemAt(1);
    s.mouse(QEvent::MouseMove, first.Left + 2);
    // Width leaves out the separator, so 2 pixels past it is between the messages.
    s.mouse(QEvent::MouseMove, first.Left + first.Width + 2); // over the separator
    const int secondX = s.control.itemAt(2)->Left + 2;
    // No move comes before this press, and the last one left the pointer over no message.
    // HotSpotClick 2 therefore depends on a new lookup.
    s.mouse(QEvent::MouseButtonPress, secondX, Qt::LeftButton);
    s.mouse(QEvent::MouseButtonRelease, secondX, Qt::LeftButton);
    // The release finds the hot item the click then names.
    EXPECT_EQ(events,
        (std::vector<std::string> { "HotSpotMove 1", "MouseMove", "HotSpotMove -1", "MouseMove",
            "MouseDown 1", "MouseUp", "HotSpotClick 2", "Click" }));
    EXPECT_FALSE(s.control.canGetFocus());
    EXPECT_FALSE(s.control.hasFocus());
}

TEST(Ticker, AnOffsetInsideTheLastSeparatorStartsWithMessageOne)
{
    Strip s;
    s.add({ "One", "Two" });
    // Half a separator past the line is still less than a full turn, so the offset is not brought
    // back.
    const int16_t offset = int16_t(s.control.lineWidth() + s.control.separatorWidth() / 2);
    s.scrollTo(offset);
    const auto& spots = s.control.hotSpots();
    const int32_t wrap = s.control.lineWidth() + s.control.separatorWidth();
    ASSERT_GE(spots.size(), 3u);
    // The whole line is laid out from -offset: both messages left of the control get rows.
    EXPECT_EQ(spots[0].index, 1);
    EXPECT_EQ(spots[0].left, -offset);
    EXPECT_EQ(spots[1].index, 2);
    // The second message ends at lineWidth - offset, which is minus half a separator.
    EXPECT_LT(spots[1].right, 0);
    EXPECT_EQ(spots[2].index, 1);
    // The next copy starts half a separator inside the control.
    EXPECT_EQ(spots[2].left, wrap - offset);
}

TEST(Ticker, PanningDragsTheLineAndPausesTheTimer)
{
    Strip s;
    s.add({ "Alpha", "Beta", "Gamma" });
    s.scrollTo(10);
    // scrollTo left the speed at 10; the last tick of the pan check counts on 3.
    s.control.Speed(3);
    s.mouse(QEvent::MouseButtonPress, 100, Qt::LeftButton);
    EXPECT_FALSE(s.control.tmrScroll().Enabled());
    EXPECT_EQ(s.control.Surface().MousePointer(), 99);
    s.mouse(QEvent::MouseMove, 80, Qt::LeftButton);
    // Dragging left moves the line forward: 10 + (100 - 80) = 30.
    EXPECT_EQ(s.control.scrollOffset(), 30);
    s.tick();
    EXPECT_EQ(s.control.scrollOffset(), 30) << "no scrolling while panning";
    s.mouse(QEvent::MouseButtonRelease, 80, Qt::LeftButton);
    EXPECT_TRUE(s.control.tmrScroll().Enabled());
    EXPECT_EQ(s.control.Surface().MousePointer(), 0);
    // Scrolling goes on from where the drag ended, 30 + 3 = 33, and not from the offset before it.
    s.tick();
    EXPECT_EQ(s.control.scrollOffset(), 33);

    // Not scrolling, or MousePan off: no panning.
    s.control.MousePan(false);
    s.mouse(QEvent::MouseButtonPress, 100, Qt::LeftButton);
    EXPECT_TRUE(s.control.tmrScroll().Enabled());
    s.mouse(QEvent::MouseButtonRelease, 100, Qt::LeftButton);
}

TEST(Ticker, ToggleScrollPausesAndResumes)
{
    Strip s;
    s.add({ "Alpha" });
    // The toggle acts only while Scroll is on, so it cannot start a still line.
    s.control.ToggleScroll(); // still: nothing to pause
    EXPECT_FALSE(s.control.tmrScroll().Enabled());
    s.control.Scroll(true);
    EXPECT_TRUE(s.control.tmrScroll().Enabled());
    s.control.ToggleScroll();
    EXPECT_FALSE(s.control.tmrScroll().Enabled());
    s.control.ToggleScroll();
    EXPECT_TRUE(s.control.tmrScroll().Enabled());
    s.control.Scroll(false);
    EXPECT_FALSE(s.control.tmrScroll().Enabled());
    EXPECT_EQ(s.control.scrollOffset(), 0);
}

TEST(Ticker, TheDesignerShowsTheProductName)
{
    // Deferred creation lets UserMode be set to false before initProperties runs.
    Ticker control(nullptr, Creation::Deferred);
    control.Ambient().UserMode(false);
    control.resize(300, 24);
    control.initProperties();
    control.show();
    control.AddItem(QStringLiteral("not shown"));
    // The line is exactly as wide as the product name, rounded to a whole pixel, so the added item
    // takes no part in it.
    EXPECT_EQ(control.lineWidth(),
        int32_t(std::nearbyint(control.Surface().TextWidth(QStringLiteral(KESTCONTROLS_PRODUCT_NAME)))));
    EXPECT_TRUE(control.hotSpots().empty());
}

} // namespace

namespace {

TEST(Ticker, AScrollStepShowsWhatDrawingTheLineWouldAndFollowsChanges)
{
    Strip s(200);
    s.add({ "A first message that is long", "and a second one" });
    // The line has to be wider than the control; otherwise the scrolled picture would show the
    // separator and a second copy, which the still one lacks.
    ASSERT_GT(s.control.lineWidth(), 200);
    const QImage still = s.image();
    // One whole turn: the same place as the still line, but copied from the drawn turn.
    const int16_t wrap = int16_t(s.control.lineWidth() + s.control.separatorWidth());
    s.control.Speed(wrap);
    s.control.Scroll(true);
    // The offset becomes exactly wrap, and an offset at the end of the turn is kept.
    s.tick();
    EXPECT_EQ(s.image(), still);

    s.control.ItemColor(1, 0x0000FF);
    // Another whole turn ends at the same place in the line, so message 1 is still in view for the
    // colour search.
    s.tick();
    const QImage red = s.image();
    bool found = false;
    for (int y = 0; y < red.height() && !found; ++y)
        for (int x = 0; x < red.width() && !found; ++x)
            found = pixelAt(red, x, y) == 0x0000FF;
    EXPECT_TRUE(found) << "the new colour shows at the next step";
}

} // namespace
