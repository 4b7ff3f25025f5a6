// SPDX-License-Identifier: MIT
// HorSlider and VerSlider: the arrow and page keys with and without steps, the drag's position
// to value step with its snap and its 32-bit rule, track clicks, the knob and ticks along the
// track, Locked, the layout, the focus frame, the knob pictures and the persisted keys. The
// upright slider runs the same tables along its own axis.
#include "input/sliders/HorSlider.h"
#include "input/sliders/VerSlider.h"

#include "foundation/core/KestError.h"
#include "foundation/gdi/Gdi.h"
#include "foundation/host/children/Image.h"
#include "foundation/host/children/Line.h"
#include "foundation/host/contract/ControlSurface.h"
#include "foundation/host/contract/StdPicture.h"
#include "foundation/host/persistence/PropertyBag.h"

#include "testkit/GoogleTest.h"
#include "testkit/PixelProbe.h"

#include <QApplication>
#include <QJsonArray>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <vector>

using namespace KestControls;

namespace {

// Drives the horizontal and the upright slider through the same cases, with keys, mouse events and
// direct calls, and checks the value, the knob's place and the signals. The fixture puts the
// slider chosen by the test parameter on a shown host with a span of 3000 twips, so over the range
// 0 to 100 one unit of value is 30 twips. Slider positions are in twips and mouse points in
// pixels, 15 twips to the pixel. An Events object records only what is raised after it is made, so
// setup done before it leaves no entries.
constexpr int32_t kMinInt = std::numeric_limits<int32_t>::min();
constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();

// Records each kind of signal in its own list in order of arrival, so the order between two kinds
// cannot be read from it. The arguments arrive by reference and are copied into the lists.
struct Events {
    explicit Events(SliderControl& slider)
    {
        QObject::connect(
            &slider, &SliderControl::Changed, &context, [this](int32_t& v) { changed.push_back(v); });
        QObject::connect(
            &slider, &SliderControl::KnobMoved, &context, [this](float& p) { moved.push_back(p); });
        QObject::connect(&slider, &SliderControl::Click, &context, [this] { ++clicks; });
    }
    std::vector<int32_t> changed;
    std::vector<float> moved;
    int clicks = 0;
    QObject context; // last: it goes first, taking the connections with it
};

// The two sliders, driven along their own axis: a parameter of true is the upright one.
class SliderTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        host = std::make_unique<QWidget>();
        host->resize(400, 400);
        if (upright())
            slider = new VerSlider(host.get());
        else
            slider = new HorSlider(host.get());
        setLength(3420); // the knob's 420 twips and a span of 3000
        host->show();
    }

    bool upright() const { return GetParam(); }
    // A slider of the same orientation, made as a form file makes it, for reading bags into.
    std::unique_ptr<SliderControl> unloaded() const
    {
        if (upright())
            return std::make_unique<VerSlider>(nullptr, Creation::Deferred);
        return std::make_unique<HorSlider>(nullptr, Creation::Deferred);
    }
    // Sets the size along the axis. The slider may settle on another size, as 600 becomes 1260 in
    // the track test, so the size in force has to be read back through length().
    void setLength(float twips)
    {
        if (upright())
            slider->Surface().Height(twips);
        else
            slider->Surface().Width(twips);
    }
    float length() const { return upright() ? slider->Surface().Height() : slider->Surface().Width(); }
    // A point along the axis, in widget pixels, in the middle across it.
    QPoint along(int pixels) const { return upright() ? QPoint(8, pixels) : QPoint(pixels, 8); }

    // Sends the first key to a lying slider and the second to an upright one, so one test line
    // names the same move along the axis for both.
    void key(Qt::Key lying, Qt::Key standing) { QTest::keyClick(slider, upright() ? standing : lying); }
    // Towards Max is right on a lying slider and down on an upright one: the upright value grows
    // downwards.
    void up() { key(Qt::Key_Right, Qt::Key_Down); }
    void down() { key(Qt::Key_Left, Qt::Key_Up); }

    void sendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons held)
    {
        // Qt names the button that caused a press or release, while a move has none and tells only
        // which buttons are held. On release the held set is already empty, which is why callers
        // pass NoButton there.
        QMouseEvent event(type, at, target->mapToGlobal(at),
            type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
        // sendEvent delivers at once, so the slider has handled the event before the next check
        // runs.
        QApplication::sendEvent(target, &event);
    }
    // A drag of the knob from `from` to `to` pixels inside the knob along the axis.
    void dragKnob(int from, int to)
    {
        QWidget* knob = &slider->knob();
        sendMouse(knob, QEvent::MouseButtonPress, along(from), Qt::LeftButton);
        // The knob is still in its old place when this event is built, so `to` minus `from` is the
        // distance travelled: 5 to 25 is 20 pixels, or 300 twips.
        sendMouse(knob, QEvent::MouseMove, along(to), Qt::LeftButton);
        sendMouse(knob, QEvent::MouseButtonRelease, along(to), Qt::NoButton);
    }

    std::unique_ptr<QWidget> host;
    // The host is the Qt parent and deletes the slider, so this pointer is good only while host
    // lives.
    SliderControl* slider = nullptr;
};

