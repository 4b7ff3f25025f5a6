// SPDX-License-Identifier: MIT
#include "testkit/VirtualTime.h"

#include "foundation/host/contract/Scheduler.h"

#include <QCoreApplication>
#include <algorithm>
#include <map>
#include <vector>

namespace KestControls::TestKit {

namespace {

using TimerId = Scheduler::TimerId;

class VirtualClock final : public Scheduler::TimeSource {
public:
    explicit VirtualClock(const QDateTime& start)
        : m_now(start.toMSecsSinceEpoch())
    {
    }

    QDateTime now() const override { return QDateTime::fromMSecsSinceEpoch(m_now); }

    void armed(TimerId id, int intervalMs) override
    {
        m_timers[id] = Timer { intervalMs, m_nextArmed++, m_now + intervalMs };
    }

    void disarmed(TimerId id) override { m_timers.erase(id); }

    void processDue() override
    {
        // Timers already due, each once, in order; the clock stays where it is.
        std::vector<TimerId> fired;
        for (auto next = nextDue(m_now, fired); next != m_timers.end(); next = nextDue(m_now, fired)) {
            fired.push_back(next->first);
            fire(next->first);
        }
    }

    void advance(int64_t ms)
    {
        if (ms < 0)
            return;
        const int64_t target = m_now + ms;
        for (auto next = nextDue(target, {}); next != m_timers.end(); next = nextDue(target, {})) {
            fire(next->first);
            // What a tick posted (queued signals, updates) runs before the next tick, as it would
            // between two ticks of the real event loop.
            QCoreApplication::sendPostedEvents();
        }
        m_now = std::max(m_now, target);
    }

    void setNow(const QDateTime& now) { m_now = now.toMSecsSinceEpoch(); }

private:
    struct Timer {
        int interval = 0;
        uint64_t armed = 0; // arming order
        int64_t due = 0; // ms since the epoch
    };

    // The earliest timer due at or before `limit` and not in `skip`: by due time, then by
    // arming order.
    std::map<TimerId, Timer>::iterator nextDue(int64_t limit, const std::vector<TimerId>& skip)
    {
        auto best = m_timers.end();
        for (auto it = m_timers.begin(); it != m_timers.end(); ++it) {
            if (it->second.due > limit || std::find(skip.begin(), skip.end(), it->first) != skip.end())
                continue;
            if (best == m_timers.end() || it->second.due < best->second.due
                || (it->second.due == best->second.due && it->second.armed < best->second.armed))
                best = it;
        }
        return best;
    }

    // The clock reads the timer's due time (never earlier than it already was). Missed ticks are
    // not made up: a timer that fell behind fires once.
    void fire(TimerId id)
    {
        Scheduler& scheduler = Scheduler::instance();
        if (!scheduler.isActive(id)) {
            scheduler.stop(id); // its context died: dropped without moving the clock
            m_timers.erase(id);
            return;
        }
        Timer& timer = m_timers.at(id);
        m_now = std::max(m_now, timer.due);
        timer.due += timer.interval;
        if (timer.due <= m_now)
            timer.due = m_now + timer.interval;
        scheduler.fire(id); // may stop or re-arm this very timer
    }

    int64_t m_now = 0;
    uint64_t m_nextArmed = 1;
    std::map<TimerId, Timer> m_timers;
};

VirtualClock* clock()
{
    return dynamic_cast<VirtualClock*>(Scheduler::instance().timeSource());
}

} // namespace

void installVirtualTime(const QDateTime& start)
{
    Scheduler::instance().installTimeSource(std::make_unique<VirtualClock>(start));
}

void installRealTime()
{
    Scheduler::instance().installTimeSource(nullptr);
}

bool isVirtualTime()
{
    return clock() != nullptr;
}

void advance(int64_t ms)
{
    if (VirtualClock* virtualClock = clock())
        virtualClock->advance(ms);
}

void setNow(const QDateTime& now)
{
    if (VirtualClock* virtualClock = clock())
        virtualClock->setNow(now);
}

} // namespace KestControls::TestKit
