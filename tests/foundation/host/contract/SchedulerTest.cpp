// SPDX-License-Identifier: MIT
// The scheduler's virtual time: timers fire in order of due time, then of arming, the clock
// reads each timer's due time inside its callback, callbacks may stop and arm timers, and a
// timer whose context died never fires.
#include "foundation/host/contract/Scheduler.h"

#include "testkit/TestWorld.h"
#include "testkit/VirtualTime.h"

#include <QCoreApplication>
#include <QObject>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

using namespace KestControls;

namespace {

Scheduler& scheduler()
{
    return Scheduler::instance();
}

qint64 elapsedMs()
{
    return TestKit::startOfTime().msecsTo(scheduler().now());
}

} // namespace

TEST(Scheduler, FiresByDueTimeThenArmingOrderWithTheClockAtEachDueTime)
{
    QStringList fired;
    QObject context;
    // Armed in this order: A every 30, B every 20, C every 60 (due together with A and B at 60).
    scheduler().start(30, &context, [&] { fired << QStringLiteral("A@%1").arg(elapsedMs()); });
    scheduler().start(20, &context, [&] { fired << QStringLiteral("B@%1").arg(elapsedMs()); });
    scheduler().start(60, &context, [&] { fired << QStringLiteral("C@%1").arg(elapsedMs()); });

    TestKit::advance(60);

    EXPECT_EQ(fired, (QStringList { "B@20", "A@30", "B@40", "A@60", "B@60", "C@60" }));
    EXPECT_EQ(elapsedMs(), 60);
}

TEST(Scheduler, AdvanceStopsTheClockAtItsEndEvenWithoutTimers)
{
    TestKit::advance(1234);
    EXPECT_EQ(elapsedMs(), 1234);
    TestKit::advance(-5); // time never runs backwards
    EXPECT_EQ(elapsedMs(), 1234);
}

TEST(Scheduler, CallbacksMayStopAndArmTimersReentrantly)
{
    QObject context;
    QStringList fired;
    Scheduler::TimerId self = 0;
    Scheduler::TimerId other = 0;
    int selfTicks = 0;
    self = scheduler().start(10, &context, [&] {
        fired << QStringLiteral("self@%1").arg(elapsedMs());
        if (++selfTicks == 2) {
            scheduler().stop(self); // stops itself while running
            scheduler().stop(other); // and a timer due at this very moment
            // A new timer counts from the current (virtual) time.
            scheduler().start(5, &context, [&] { fired << QStringLiteral("new@%1").arg(elapsedMs()); });
        }
    });
    other = scheduler().start(20, &context, [&] { fired << QStringLiteral("other@%1").arg(elapsedMs()); });

    TestKit::advance(31);

    EXPECT_EQ(fired, (QStringList { "self@10", "self@20", "new@25", "new@30" }));
    EXPECT_FALSE(scheduler().isActive(self));
    EXPECT_FALSE(scheduler().isActive(other));
}

TEST(Scheduler, ATimerWhoseContextDiedNeverFires)
{
    int ticks = 0;
    auto context = std::make_unique<QObject>();
    const Scheduler::TimerId id = scheduler().start(10, context.get(), [&] { ++ticks; });
    TestKit::advance(10);
    ASSERT_EQ(ticks, 1);

    context.reset();
    EXPECT_FALSE(scheduler().isActive(id));
    TestKit::advance(100);
    EXPECT_EQ(ticks, 1);
}

TEST(Scheduler, NothingIsArmedForAnIntervalOfZeroOrLess)
{
    QObject context;
    for (int interval : { 0, -1 })
        EXPECT_EQ(scheduler().start(interval, &context, [] {}), 0u) << interval;
}

TEST(Scheduler, ProcessPendingMessagesDeliversPostedEventsAndDueTimersWithoutMovingTheClock)
{
    QObject context;
    int ticks = 0;
    bool delivered = false;
    scheduler().start(100, &context, [&] { ++ticks; });
    QMetaObject::invokeMethod(
        &context, [&] { delivered = true; }, Qt::QueuedConnection);

    DoEvents();
    EXPECT_TRUE(delivered);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(elapsedMs(), 0);

    // The clock set past several due times (as across midnight): the timer fires once, as a
    // coalesced tick, and the clock stays put.
    const QDateTime later = TestKit::startOfTime().addMSecs(1000);
    TestKit::setNow(later);
    DoEvents();
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(scheduler().now(), later);
    DoEvents();
    EXPECT_EQ(ticks, 1);
    // The next tick is one interval after the late one.
    TestKit::advance(99);
    EXPECT_EQ(ticks, 1);
    TestKit::advance(1);
    EXPECT_EQ(ticks, 2);
}

TEST(Scheduler, ClockFunctionsReadTheVirtualClock)
{
    TestKit::setNow(QDateTime(QDate(2004, 2, 29), QTime(23, 59, 59, 500), Qt::LocalTime));
    EXPECT_EQ(scheduler().today(), QDate(2004, 2, 29));
    EXPECT_DOUBLE_EQ(scheduler().secondsSinceMidnight(), 86399.5);
    TestKit::advance(500);
    EXPECT_EQ(scheduler().today(), QDate(2004, 3, 1));
    EXPECT_DOUBLE_EQ(scheduler().secondsSinceMidnight(), 0.0);
}

TEST(Scheduler, InstallingVirtualTimeDropsEveryArmedTimer)
{
    QObject context;
    int ticks = 0;
    const Scheduler::TimerId id = scheduler().start(10, &context, [&] { ++ticks; });
    TestKit::installVirtualTime(TestKit::startOfTime());
    EXPECT_FALSE(scheduler().isActive(id));
    TestKit::advance(100);
    EXPECT_EQ(ticks, 0);
}
