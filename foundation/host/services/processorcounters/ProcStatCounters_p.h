// SPDX-License-Identifier: MIT
// The processor counters of a Linux machine, from /proc/stat. Its aggregate "cpu" line counts
// clock ticks of all processors together: idle time is its idle and iowait columns (a processor
// waiting for the disk runs nothing), and elapsed time is the sum of its first eight columns
// (user, nice, system, idle, iowait, irq, softirq, steal; guest time is already inside user)
// divided by the number of "cpuN" lines. Both clocks then tick together, so a reading never
// shows more idle time than processors times elapsed time.
#pragma once

#include "foundation/host/services/processorcounters/ProcessorCountersService.h"

#include <QByteArray>
#include <QString>

namespace KestControls {

class KESTCONTROLS_TEST_EXPORT ProcStatCounters final : public ProcessorCountersService {
public:
    // `path` is /proc/stat but for tests.
    explicit ProcStatCounters(QString path = QStringLiteral("/proc/stat"));
    std::optional<ProcessorCounters> read() override;

    // The counters in the text of a /proc/stat file, with `ticksPerSecond` clock ticks a second;
    // nothing for a text without a well-formed aggregate line or without processors.
    static std::optional<ProcessorCounters> parse(const QByteArray& text, int64_t ticksPerSecond);

private:
    QString m_path;
};

} // namespace KestControls