// One step from `from`, up or down, and the value it must reach. Steps counts the step points with
// both ends, so 11 steps over 0 to 100 lie 10 apart; 0 means no step points.
struct StepCase {
    int32_t min, max;
    int16_t steps;
    int32_t from;
    bool up;
    int32_t to;
};

// Without steps a press moves by a twentieth of the range: 5 for 0 to 100, but 0.5 for 0 to 10, so
// 4 up gives 4.5 and rounds back to 4. With 11 steps it goes to the next step point in that
// direction, so 37 down gives 30 and 95 up gives 100. A press at the end, such as 100 up, still
// reports Changed.
TEST_P(SliderTest, ArrowKeysStepATwentiethOrToTheNextStepPointAndAlwaysReportChanged)
{
    const StepCase cases[] = {
        { 0, 100, 0, 98, true, 100 }, // 103 limited
        { 0, 100, 0, 0, false, 0 }, { 0, 100, 0, 50, true, 55 }, { 0, 100, 11, 0, true, 10 },
        { 0, 100, 11, 95, true, 100 }, { 0, 100, 11, 100, true, 100 }, { 0, 100, 11, 100, false, 90 },
        { 0, 100, 11, 0, false, 0 }, { 0, 100, 11, 37, false, 30 }, { 5, 105, 11, 5, true, 15 },
        { 0, 10, 0, 4, true, 4 }, // 4.5 rounds to the even 4
        { 0, 30, 0, 4, true, 6 }, // 5.5 rounds to the even 6
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " steps " << c.steps << " from "
                                        << c.from << (c.up ? " up" : " down"));
        // Max goes before Min and both before Value, because Value is limited to the range in
        // force when it is set.
        slider->Max(c.max);
        slider->Min(c.min);
        slider->Steps(c.steps);
        slider->Value(c.from);
        Events events(*slider);
        c.up ? up() : down();
        EXPECT_EQ(slider->Value(), c.to);
        EXPECT_EQ(events.changed, std::vector<int32_t> { c.to });
        slider->Value(c.from);
        // The first recorder is still connected and gains a second entry from this step, but its
        // list has already been checked.
        Events methods(*slider);
        c.up ? slider->Increment() : slider->Decrement();
        EXPECT_EQ(slider->Value(), c.to);
        EXPECT_EQ(methods.changed, std::vector<int32_t> { c.to });
    }
}

// A page is five arrow steps, here 25, and goes towards Max with PageUp on a lying slider and
// PageDown on an upright one.
TEST_P(SliderTest, PageHomeAndEndKeysMoveAsAQtSliderDoes)
{
    slider->Value(50);
    key(Qt::Key_PageUp, Qt::Key_PageDown); // towards Max: five arrow steps
    EXPECT_EQ(slider->Value(), 75);
    key(Qt::Key_PageDown, Qt::Key_PageUp);
    EXPECT_EQ(slider->Value(), 50);
    // Across its axis the lying slider rises with Up and the upright one with Right. Up therefore
    // raises a lying slider but lowers an upright one.
    key(Qt::Key_Up, Qt::Key_Right); // the cross axis steps too
    EXPECT_EQ(slider->Value(), 55);
    QTest::keyClick(slider, Qt::Key_End);
    EXPECT_EQ(slider->Value(), 100);
    QTest::keyClick(slider, Qt::Key_Home);
    EXPECT_EQ(slider->Value(), 0);
}

