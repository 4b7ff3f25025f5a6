// One clock and one timer queue for the whole library. Applications run on Qt's event loop and
// real time; tests install virtual time and move it with Advance(), so nothing ever sleeps.
#pragma once

#include "kestcontrols_export.h"

#include <QDateTime>
#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>

namespace KestControls {

class KESTCONTROLS_EXPORT Scheduler
{
public:
    using TimerId = uint64_t;

    static Scheduler& instance();

    // ---- The clock ----------------------------------------------------------------------------
    QDateTime Now() const; // local time
    QDate Today() const;
    // Seconds since midnight with fractions, as the host's Timer function gives them.
    double SecondsSinceMidnight() const;

    // ---- Timers -------------------------------------------------------------------------------
    // A repeating timer: `callback` runs every `intervalMs` until Stop, or until `context` is
    // destroyed. Returns 0 for an interval of 0 or less (nothing is armed).
    TimerId Start(int intervalMs, QObject* context, std::function<void()> callback);
    void Stop(TimerId id);
    bool IsActive(TimerId id) const;

    // "Process pending messages": posted events, and timers already due, without moving the
    // clock.
    void ProcessPendingMessages();

    // ---- Virtual time (tests) -----------------------------------------------------------------
    void InstallVirtualTime(const QDateTime& start);
    void InstallRealTime();
    bool IsVirtual() const;
    // Moves the virtual clock by `ms`: due timers fire in order of due time, then in the order
    // they were armed, with the clock reading each timer's due time inside its callback.
    void Advance(int64_t ms);
    // Sets the virtual clock without firing timers (for dates and midnight cases).
    void SetVirtualNow(const QDateTime& now);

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
