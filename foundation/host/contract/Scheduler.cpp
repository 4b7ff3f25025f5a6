#include "foundation/host/contract/Scheduler.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <map>
#include <vector>

namespace KestControls {

namespace {

// Timers drop their Qt objects before the application object goes away.
void dropRealTimers();

} // namespace

class Scheduler::Private
{
public:
    struct Timer
    {
        int interval = 0;
        bool hasContext = false;
        QPointer<QObject> context;
        std::shared_ptr<std::function<void()>> callback;
        uint64_t armed = 0; // arming order
        int64_t due = 0; // virtual time: ms since the epoch
        QTimer* real = nullptr; // real time
    };

    bool contextDied(const Timer& timer) const { return timer.hasContext && !timer.context; }

    void remove(TimerId id)
    {
        const auto found = timers.find(id);
        if (found == timers.end())
            return;
        // Possibly inside this timer's own timeout.
        if (found->second.real)
            found->second.real->deleteLater();
        timers.erase(found);
    }

    void clear()
    {
        for (auto& [id, timer] : timers)
            delete timer.real;
        timers.clear();
    }

    // The earliest timer due at or before `limit`: by due time, then by arming order.
    std::map<TimerId, Timer>::iterator nextDue(int64_t limit)
    {
        auto best = timers.end();
        for (auto it = timers.begin(); it != timers.end(); ++it) {
            if (it->second.due > limit)
                continue;
            if (best == timers.end() || it->second.due < best->second.due
                || (it->second.due == best->second.due && it->second.armed < best->second.armed))
                best = it;
        }
        return best;
    }

    // Fires one virtual timer; the clock reads its due time (never earlier than it already
    // was). Missed ticks are not made up: a timer that fell behind fires once.
    void fireVirtual(TimerId id)
    {
        Timer& timer = timers.at(id);
        if (contextDied(timer)) {
            remove(id);
            return;
        }
        now = std::max(now, timer.due);
        timer.due += timer.interval;
        if (timer.due <= now)
            timer.due = now + timer.interval;
        // The callback may stop or re-arm this very timer: keep it alive while it runs.
        const auto callback = timer.callback;
        (*callback)();
    }

    void fireReal(TimerId id)
    {
        const auto found = timers.find(id);
        if (found == timers.end())
            return;
        if (contextDied(found->second)) {
            remove(id);
            return;
        }
        const auto callback = found->second.callback;
        (*callback)();
    }

    bool isVirtual = false;
    int64_t now = 0; // virtual clock, ms since the epoch
    TimerId nextId = 1;
    uint64_t nextArmed = 1;
    std::map<TimerId, Timer> timers;
    bool postRoutineAdded = false;
};

Scheduler::Scheduler()
    : d(std::make_unique<Private>())
{}

Scheduler::~Scheduler()
{
    d->clear();
}

Scheduler& Scheduler::instance()
{
    static Scheduler scheduler;
    return scheduler;
}

namespace {

void dropRealTimers()
{
    auto& scheduler = Scheduler::instance();
    if (!scheduler.IsVirtual())
        scheduler.InstallRealTime();
}

} // namespace

// ---- The clock ------------------------------------------------------------------------------

QDateTime Scheduler::Now() const
{
    if (d->isVirtual)
        return QDateTime::fromMSecsSinceEpoch(d->now);
    return QDateTime::currentDateTime();
}

QDate Scheduler::Today() const
{
    return Now().date();
}

double Scheduler::SecondsSinceMidnight() const
{
    return Now().time().msecsSinceStartOfDay() / 1000.0;
}

// ---- Timers ---------------------------------------------------------------------------------

Scheduler::TimerId Scheduler::Start(int intervalMs, QObject* context, std::function<void()> callback)
{
    if (intervalMs <= 0 || !callback)
        return 0;
    const TimerId id = d->nextId++;
    Private::Timer timer;
    timer.interval = intervalMs;
    timer.hasContext = context != nullptr;
    timer.context = context;
    timer.callback = std::make_shared<std::function<void()>>(std::move(callback));
    timer.armed = d->nextArmed++;
    if (d->isVirtual) {
        timer.due = d->now + intervalMs;
    } else {
        if (!d->postRoutineAdded) {
            qAddPostRoutine(dropRealTimers);
            d->postRoutineAdded = true;
        }
        timer.real = new QTimer;
        timer.real->setTimerType(Qt::PreciseTimer);
        timer.real->setInterval(intervalMs);
        QObject::connect(timer.real, &QTimer::timeout, [this, id] { d->fireReal(id); });
        timer.real->start();
    }
    d->timers.emplace(id, std::move(timer));
    return id;
}

void Scheduler::Stop(TimerId id)
{
    const auto found = d->timers.find(id);
    if (found == d->timers.end())
        return;
    // A real timer may be stopped from inside its own timeout: delete its object later.
    if (found->second.real) {
        found->second.real->stop();
        found->second.real->deleteLater();
        found->second.real = nullptr;
    }
    d->timers.erase(found);
}

bool Scheduler::IsActive(TimerId id) const
{
    const auto found = d->timers.find(id);
    return found != d->timers.end() && !d->contextDied(found->second);
}

void Scheduler::ProcessPendingMessages()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    if (!d->isVirtual)
        return;
    // Timers already due, each once, in order; the clock stays where it is.
    std::vector<TimerId> due;
    while (true) {
        auto next = d->timers.end();
        for (auto it = d->timers.begin(); it != d->timers.end(); ++it) {
            if (it->second.due > d->now || std::find(due.begin(), due.end(), it->first) != due.end())
                continue;
            if (next == d->timers.end() || it->second.due < next->second.due
                || (it->second.due == next->second.due && it->second.armed < next->second.armed))
                next = it;
        }
        if (next == d->timers.end())
            break;
        due.push_back(next->first);
        d->fireVirtual(next->first);
    }
}

// ---- Virtual time ---------------------------------------------------------------------------

void Scheduler::InstallVirtualTime(const QDateTime& start)
{
    d->clear();
    d->isVirtual = true;
    d->now = start.toMSecsSinceEpoch();
}

void Scheduler::InstallRealTime()
{
    d->clear();
    d->isVirtual = false;
}

bool Scheduler::IsVirtual() const
{
    return d->isVirtual;
}

void Scheduler::Advance(int64_t ms)
{
    if (!d->isVirtual || ms < 0)
        return;
    const int64_t target = d->now + ms;
    for (auto next = d->nextDue(target); next != d->timers.end(); next = d->nextDue(target)) {
        d->fireVirtual(next->first);
        // What a tick posted (queued signals, updates) runs before the next tick, as it would
        // between two ticks of the real event loop.
        QCoreApplication::sendPostedEvents();
    }
    d->now = std::max(d->now, target);
}

void Scheduler::SetVirtualNow(const QDateTime& now)
{
    if (d->isVirtual)
        d->now = now.toMSecsSinceEpoch();
}

void DoEvents()
{
    Scheduler::instance().ProcessPendingMessages();
}

} // namespace KestControls