// The two setters treat a crossed range differently. Min is stored as given and leaves Max alone,
// even below it, while Max is lifted to Min + 1 when it would not be above Min: with Min 200, a
// Max of 150 becomes 201. Tests that need an exact range must therefore set the two in a suitable
// order.
TEST_P(SliderTest, MinIsStoredAboveMaxAndMaxKeepsAboveMin)
{
    slider->Min(200);
    EXPECT_EQ(slider->Min(), 200);
    EXPECT_EQ(slider->Max(), 100);
    slider->Max(300);
    EXPECT_EQ(slider->Max(), 300);
    EXPECT_EQ(slider->Value(), 200);
    slider->Max(150);
    EXPECT_EQ(slider->Max(), 201);
    slider->Min(kMaxInt);
    slider->Max(0); // Min + 1 would overflow
    EXPECT_EQ(slider->Max(), kMaxInt);
    EXPECT_EQ(slider->Value(), kMaxInt);
    // A negative step count is stored as 0, the same as no steps.
    slider->Steps(-3);
    EXPECT_EQ(slider->Steps(), 0);
}

// The knob's left edge is the value's share of the 3000 span, and KnobPosition adds half the knob:
// 50 gives 1500, and 1500 + 210 is 1710. Setting Value raises KnobMoved but not Changed, which is
// left to keys, clicks and drags.
TEST_P(SliderTest, ValueSetsTheKnobAndReportsItsCentre)
{
    Events events(*slider);
    slider->Value(50);
    EXPECT_DOUBLE_EQ(slider->knobLeft(), 1500);
    EXPECT_EQ(slider->KnobPosition(), 1710);
    ASSERT_FALSE(events.moved.empty());
    EXPECT_FLOAT_EQ(events.moved.back(), 1710);
    EXPECT_TRUE(events.changed.empty());
    // A value past the range is limited to Max, so the knob stands at 3000 twips, which is 200
    // pixels.
    slider->Value(500);
    EXPECT_EQ(slider->Value(), 100);
    EXPECT_DOUBLE_EQ(slider->knobLeft(), 3000);
    const QWidget& knob = slider->knob();
    EXPECT_EQ(upright() ? knob.y() : knob.x(), 200);

    // A centre beyond 16 bits on a long track is an overflow, never a wrapped number.
    setLength(40005);
    slider->Value(0);
    EXPECT_EQ(slider->KnobPosition(), 210);
    // The span is now 40005 - 420 = 39585, so at Max the centre is 39585 + 210 = 39795, beyond the
    // 32767 that the 16-bit result can hold. At value 0 the centre was still 210 and could be
    // read.
    slider->Value(100);
    // Caught by hand and not with EXPECT_THROW, because the error's number is checked as well.
    try {
        const int16_t position = slider->KnobPosition();
        ADD_FAILURE() << "no overflow, " << position;
    } catch (const KestError& error) {
        EXPECT_EQ(error.Number(), 6);
    }
}

// Step points lie 300 twips apart, a tenth of the span, but the half step comes from the full
// length: 3420 / 10 / 2 = 171. The position plus 171 is cut down to whole 300s, so 129 reaches 300
// and snaps there, while 128 gives 299 and goes back to 0. The switch is thus before the middle of
// each gap, and 2829 already goes to the end.
TEST_P(SliderTest, ADragSnapsToTheStepsWithTheHalfStepOfTheFullWidth)
{
    slider->Steps(11);
    struct Case {
        int32_t pos;
        double left;
        int32_t value;
    };
    const Case cases[] = { { 120, 0, 0 }, { 128, 0, 0 }, { 129, 300, 10 }, { 140, 300, 10 }, { -50, 0, 0 },
        { 2986, 3000, 100 }, { 2829, 3000, 100 }, { 2828, 2700, 90 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pos);
        slider->MoveKnobTo(c.pos);
        EXPECT_DOUBLE_EQ(slider->knobLeft(), c.left);
        EXPECT_EQ(slider->Value(), c.value);
    }
}

