// SPDX-License-Identifier: MIT
// BigTimer on virtual time: TimeLeft at the start and after each one-second tick, TimeLeft(0)
// and Timer once when the interval has passed (or midnight has), nothing after a stop; fixed
// size, the designer's picture, invisible while the form runs, and the stored flag that starts
// nothing.
#include "input/bigtimer/BigTimer.h"

#include "foundation/gdi/Gdi.h"
#include "foundation/host/children/Image.h"
#include "foundation/host/children/TimerControl.h"
#include "foundation/host/contract/AmbientProperties.h"
#include "foundation/host/contract/ControlSurface.h"
#include "foundation/host/contract/ExtenderObject.h"
#include "foundation/host/contract/Scheduler.h"
#include "foundation/host/persistence/PropertyBag.h"
#include "typelib/TypeLibrary.h"

#include "testkit/GoogleTest.h"
#include "testkit/TestWorld.h"
#include "testkit/VirtualTime.h"

#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace KestControls;

namespace {

qint64 elapsedMs()
{
    return TestKit::startOfTime().msecsTo(Scheduler::instance().now());
}

// Every event with the virtual time it came at; "T" stands for Timer.
struct EventLog {
    explicit EventLog(BigTimer& timer)
    {
        QObject::connect(&timer, &BigTimer::TimeLeft, [this](int32_t& secondsLeft) {
            events.push_back({ elapsedMs(), std::to_string(secondsLeft) });
            secondsLeft = 999; // a handler's change has no effect
        });
        QObject::connect(&timer, &BigTimer::Timer, [this] { events.push_back({ elapsedMs(), "T" }); });
    }
    std::vector<std::pair<qint64, std::string>> events;
};

using Events = std::vector<std::pair<qint64, std::string>>;

void advance(int64_t ms)
{
    TestKit::advance(ms);
}

} // namespace

TEST(BigTimer, CountsDownOnceASecondAndFiresOnce)
{
    BigTimer timer;
    EventLog log(timer);
    advance(5000);
    EXPECT_TRUE(log.events.empty()); // never enabled: silent

    timer.Interval(5);
    timer.Enabled(true);
    advance(20000);
    EXPECT_EQ(log.events,
        (Events { { 5000, "5" }, { 6000, "4" }, { 7000, "3" }, { 8000, "2" }, { 9000, "1" }, { 10000, "0" },
            { 10000, "T" } }));
    EXPECT_TRUE(timer.Enabled()); // until the host sets it
    EXPECT_FALSE(timer.Timer1().Enabled());

    // Enabling again while a countdown runs starts it from the full interval.
    log.events.clear();
    timer.Enabled(true);
    advance(2000);
    timer.Enabled(true);
    advance(10000);
    EXPECT_EQ(log.events,
        (Events { { 25000, "5" }, { 26000, "4" }, { 27000, "3" }, { 27000, "5" }, { 28000, "4" },
            { 29000, "3" }, { 30000, "2" }, { 31000, "1" }, { 32000, "0" }, { 32000, "T" } }));
}

TEST(BigTimer, AnIntervalOfZeroOrLessRunsOutAtTheFirstTick)
{
    for (const int32_t interval : { 0, -3 }) {
        SCOPED_TRACE(interval);
        BigTimer timer;
        EventLog log(timer);
        const qint64 start = elapsedMs();
        timer.Interval(interval);
        timer.Enabled(true);
        advance(5000);
        EXPECT_EQ(log.events,
            (Events { { start, std::to_string(interval) }, { start + 1000, "0" }, { start + 1000, "T" } }));
    }
}

TEST(BigTimer, ANewIntervalCountsFromTheNextTick)
{
    BigTimer timer;
    EventLog log(timer);
    timer.Interval(60);
    timer.Enabled(true);
    advance(10000);
    ASSERT_EQ(log.events.back(), (std::pair<qint64, std::string> { 10000, "50" }));

    timer.Interval(3);
    advance(500);
    EXPECT_EQ(log.events.size(), 11u); // no restart, no event of its own
    advance(5000);
    EXPECT_EQ(log.events.back(), (std::pair<qint64, std::string> { 11000, "T" }));
    EXPECT_EQ(log.events.at(log.events.size() - 2), (std::pair<qint64, std::string> { 11000, "0" }));

    // Longer while it runs: the same clock, more seconds to go.
    timer.Interval(5);
    timer.Enabled(true);
    advance(2000);
    timer.Interval(100);
    advance(1000);
    EXPECT_EQ(log.events.back(), (std::pair<qint64, std::string> { 18500, "97" }));
}

TEST(BigTimer, FiresAtTheFirstTickAfterMidnight)
{
    const QDateTime beforeMidnight(QDate(2004, 2, 12), QTime(23, 59, 58), Qt::LocalTime);
    TestKit::setNow(beforeMidnight);
    BigTimer timer;
    std::vector<std::string> events;
    QObject::connect(
        &timer, &BigTimer::TimeLeft, [&](int32_t& left) { events.push_back(std::to_string(left)); });
    QObject::connect(&timer, &BigTimer::Timer, [&] {
        events.push_back(
            "T@" + Scheduler::instance().now().toString(QStringLiteral("HH:mm:ss")).toStdString());
    });
    timer.Interval(3600);
    timer.Enabled(true);
    TestKit::advance(5000);
    EXPECT_EQ(events, (std::vector<std::string> { "3600", "3599", "0", "T@00:00:00" }));
}

