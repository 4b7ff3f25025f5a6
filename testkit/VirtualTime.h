// SPDX-License-Identifier: MIT
// Virtual time: the scheduler's clock and timers move only when a test says so.
//
//     KestControls::TestKit::installVirtualTime(QDateTime(QDate(2004, 2, 12), QTime(10, 0)));
//     control.Interval(500);
//     KestControls::TestKit::advance(1500); // three ticks, the clock reading each tick's due time
#pragma once

#include "kestcontrols_testkit_export.h"

#include <QDateTime>
#include <cstdint>

namespace KestControls::TestKit {

// Drops every armed timer and starts the clock at `start`. The pinned test world does this
// before each test, at startOfTime().
KESTCONTROLS_TESTKIT_EXPORT void installVirtualTime(const QDateTime& start);
// Back to Qt's event loop and real time (every armed timer is dropped).
KESTCONTROLS_TESTKIT_EXPORT void installRealTime();
KESTCONTROLS_TESTKIT_EXPORT bool isVirtualTime();

// Moves the clock forward by `ms`: due timers fire in order of due time, then in the order they
// were armed, with the clock reading each timer's due time inside its callback, and what a tick
// posts (queued signals, updates) is delivered before the next tick. A timer that fell behind
// fires once; a negative `ms` changes nothing. Does nothing under real time.
KESTCONTROLS_TESTKIT_EXPORT void advance(int64_t ms);

// Sets the clock without firing timers (for dates and midnight cases).
KESTCONTROLS_TESTKIT_EXPORT void setNow(const QDateTime& now);

} // namespace KestControls::TestKit
