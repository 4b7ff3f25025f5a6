// SPDX-License-Identifier: MIT
// One clock and one timer queue for the whole library. Applications run on Qt's event loop and
// real time; a time source can take their place (the TestKit's virtual time, which tests move
// forward themselves, so nothing ever sleeps).
#pragma once

#include "kestcontrols_export.h"

#include <QDateTime>
#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>

namespace KestControls {

class KESTCONTROLS_EXPORT Scheduler {
public:
    using TimerId = uint64_t;

    static Scheduler& instance();

    // ---- The clock ----------------------------------------------------------------------------
    QDateTime now() const; // local time
    QDate today() const;
    // Seconds since midnight with fractions, as the host's Timer function gives them.
    double secondsSinceMidnight() const;

    // ---- Timers -------------------------------------------------------------------------------
    // A repeating timer: `callback` runs every `intervalMs` until Stop, or until `context` is
    // destroyed. Returns 0 for an interval of 0 or less (nothing is armed).
    TimerId start(int intervalMs, QObject* context, std::function<void()> callback);
    void stop(TimerId id);
    bool isActive(TimerId id) const;

    // "Process pending messages": posted events, and timers already due, without moving the
    // clock.
    void processPendingMessages();

    // ---- Another time source ------------------------------------------------------------------
    // Decides when armed timers fire and what the clock reads, in place of Qt's timers and real
    // time. The scheduler keeps the timers; the source is told of each one armed or stopped and
    // runs it through fire().
    class KESTCONTROLS_EXPORT TimeSource {
    public:
        virtual ~TimeSource();
        virtual QDateTime now() const = 0;
        virtual void armed(TimerId id, int intervalMs) = 0;
        // Stopped, or dropped because its context was destroyed.
        virtual void disarmed(TimerId id) = 0;
        // "Process pending messages": the timers already due, each once, without moving the clock.
        virtual void processDue() = 0;
    };
    // Drops every armed timer, then runs on `source` (nullptr: Qt's event loop and real time).
    void installTimeSource(std::unique_ptr<TimeSource> source);
    TimeSource* timeSource() const;
    // Runs timer `id` for the time source. False, and the timer dropped, when it is no longer
    // armed or its context was destroyed.
    bool fire(TimerId id);

    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

private:
    Scheduler();
    ~Scheduler();
    class Private;
    std::unique_ptr<Private> d;
};

// The host's "process pending messages".
KESTCONTROLS_EXPORT void DoEvents();

} // namespace KestControls
