// SPDX-License-Identifier: MIT
#include "indicators/cpuusage/CpuUsageControl.h"

#include "testkit/PixelProbe.h"

#include "foundation/gdi/Gdi.h"
#include "foundation/host/children/Frame.h"
#include "foundation/host/children/Label.h"
#include "foundation/host/children/PictureBox.h"
#include "foundation/host/children/TimerControl.h"
#include "foundation/host/contract/ControlSurface.h"
#include "foundation/host/contract/Scheduler.h"
#include "foundation/host/services/Services.h"
#include "foundation/host/services/messagebox/MessageBoxDouble.h"
#include "foundation/host/services/processorcounters/ProcessorCountersDouble.h"
#include "testkit/Doubles.h"
#include "testkit/GoogleTest.h"
#include "testkit/VirtualTime.h"

#include <QApplication>
#include <QMouseEvent>
#include <cmath>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

using namespace KestControls;
using namespace KestControls::gdi;
using KestControls::TestKit::imageOf;
using KestControls::TestKit::pixelAt;

namespace {

constexpr int64_t kSecond = 10'000'000; // 100-ns units
// Both values stay the same when red and blue are swapped, so the pixel checks do not depend on
// the channel order of a COLORREF.
constexpr COLORREF kGreen = 0x00FF00;
constexpr COLORREF kGrey = 0x808080;

// Idle time adds up the seconds of all processors, so two idle processors gain two idle seconds in
// each elapsed one. reading(1, 1) after reading(0, 0) is therefore half a load: 1 s idle out of a
// possible 2 s.
ProcessorCounters reading(int64_t seconds, int64_t idleSeconds, int32_t processors = 2)
{
    return { processors, seconds * kSecond, idleSeconds * kSecond };
}

// Shows a control of 400 x 150 pixels and counts its signals. The handlers are connected after
// show(), so nothing raised by showing is counted; they hold this, so a Monitor must stay where it
// was built.
struct Monitor {
    Monitor()
    {
        control.resize(400, 150);
        control.show();
        QObject::connect(&control, &CpuUsageControl::Change, [this] { ++changes; });
        QObject::connect(&control, &CpuUsageControl::Started, [this] { ++started; });
        QObject::connect(&control, &CpuUsageControl::Stopped, [this] { ++stopped; });
    }
    static ProcessorCountersDouble& counters() { return *(&TestKit::installed<ProcessorCountersDouble>()); }
    static void advance(int ms) { TestKit::advance(ms); }
    QString label() { return control.lblCpuUsage().Caption(); }
    // Starts with an idle baseline at 0 s; the sample StartMonitor takes at once sees no time pass.
    void start()
    {
        counters().push(reading(0, 0));
        counters().push(reading(0, 0));
        // Both readings must be queued before this call, which uses them up: one as the baseline,
        // one for the sample taken at once. The next sample, 500 ms later, needs a reading of its
        // own.
        control.StartMonitor();
    }