TEST(BigTimer, StoppingEndsTheCountdownWhereverItHappens)
{
    // Where the host sets Enabled False: between ticks, in a TimeLeft handler, or in a handler
    // that runs while a tick lets pending messages through.
    enum class Where { BetweenTicks, InTimeLeft, DuringTickMessages };
    for (const Where where : { Where::BetweenTicks, Where::InTimeLeft, Where::DuringTickMessages }) {
        SCOPED_TRACE(int(where));
        BigTimer timer;
        EventLog log(timer);
        timer.Interval(where == Where::DuringTickMessages ? 3 : 10);
        if (where == Where::InTimeLeft) {
            QObject::connect(&timer, &BigTimer::TimeLeft, [&](int32_t&) {
                if (log.events.size() == 3)
                    timer.Enabled(false);
            });
        }
        const qint64 start = elapsedMs();
        timer.Enabled(true);
        Scheduler::TimerId typing = 0;
        if (where == Where::DuringTickMessages) {
            // Due with the third tick but armed after it: it runs inside that tick.
            advance(2000);
            typing = Scheduler::instance().start(1000, &timer, [&] { timer.Enabled(false); });
        } else if (where == Where::BetweenTicks) {
            advance(2500);
            timer.Enabled(false);
        }
        advance(20000);
        Scheduler::instance().stop(typing);

        const Events expected = where == Where::DuringTickMessages
            ? Events { { start, "3" }, { start + 1000, "2" }, { start + 2000, "1" } }
            : Events { { start, "10" }, { start + 1000, "9" }, { start + 2000, "8" } };
        EXPECT_EQ(log.events, expected);
        EXPECT_FALSE(timer.Timer1().Enabled());
    }
}

TEST(BigTimer, AHandlerMayReleaseTheControl)
{
    // Released in the TimeLeft of a tick, and in Timer.
    for (const bool inTimer : { false, true }) {
        SCOPED_TRACE(inTimer);
        QPointer<BigTimer> timer = new BigTimer;
        int timeLeft = 0;
        QObject::connect(timer, &BigTimer::TimeLeft, [&](int32_t&) {
            if (++timeLeft == 2 && !inTimer)
                delete timer;
        });
        QObject::connect(timer, &BigTimer::Timer, [&] { delete timer; });
        timer->Interval(inTimer ? 1 : 5);
        timer->Enabled(true);
        advance(3000);
        EXPECT_TRUE(timer.isNull());
        EXPECT_EQ(timeLeft, 2);
    }
}

TEST(BigTimer, TheStoredFlagStartsNothing)
{
    BigTimer saved;
    saved.Interval(30);
    saved.Enabled(true);
    PropertyBag bag;
    saved.writeProperties(bag);

    BigTimer loaded(nullptr, Creation::Deferred);
    EventLog log(loaded);
    loaded.readProperties(bag);
    advance(5000);
    EXPECT_TRUE(loaded.Enabled());
    EXPECT_EQ(loaded.Interval(), 30);
    EXPECT_TRUE(log.events.empty());
    EXPECT_FALSE(loaded.Timer1().Enabled());
}

TEST(BigTimer, KeepsItsSizeAndShowsItsPictureOnlyInTheDesigner)
{
    QWidget form;
    form.resize(200, 200);
    auto* designed = new BigTimer(&form, Creation::Deferred);
    designed->Ambient().UserMode(false);
    designed->initProperties();
    designed->Extender().Move(0, 0, 1500, 1500);
    EXPECT_EQ(designed->size(), QSize(17, 26)); // 250 by 390 twips
    form.show();
    EXPECT_TRUE(designed->isVisible());
    designed->resize(100, 100);
    EXPECT_EQ(designed->size(), QSize(17, 26));
    // The picture, stretched over -60, -15, 390 by 420 twips: its stopwatch's crown is at the
    // top centre.
    EXPECT_EQ(designed->imgTimer().geometry(), QRect(-4, -1, 26, 28));
    EXPECT_TRUE(designed->imgTimer().Stretch());
    EXPECT_PIXEL(designed->grab().toImage(), 8, 0, gdi::RGB(64, 64, 64));

    auto* running = new BigTimer(&form, Creation::Deferred);
    running->initProperties();
    running->show();
    EXPECT_FALSE(running->isVisible());
    designed->Ambient().UserMode(true);
    EXPECT_FALSE(designed->isVisible());
}

TEST(BigTimer, TheTypeLibraryListsEnabledBeforeInterval)
{
    const TypeLibrary::Class* described = TypeLibrary::findClass(QStringLiteral("BigTimer"));
    ASSERT_NE(described, nullptr);
    std::vector<std::string> properties;
    for (const TypeLibrary::Member& member : described->members) {
        if (member.kind == TypeLibrary::MemberKind::Property)
            properties.emplace_back(member.name);
    }
    EXPECT_EQ(properties, (std::vector<std::string> { "Enabled", "Interval" }));
}
