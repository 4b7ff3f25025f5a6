// SPDX-License-Identifier: MIT
#include "foundation/host/children/TimerControl.h"

#include "foundation/core/KestError.h"
#include "foundation/host/contract/ErrorReport.h"
#include "foundation/host/contract/Scheduler.h"

namespace KestControls {

// Keeps at most one scheduler entry per control. Both setters that affect ticking store their
// value and call rearm(), which drops the old entry and starts another only if ticks are still
// due.
class TimerControl::Private {
public:
    explicit Private(TimerControl* timer)
        : q(timer)
    {
    }

    void rearm()
    {
        Scheduler& scheduler = Scheduler::instance();
        scheduler.stop(id);
        id = 0;
        // The callback holds a raw pointer to this object, so the entry must be stopped before
        // Private goes; the destructor does that.
        if (enabled && interval > 0)
            id = scheduler.start(interval, q, [this] { ErrorReport::guard([this] { emit q->Timer(); }); });
    }

    TimerControl* q;
    bool enabled = true;
    int32_t interval = 0;
    QString tag;
    Scheduler::TimerId id = 0;
};

TimerControl::TimerControl(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<Private>(this))
{
}

TimerControl::~TimerControl()
{
    Scheduler::instance().stop(d->id);
}

bool TimerControl::Enabled() const
{
    return d->enabled;
}
void TimerControl::Enabled(bool enabled)
{
    // Setting the same value leaves the running count alone, whereas Interval restarts it even for
    // an equal value.
    if (enabled == d->enabled)
        return;
    d->enabled = enabled;
    d->rearm();
}

int32_t TimerControl::Interval() const
{
    return d->interval;
}
void TimerControl::Interval(int32_t milliseconds)
{
    // Checked before the store, so a rejected value such as 65536 does not disturb the running
    // entry.
    if (milliseconds < 0 || milliseconds > MaxInterval)
        throw KestError(ErrorNumber::InvalidPropertyValue);
    d->interval = milliseconds;
    d->rearm();
}

QString TimerControl::Tag() const
{
    return d->tag;
}
void TimerControl::Tag(const QString& tag)
{
    d->tag = tag;
}

} // namespace KestControls