    CpuUsageControl control;
    int changes = 0;
    int started = 0;
    int stopped = 0;
};

TEST(CpuUsageControl, LoadArithmetic)
{
    struct Case {
        const char* name;
        int64_t dIdle, dTime;
        int32_t processors, load;
    };
    const Case cases[] = {
        { "two processors, r = 1.5: 25.5 rounds down", 15'000'000, 10'000'000, 2, 25 },
        { "idle machine: floor(0.5)", 20'000'000, 10'000'000, 2, 0 },
        { "fully busy", 0, 10'000'000, 2, 100 },
        { "one processor, a third idle", 1'000, 3'000, 1, 67 },
        // r = 0.015004 keeps four decimal places, 0.0150, so the load is 99.0, not 98.9996.
        { "r rounded to four decimal places first", 15'004, 1'000'000, 1, 99 },
        { "more idle than the processors can have reads idle", 30'000'000, 10'000'000, 2, 0 },
        { "no time passed: r is the idle count itself", 0, 0, 1, 100 },
        { "no processors is a failed sample", 0, 10, 0, -1 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(CpuUsageControl::loadFor(c.dIdle, c.dTime, c.processors), c.load) << c.name;
}

TEST(CpuUsageControl, SamplesTwiceASecondAndRaisesChangeOnlyWhenTheLabelChanges)
{
    Monitor m;
    m.start();
    EXPECT_EQ(m.started, 1);
    EXPECT_TRUE(m.control.Actived());
    // The sample right after the baseline measures no time: the value stays 0 (not 100).
    EXPECT_EQ(m.control.PercentUsed(), 0);
    EXPECT_EQ(m.label(), QStringLiteral("0%"));
    EXPECT_EQ(m.changes, 0);

    m.counters().push(reading(1, 1)); // half of two processors idle... r = 1: 50.5
    // Splitting the half second into 499 ms and 1 ms pins the timer interval: after the first step
    // the queued reading must still be unread, with only the two reads of start() counted.
    m.advance(499);
    EXPECT_EQ(m.counters().reads(), 2);
    m.advance(1);
    EXPECT_EQ(m.control.PercentUsed(), 50);
    EXPECT_EQ(m.label(), QStringLiteral("50%"));
    EXPECT_EQ(m.changes, 1);

    m.counters().push(reading(2, 2)); // the same load again: no Change
    m.advance(500);
    EXPECT_EQ(m.control.PercentUsed(), 50);
    EXPECT_EQ(m.changes, 1);
}

// A sample can fail in four ways, and all must end alike: -1 as the value, 0% on the label, the
// timer off, and neither Change nor Stopped raised.
TEST(CpuUsageControl, AFailedSampleStopsMonitoringSilently)
{
    struct Case {
        const char* name;
        std::optional<ProcessorCounters> next;
    };
    const Case cases[] = {
        { "the counters cannot be read", std::nullopt },
        { "idle time went backwards", ProcessorCounters { 2, 2 * kSecond, -kSecond } },
        { "elapsed time went backwards", ProcessorCounters { 2, -kSecond, 0 } },
        { "no processors", ProcessorCounters { 0, 2 * kSecond, 0 } },
    };
    for (const Case& c : cases) {
        Monitor m;
        m.start();
        // No idle time in one second means full load. The label has to stand at 100% first,
        // because its fall to 0% is the label change that must pass without Change.
        m.counters().push(reading(1, 0));
        m.advance(500);
        ASSERT_EQ(m.label(), QStringLiteral("100%")) << c.name;
        const int changes = m.changes;
        m.counters().push(c.next);
        m.advance(500);
        EXPECT_EQ(m.control.PercentUsed(), -1) << c.name;
        EXPECT_EQ(m.label(), QStringLiteral("0%")) << c.name;
        EXPECT_FALSE(m.control.Actived()) << c.name;
        EXPECT_EQ(m.changes, changes) << c.name;
        EXPECT_EQ(m.stopped, 0) << c.name;
        // At two samples a second, 5000 ms would bring ten more reads if the timer still ran.
        const int reads = m.counters().reads();
        m.advance(5000);
        EXPECT_EQ(m.counters().reads(), reads) << c.name << ": the timer is off";
    }
}

TEST(CpuUsageControl, MonitoringRestartsAfterAFailedSample)
{
    Monitor m;
    m.start();
    m.counters().push(std::nullopt);
    m.advance(500);
    ASSERT_EQ(m.control.PercentUsed(), -1);
    ASSERT_FALSE(m.control.Actived());

    // The sample taken at once sees no time pass: it measures nothing, and is no failure.
    m.start();
    // The failed sample left -1 behind, and starting again puts the value back to 0. loadFor gives
    // 100 for a step with neither time nor idle time, so that result must not be shown for the
    // first sample.
    EXPECT_TRUE(m.control.Actived());
    EXPECT_EQ(m.control.PercentUsed(), 0);
    EXPECT_EQ(m.label(), QStringLiteral("0%"));
    m.counters().push(reading(1, 1));
    m.advance(500);
    EXPECT_EQ(m.control.PercentUsed(), 50);
}

TEST(CpuUsageControl, StopMonitorClearsTheHistoryAndShowsZeroWithoutChange)
{
    Monitor m;
    m.start();
    m.counters().push(reading(1, 0));
    m.advance(500);
    ASSERT_EQ(m.label(), QStringLiteral("100%"));
    const int changes = m.changes;
    m.control.StopMonitor();
    EXPECT_EQ(m.label(), QStringLiteral("0%"));
    EXPECT_EQ(m.changes, changes);
    EXPECT_EQ(m.stopped, 1);
    EXPECT_FALSE(m.control.Actived());
    for (int32_t h : m.control.history())
        EXPECT_EQ(h, 0);
}

TEST(CpuUsageControl, DisablingEndsMonitoringWithoutStopped)
{
    Monitor m;
    m.start();
    m.control.Enabled(false);
    EXPECT_FALSE(m.control.Actived());
    EXPECT_EQ(m.stopped, 0);
    // Disabled colours: grey text for the label.
    EXPECT_EQ(m.control.lblCpuUsage().ForeColor(), 0x80000000u | COLOR_GRAYTEXT);
    // While disabled, the label holds a system colour index, marked by the high bit of its
    // OLE_COLOR; enabling puts the plain green back.
    m.control.Enabled(true);
    EXPECT_EQ(m.control.lblCpuUsage().ForeColor(), OLE_COLOR(kGreen));
}

TEST(CpuUsageControl, BarColorAppendsAZeroSample)
{
    Monitor m;
    m.start();
    m.counters().push(reading(1, 1));
    m.advance(500);
    // The history holds heights in pixels, not percentages, so the expected sample is scaled by
    // the height of the graph. nearbyint rounds halves to even by default: half of 121 pixels is
    // 60.5 and becomes 60.
    const int32_t height = int32_t(std::nearbyint(m.control.picGraph().ScaleHeight()));
    const int32_t fifty = int32_t(std::nearbyint(50 * (height / 100.0)));
    ASSERT_EQ(m.control.history().back(), fifty);
    m.control.BarColor(0x0000FF);
    const auto& history = m.control.history();
    EXPECT_EQ(history.back(), 0);
    EXPECT_EQ(history[history.size() - 2], fifty);
}

TEST(CpuUsageControl, AGraph200PixelsWideKeeps201SamplesAndDrawsTheNewestAtTheRightEdge)
{
    Monitor m;
    PictureBox& graph = m.control.picGraph();
    // Width is in twips and ScaleWidth in pixels, so the missing pixels are multiplied by 15.
    // Adding the difference to the present width leaves room for a border: an inner width of 180
    // would add 20 * 15 = 300 twips.
    graph.Width(graph.Width() + (200 - graph.ScaleWidth()) * 15);
    ASSERT_EQ(graph.ScaleWidth(), 200);
    m.start();
    EXPECT_EQ(m.control.history().size(), 201u);

    m.counters().push(reading(1, 0)); // fully busy
    m.advance(500);
    const QImage image = imageOf(graph.hDC());
    const auto columnHas = [&](int x, COLORREF color) {
        for (int y = 0; y < image.height(); ++y)
            if (pixelAt(image, x, y) == color)
                return true;
        return false;
    };
    EXPECT_TRUE(columnHas(199, kGreen));
    EXPECT_FALSE(columnHas(198, kGreen));
}

TEST(CpuUsageControl, TheGaugeLightsFromTheBottom)
{
    Monitor m;
    m.start();
    m.counters().push(reading(1, 1)); // 50 %
    m.advance(500);
    PictureBox& gauge = m.control.picUsage();
    const QImage image = imageOf(gauge.hDC());
    const double h = gauge.ScaleHeight();
    // i counts downwards in percent of the height, and bar i is lit when the load is at least 100
    // - i. In a gauge 100 pixels high, bar 70 starts at row 75 and is lit from 30 %, while bar 30
    // starts at row 35 and needs 70 %.
    const auto barTop = [&](int i) { return int(std::nearbyint(h / 100.0 * i + 5)); };
    EXPECT_PIXEL(image, 30, barTop(70), kGreen); // lit: 50 >= 100 - 70
    EXPECT_PIXEL(image, 30, barTop(30), kGrey); // not lit
    EXPECT_PIXEL(image, 4, barTop(30), 0x000000u); // left of the bars: background
}

TEST(CpuUsageControl, LayoutInTwips)
{
    // Places land on whole pixels (15 twips): 1250 twips is 83 pixels, 1245 twips.
    const auto px = [](float twips) { return std::nearbyint(twips / 15) * 15; };
    CpuUsageControl control;
    control.resize(400, 150); // 6000 x 2250 twips, no border
    control.show();
    EXPECT_EQ(control.fraUsage().Left(), 120);
    EXPECT_EQ(control.fraUsage().Top(), 90);
    EXPECT_EQ(control.fraUsage().Width(), px(1250));
    EXPECT_EQ(control.fraUsage().Height(), 2250 - 180);
    EXPECT_EQ(control.picUsage().Top(), 300);
    EXPECT_EQ(control.picUsage().Height(), 2250 - 180 - 420);
    // That is 120 + 1245 + 120 = 1485, which leaves 6000 - 1485 - 120 = 4395 twips, 293 whole
    // pixels, for the history frame and 4395 - 240 = 4155 for its graph.
    const float historyLeft = 120 + px(1250) + 120;
    EXPECT_EQ(control.fraCPUHistory().Left(), historyLeft);
    EXPECT_EQ(control.fraCPUHistory().Width(), px(6000 - historyLeft - 120));
    EXPECT_EQ(control.picGraph().Left(), 120);
    EXPECT_EQ(control.picGraph().Width(), px(control.fraCPUHistory().Width() - 240));
    // Too small for the frames: the assignments that would turn negative are left out.
    control.resize(10, 10);
    // 10 pixels are 150 twips, and 150 - 180 - 420 would give a gauge height of -450.
    EXPECT_GE(control.picUsage().Height(), 0);
}

TEST(CpuUsageControl, TheLabelsMouseEventsReachTheControl)
{
    Monitor m;
    m.start(); // the gauge is drawn, so it counts in pixels
    Label& label = m.control.lblCpuUsage();
    std::vector<std::tuple<char, int16_t, float, float>> events;
    int clicks = 0;
    QObject::connect(&m.control, &CpuUsageControl::MouseDown,
        [&](int16_t& b, int16_t&, float& x, float& y) { events.emplace_back('D', b, x, y); });
    QObject::connect(&m.control, &CpuUsageControl::MouseMove,
        [&](int16_t& b, int16_t&, float& x, float& y) { events.emplace_back('M', b, x, y); });
    QObject::connect(&m.control, &CpuUsageControl::MouseUp,
        [&](int16_t& b, int16_t&, float& x, float& y) { events.emplace_back('U', b, x, y); });
    QObject::connect(&m.control, &CpuUsageControl::Click, [&] { ++clicks; });
    const auto send = [&](QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held) {
        const QPointF at(7, 3);
        QMouseEvent event(type, at, label.mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(&label, &event);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    // A move names no button of its own, so the 1 reported for it comes from the buttons held. On
    // the release nothing is held any more, and the 1 comes from the button released.
    send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    using E = std::tuple<char, int16_t, float, float>;
    // In the label's own place, in the pixels its gauge counts in.
    EXPECT_EQ(
        events, (std::vector<E> { E { 'D', 1, 7.f, 3.f }, E { 'M', 1, 7.f, 3.f }, E { 'U', 1, 7.f, 3.f } }));
    EXPECT_EQ(clicks, 1);
}

TEST(CpuUsageControl, AboutBoxAndSystemName)
{
    CpuUsageControl control;
    control.AboutBox();
    // The double records the call, so the prompt can be checked after AboutBox has returned.
    const auto& calls = TestKit::installed<MessageBoxDouble>().calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls[0].prompt.startsWith(QStringLiteral("Cpu Usage Monitor")));
    EXPECT_EQ(control.SystemName(), QStringLiteral("Windows NT"));
    EXPECT_FALSE(control.canGetFocus());
}

} // namespace
