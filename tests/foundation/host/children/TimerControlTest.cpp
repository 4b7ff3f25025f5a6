// SPDX-License-Identifier: MIT
// The timer child: ticks on the scheduler's clock while Enabled with a positive Interval;
// Interval or Enabled changes count again from now; errors in a handler never escape.
#include "foundation/host/children/TimerControl.h"

#include "foundation/core/KestError.h"
#include "foundation/host/contract/Scheduler.h"
#include "foundation/host/services/Services.h"
#include "foundation/host/services/messagebox/MessageBoxDouble.h"

#include "support/ExpectError.h"
#include "testkit/Doubles.h"
#include "testkit/TestWorld.h"
#include "testkit/VirtualTime.h"

#include <gtest/gtest.h>
#include <vector>

using namespace KestControls;

namespace {

struct TickLog {
    explicit TickLog(TimerControl& timer)
    {
        QObject::connect(&timer, &TimerControl::Timer,
            [this] { ticks.push_back(TestKit::startOfTime().msecsTo(Scheduler::instance().now())); });
    }
    std::vector<qint64> ticks;
};

void advance(int64_t ms)
{
    TestKit::advance(ms);
}

} // namespace

TEST(TimerControl, ANewTimerIsEnabledButSilentUntilItHasAnInterval)
{
    TimerControl timer;
    TickLog log(timer);
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 0);
    advance(10000);
    EXPECT_TRUE(log.ticks.empty());

    timer.Interval(250);
    advance(1000);
    EXPECT_EQ(log.ticks, (std::vector<qint64> { 10250, 10500, 10750, 11000 }));
}

TEST(TimerControl, ChangesCountAgainFromNow)
{
    TimerControl timer;
    TickLog log(timer);
    timer.Interval(100);
    advance(150);
    timer.Interval(100); // the same value still restarts the count
    advance(150);
    timer.Enabled(false);
    advance(500);
    timer.Enabled(true);
    advance(100);
    timer.Interval(0);
    advance(1000);
    EXPECT_EQ(log.ticks, (std::vector<qint64> { 100, 250, 900 }));
}

TEST(TimerControl, AHandlerMayStopItsOwnTimer)
{
    TimerControl timer;
    int ticks = 0;
    QObject::connect(&timer, &TimerControl::Timer, [&] {
        ++ticks;
        timer.Enabled(false);
    });
    timer.Interval(10);
    advance(100);
    EXPECT_EQ(ticks, 1);
}

TEST(TimerControl, AnIntervalOutsideTheHostsRangeIsRefused)
{
    TimerControl timer;
    timer.Interval(65535);
    for (int32_t bad : { -1, 65536 }) {
        EXPECT_RAISES(ErrorNumber::InvalidPropertyValue, timer.Interval(bad)) << bad;
        EXPECT_EQ(timer.Interval(), 65535);
    }
}

TEST(TimerControl, AnErrorInAHandlerIsReportedAndTheTimerGoesOn)
{
    TimerControl timer;
    int ticks = 0;
    QObject::connect(&timer, &TimerControl::Timer, [&] {
        ++ticks;
        throw KestError(ErrorNumber::Overflow);
    });
    timer.Interval(10);
    EXPECT_NO_THROW(advance(20));
    EXPECT_EQ(ticks, 2);
    const auto& calls = TestKit::installed<MessageBoxDouble>().calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].prompt, QStringLiteral("Overflow"));
}

TEST(TimerControl, ADestroyedTimerLeavesNothingArmed)
{
    int ticks = 0;
    {
        TimerControl timer;
        QObject::connect(&timer, &TimerControl::Timer, [&] { ++ticks; });
        timer.Interval(10);
    }
    advance(100);
    EXPECT_EQ(ticks, 0);
}
