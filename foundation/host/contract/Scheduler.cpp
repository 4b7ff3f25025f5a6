// SPDX-License-Identifier: MIT
#include "foundation/host/contract/Scheduler.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <map>

namespace KestControls {

namespace {

// Timers drop their Qt objects before the application object goes away.
void dropRealTimers();

} // namespace

Scheduler::TimeSource::~TimeSource() = default;

class Scheduler::Private {
public:
    struct Timer {
        bool hasContext = false;
        QPointer<QObject> context;
        std::shared_ptr<std::function<void()>> callback;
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
        if (source)
            source->disarmed(id);
    }

    void clear()
    {
        for (auto& [id, timer] : timers)
            delete timer.real;
        timers.clear();
    }

    bool fire(TimerId id)
    {
        const auto found = timers.find(id);
        if (found == timers.end())
            return false;
        if (contextDied(found->second)) {
            remove(id);
            return false;
        }
        // The callback may stop or re-arm this very timer: keep it alive while it runs.
        const auto callback = found->second.callback;
        (*callback)();
        return true;
    }

    std::unique_ptr<TimeSource> source;
    TimerId nextId = 1;
    std::map<TimerId, Timer> timers;
    bool postRoutineAdded = false;
};

Scheduler::Scheduler()
    : d(std::make_unique<Private>())
{
}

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
    if (!scheduler.timeSource())
        scheduler.installTimeSource(nullptr);
}

} // namespace

// ---- The clock ------------------------------------------------------------------------------

QDateTime Scheduler::now() const
{
    if (d->source)
        return d->source->now();
    return QDateTime::currentDateTime();
}

QDate Scheduler::today() const
{
    return now().date();
}

double Scheduler::secondsSinceMidnight() const
{
    return now().time().msecsSinceStartOfDay() / 1000.0;
}

// ---- Timers ---------------------------------------------------------------------------------

Scheduler::TimerId Scheduler::start(int intervalMs, QObject* context, std::function<void()> callback)
{
    if (intervalMs <= 0 || !callback)
        return 0;
    const TimerId id = d->nextId++;
    Private::Timer timer;
    timer.hasContext = context != nullptr;
    timer.context = context;
    timer.callback = std::make_shared<std::function<void()>>(std::move(callback));
    if (!d->source) {
        if (!d->postRoutineAdded) {
            qAddPostRoutine(dropRealTimers);
            d->postRoutineAdded = true;
        }
        timer.real = new QTimer;
        timer.real->setTimerType(Qt::PreciseTimer);
        timer.real->setInterval(intervalMs);
        QObject::connect(timer.real, &QTimer::timeout, [this, id] { d->fire(id); });
        timer.real->start();
    }
    d->timers.emplace(id, std::move(timer));
    if (d->source)
        d->source->armed(id, intervalMs);
    return id;
}

void Scheduler::stop(TimerId id)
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
    if (d->source)
        d->source->disarmed(id);
}

bool Scheduler::isActive(TimerId id) const
{
    const auto found = d->timers.find(id);
    return found != d->timers.end() && !d->contextDied(found->second);
}

void Scheduler::processPendingMessages()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    if (d->source)
        d->source->processDue();
}

// ---- Another time source --------------------------------------------------------------------

void Scheduler::installTimeSource(std::unique_ptr<TimeSource> source)
{
    d->clear();
    d->source = std::move(source);
}

Scheduler::TimeSource* Scheduler::timeSource() const
{
    return d->source.get();
}

bool Scheduler::fire(TimerId id)
{
    return d->fire(id);
}

void DoEvents()
{
    Scheduler::instance().processPendingMessages();
}

} // namespace KestControls