// Without steps the knob stays where it is dropped, except less than 15 twips from the end, where
// it jumps to 3000: 2986 is 14 short and jumps, 2985 does not.
TEST_P(SliderTest, ADragSnapsToTheEndWithin15TwipsAndReportsOnlyChanges)
{
    Events events(*slider);
    slider->MoveKnobTo(2986);
    EXPECT_EQ(slider->Value(), 100);
    slider->MoveKnobTo(2990);
    slider->MoveKnobTo(2985); // exactly 15 short of the end stays where it is
    EXPECT_DOUBLE_EQ(slider->knobLeft(), 2985);
    EXPECT_EQ(slider->Value(), 100); // 99.5 rounds to the even 100
    slider->MoveKnobTo(1500);
    // The first three moves all give 100, so Changed comes once for them and once for 50.
    // KnobMoved comes for each of the four, even when 2990 lands on 3000 again.
    EXPECT_EQ(events.changed, (std::vector<int32_t> { 100, 50 }));
    EXPECT_EQ(events.moved.size(), 4u);
}

// A drag computes position times range / 3000 + Min, so 2000 * 1000000 / 3000 rounds to 666667.
// When the range or the product does not fit in 32 bits, the value keeps what it had, yet the knob
// still goes to the position asked for. From then on the knob and the value may disagree until one
// of them is set again.
TEST_P(SliderTest, APositionTimesTheRangeBeyond32BitsLeavesTheValue)
{
    struct Case {
        int32_t min, max, start, pos, value;
    };
    const Case cases[] = {
        { 0, 1000000, 0, 2000, 666667 }, // 2e9 fits
        { 0, 1000000, 123, 3000, 123 }, // 3e9 does not: the value stays
        { kMinInt, kMaxInt, 7, 1500, 7 }, // the range itself does not fit
        { -1, kMaxInt, 5, 0, 5 },
        { kMinInt, -1, -9, 1, -2146767820 }, // (2^31 - 1) / 3000 - 2^31, rounded
        { kMinInt, -1, -9, 0, kMinInt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " at " << c.pos);
        // Min goes to its lowest first so that Max is stored as given. Without this the case with
        // Max -1 would follow one with Min -1, and Max would be lifted to 0.
        slider->Min(kMinInt);
        slider->Max(c.max);
        slider->Min(c.min);
        slider->Value(c.start);
        slider->MoveKnobTo(c.pos);
        EXPECT_EQ(slider->Value(), c.value);
        EXPECT_DOUBLE_EQ(slider->knobLeft(), c.pos);
    }
}

// A drag and a track click share one value but work differently. The drag places the knob by
// distance, 300 twips for value 10, while a click makes one step of 5 towards the point, however
// far away it is.
TEST_P(SliderTest, TheMouseDragsTheKnobAndClicksOnTheTrackStepTowardsTheClick)
{
    Events events(*slider);
    // Grab the knob 5 pixels in and move it 20 pixels along: 300 twips, value 10.
    dragKnob(5, 25);
    EXPECT_EQ(slider->Value(), 10);
    EXPECT_EQ(events.changed, std::vector<int32_t> { 10 });
    // The move places the knob, and the mouse having moved reports its centre once more.
    EXPECT_EQ(events.moved, (std::vector<float> { 510, 510 }));
    // Pressing and releasing on the knob counts as a Click even after a drag, and each track click
    // below adds another.
    EXPECT_EQ(events.clicks, 1);

    // A track click past the knob (at 300 twips, 20 px) steps up; one before it steps down.
    QTest::mouseClick(slider, Qt::LeftButton, {}, along(150));
    EXPECT_EQ(slider->Value(), 15);
    // At value 15 the knob starts at 450 twips, or 30 pixels, so pixel 2 lies before it.
    QTest::mouseClick(slider, Qt::LeftButton, {}, along(2));
    EXPECT_EQ(slider->Value(), 10);
    EXPECT_EQ(events.changed, (std::vector<int32_t> { 10, 15, 10 }));
    EXPECT_EQ(events.clicks, 3);

    // A drag back to where a click left the value still reports the change.
    slider->Value(10);
    Events again(*slider);
    QTest::keyClick(slider, upright() ? Qt::Key_Down : Qt::Key_Right);
    ASSERT_EQ(slider->Value(), 15);
    const int knobAt = 0;
    // Both numbers are offsets inside the knob, not along the track. The second is -5, outside the
    // knob, which a drag backwards can give.
    dragKnob(knobAt + 5, knobAt + 5 - 10); // 150 twips back, to 300 twips: value 10
    EXPECT_EQ(slider->Value(), 10);
    EXPECT_EQ(again.changed, (std::vector<int32_t> { 15, 10 }));
}

// Locked stops each way a user could move the knob, and Increment too, and no Click is raised.
TEST_P(SliderTest, LockedIgnoresKeysDragsAndTrackClicks)
{
    slider->Value(40);
    slider->Locked(true);
    EXPECT_EQ(slider->knob().Picture(), slider->imgOff().Picture());
    EXPECT_EQ(slider->knob().cursor().shape(), Qt::ArrowCursor);
    Events events(*slider);
    up();
    QTest::keyClick(slider, Qt::Key_End);
    slider->Increment();
    dragKnob(5, 40);
    // Value 40 puts the knob at 80 to 108 pixels, so pixel 220 is on the 228 pixel track past it
    // and would step up if the slider were not locked.
    QTest::mouseClick(slider, Qt::LeftButton, {}, along(220));
    EXPECT_EQ(slider->Value(), 40);
    EXPECT_TRUE(events.changed.empty());
    EXPECT_EQ(events.clicks, 0);
    slider->Locked(false);
    EXPECT_EQ(slider->knob().Picture(), slider->imgOn().Picture());
    EXPECT_EQ(slider->knob().cursor().shape(), Qt::PointingHandCursor);
}

TEST_P(SliderTest, TheMouseMovingOverTheTrackTakesTheFocusUnlessLocked)
{
    // A widget has the focus only in the active window. The host takes it first, so the slider
    // cannot already hold it when the mouse moves.
    host->activateWindow();
    host->setFocus();
    QApplication::processEvents();
    slider->Locked(true);
    sendMouse(slider, QEvent::MouseMove, along(150), Qt::NoButton);
    EXPECT_FALSE(slider->hasFocus());
    slider->Locked(false);
    sendMouse(slider, QEvent::MouseMove, along(150), Qt::NoButton);
    EXPECT_TRUE(slider->hasFocus());
}

// Track and ticks run between the knob's centre at either end, from 210 to 3210, so a tick lies
// under the centre of a knob at its value. Five ticks leave four gaps of 750.
TEST_P(SliderTest, TicksSpreadOverTheTrackAndGoAgain)
{
    const Line& track = slider->lneHor1();
    EXPECT_FLOAT_EQ(upright() ? track.Y1() : track.X1(), 210);
    EXPECT_FLOAT_EQ(upright() ? track.Y2() : track.X2(), 3210);
    slider->Ticks(5);
    ASSERT_EQ(slider->tickCount(), 5);
    const float expected[] = { 210, 960, 1710, 2460, 3210 };
    for (int16_t i = 0; i < 5; ++i) {
        const Line& tick = slider->lneTick(i);
        EXPECT_FLOAT_EQ(upright() ? tick.Y1() : tick.X1(), expected[i]);
        EXPECT_TRUE(tick.Visible());
        if (upright())
            EXPECT_FLOAT_EQ(tick.X2() - tick.X1(), 100);
        else
            EXPECT_FLOAT_EQ(tick.Y2() - tick.Y1(), 75);
    }
    // A single tick has no gap to divide by and stands at the start of the track.
    slider->Ticks(1);
    ASSERT_EQ(slider->tickCount(), 1);
    EXPECT_FLOAT_EQ(upright() ? slider->lneTick(0).Y1() : slider->lneTick(0).X1(), 210);
    slider->Ticks(0);
    EXPECT_EQ(slider->tickCount(), 0);
    // Tick 0 stays as a hidden line when the count is 0, so it may still be asked for.
    EXPECT_FALSE(slider->lneTick(0).Visible());
    // Two track lines and the hidden tick 0 are left: ticks 1 to 4 were really removed, not just
    // hidden.
    EXPECT_EQ(slider->findChildren<Line*>().size(), 3);
}

// A length below three knobs is lifted to 3 * 420 = 1260 twips, and the thickness holds at 240.
// The two track lines lie 15 twips apart, one pixel.
TEST_P(SliderTest, TheTrackKeepsThreeKnobsLongAndOneKnobThick)
{
    setLength(600);
    EXPECT_FLOAT_EQ(length(), 1260);
    const float thickness = upright() ? slider->Surface().Width() : slider->Surface().Height();
    EXPECT_FLOAT_EQ(thickness, 240);
    const Line& a = slider->lneHor1();
    const Line& b = slider->lneHor2();
    if (upright()) {
        EXPECT_FLOAT_EQ(a.X1(), 120);
        EXPECT_FLOAT_EQ(b.X1(), 135);
    } else {
        EXPECT_FLOAT_EQ(a.Y1(), 105);
        EXPECT_FLOAT_EQ(b.Y1(), 120);
    }
    slider->TramLine(false);
    EXPECT_FALSE(a.Visible());
    EXPECT_FALSE(b.Visible());
}

TEST_P(SliderTest, TheKnobIsDrawnCrispAndTheFocusShowsAsADottedFrame)
{
    const auto picture = slider->imgOn().Picture();
    ASSERT_TRUE(picture);
    // The picture is as large as the knob in pixels, 420 / 15 = 28 by 240 / 15 = 16, so it is
    // drawn without scaling.
    EXPECT_EQ(picture->pixelWidth(), upright() ? 16 : 28);
    EXPECT_EQ(picture->pixelHeight(), upright() ? 28 : 16);
    EXPECT_EQ(slider->knob().width(), upright() ? 16 : 28);

    slider->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(slider->hasFocus());
    const QImage focused = slider->Surface().image();
    const int farEnd = (upright() ? focused.width() : focused.height()) - 1;
    // One point of the frame must be black, and one on the opposite edge must still show the
    // background, so a solid frame would fail.
    EXPECT_PIXEL(focused, upright() ? 0 : 100, upright() ? 100 : 0, 0x000000);
    EXPECT_PIXEL(
        focused, upright() ? farEnd : 101, upright() ? 101 : farEnd, TestKit::pixelAt(focused, 5, 5));
    host->setFocus();
    QApplication::processEvents();
    // The image is fetched again, since the one above shows the focused state.
    EXPECT_NE(
        TestKit::pixelAt(slider->Surface().image(), upright() ? 0 : 100, upright() ? 100 : 0), 0x000000u);
}

TEST_P(SliderTest, PropertiesReadInTheirOrderAndWriteInTheirs)
{
    // Each value differs from a new slider's, because a property left at its default is not
    // written and its key would be missing from the list below.
    PropertyBag bag = PropertyBag::fromJson(QJsonArray { QJsonArray { "Min", 200 }, QJsonArray { "Max", 300 },
        QJsonArray { "Value", 250 }, QJsonArray { "Steps", 3 }, QJsonArray { "Ticks", 2 },
        QJsonArray { "Locked", true }, QJsonArray { "BackColor", 255 }, QJsonArray { "TramLine", false } });
    const std::unique_ptr<SliderControl> loaded = unloaded();
    loaded->readProperties(bag);
    EXPECT_EQ(loaded->Min(), 200);
    EXPECT_EQ(loaded->Max(), 300);
    EXPECT_EQ(loaded->Value(), 250);
    EXPECT_EQ(loaded->Steps(), 3);
    EXPECT_EQ(loaded->Ticks(), 2);
    EXPECT_TRUE(loaded->Locked());
    EXPECT_EQ(loaded->knob().Picture(), loaded->imgOff().Picture());
    EXPECT_EQ(loaded->BackColor(), 255u);
    EXPECT_FALSE(loaded->TramLine());
    EXPECT_FALSE(loaded->lneHor1().Visible());

    PropertyBag written;
    loaded->writeProperties(written);
    QStringList keys;
    // The JSON form is an array of key and value pairs in the order written, so joining the first
    // items shows the write order.
    for (const auto& pair : written.toJson())
        keys << pair.toArray().at(0).toString();
    EXPECT_EQ(keys.join(' '), "Min Max Value Steps Ticks Locked BackColor TramLine");
}

// Max is read before Min, so a range at or below the new slider's Min of 0 must still come back
// whole.
TEST_P(SliderTest, ARangeBelowZeroComesBackAsSaved)
{
    struct Case {
        int32_t min, max, value;
    };
    // With Min still 0, setting Max to -10 through the property would lift it to 1, so loading
    // must not go through that rule. The third case is the narrowest range at the very bottom of
    // 32 bits.
    const Case cases[]
        = { { -50, -10, -20 }, { -100, 0, -1 }, { kMinInt, kMinInt + 1, kMinInt }, { 5, 9, 7 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        slider->Min(kMinInt);
        slider->Max(c.max);
        slider->Min(c.min);
        slider->Value(c.value);
        PropertyBag bag;
        slider->writeProperties(bag);
        const std::unique_ptr<SliderControl> loaded = unloaded();
        loaded->readProperties(bag);
        EXPECT_EQ(loaded->Min(), c.min);
        EXPECT_EQ(loaded->Max(), c.max);
        EXPECT_EQ(loaded->Value(), c.value);
    }
}

// SetPicture copies from the surface it is given to this slider's origin, twips rounded to
// whole pixels.
TEST_P(SliderTest, SetPictureCopiesARegionOfAnotherSurfaceToTheOrigin)
{
    HorSlider source;
    const HDC from = source.Surface().hDC();
    for (int x = 0; x < 4; ++x)
        gdi::SetPixel(from, x, 0, gdi::RGB(40 * x, 0, 200));
    const HDC to = slider->Surface().hDC();
    slider->SetPicture(from, 22, 0, 30, 15); // 22 / 15 = 1.47: column 1
    EXPECT_EQ(gdi::GetPixel(to, 0, 0), gdi::RGB(40, 0, 200));
    EXPECT_EQ(gdi::GetPixel(to, 1, 0), gdi::RGB(80, 0, 200));
    // 15 twips is one pixel, so this copy replaces only the first pixel of the one before.
    slider->SetPicture(from, 23, 0, 15, 15); // 1.53: column 2
    EXPECT_EQ(gdi::GetPixel(to, 0, 0), gdi::RGB(80, 0, 200));
    EXPECT_EQ(gdi::GetPixel(from, 0, 0), gdi::RGB(0, 0, 200)); // the source is left alone
}

// Names the runs after the slider they use, where the parameter would otherwise show as a bare
// number.
INSTANTIATE_TEST_SUITE_P(Sliders, SliderTest, ::testing::Bool(),
    [](const ::testing::TestParamInfo<bool>& param) { return param.param ? "VerSlider" : "HorSlider"; });

// Only the four properties given are written back, since the others still have their defaults.
// Border and appearance come between Ticks and Locked, an order the shared test cannot show
// because it leaves them unset.
TEST(VerSliderTest, PersistsItsBorderAndAppearanceAfterTicks)
{
    PropertyBag bag = PropertyBag::fromJson(QJsonArray { QJsonArray { "Ticks", 1 },
        QJsonArray { "BorderStyle", 1 }, QJsonArray { "Appearance", 1 }, QJsonArray { "Locked", true } });
    VerSlider loaded(nullptr, Creation::Deferred);
    loaded.readProperties(bag);
    EXPECT_EQ(loaded.Surface().BorderStyle(), 1);
    PropertyBag written;
    loaded.writeProperties(written);
    QStringList keys;
    for (const auto& pair : written.toJson())
        keys << pair.toArray().at(0).toString();
    EXPECT_EQ(keys.join(' '), "Ticks BorderStyle Appearance Locked");
    EXPECT_EQ(loaded.knob().ToolTipText(), "adjust value");
}

} // namespace
