// SPDX-License-Identifier: MIT
#include "foundation/host/services/processorcounters/ProcStatCounters_p.h"

#include <QFile>
#include <QList>
#include <limits>
#include <unistd.h>

namespace KestControls {

namespace {

// Turns the text of a processor statistics file into processor count, idle time and elapsed time.
// read() fetches the text and the system's tick rate, and parse() does the rest without touching
// the system. One pass counts the processor lines and collects the aggregate columns, in whichever
// order they come; the sums are then converted to 100-ns units. Any malformed or overflowing input
// yields no reading rather than a partial one.
constexpr int64_t kUnitsPerSecond = 10'000'000; // 100-ns units

bool isProcessorLine(const QByteArray& line)
{
    // The aggregate line has a blank at index 3, so it is not counted as a processor.
    return line.size() > 3 && line.startsWith("cpu") && line[3] >= '0' && line[3] <= '9';
}

} // namespace

ProcStatCounters::ProcStatCounters(QString path)
    : m_path(std::move(path))
{
}

std::optional<ProcessorCounters> ProcStatCounters::read()
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Files under /proc report no size: read until the end.
    const QByteArray text = file.readAll();
    const long ticks = sysconf(_SC_CLK_TCK);
    return parse(text, ticks > 0 ? ticks : 100);
}

std::optional<ProcessorCounters> ProcStatCounters::parse(const QByteArray& text, int64_t ticksPerSecond)
{
    // A rate above kUnitsPerSecond would make the factor below 0, and the limit would then divide
    // by zero.
    if (ticksPerSecond <= 0 || ticksPerSecond > kUnitsPerSecond)
        return std::nullopt;
    QList<uint64_t> columns;
    bool haveTotal = false;
    int32_t processors = 0;
    for (const QByteArray& line : text.split('\n')) {
        if (isProcessorLine(line)) {
            if (processors < std::numeric_limits<int32_t>::max())
                ++processors;
            continue;
        }
        if (haveTotal || !line.startsWith("cpu "))
            continue;
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 5) // "cpu" and at least user, nice, system, idle
            return std::nullopt;
        for (qsizetype i = 1; i < fields.size() && i <= 8; ++i) {
            bool ok = false;
            const uint64_t value = fields[i].toULongLong(&ok);
            if (!ok)
                return std::nullopt;
            columns.append(value);
        }
        haveTotal = true;
    }
    if (!haveTotal || processors == 0)
        return std::nullopt;

    // Sums in ticks first; converting to 100-ns units must not overflow.
    const int64_t factor = kUnitsPerSecond / ticksPerSecond;
    const uint64_t limit = uint64_t(std::numeric_limits<int64_t>::max() / factor);
    uint64_t total = 0;
    for (uint64_t value : columns) {
        // total never exceeds limit, so the subtraction cannot wrap. Idle is part of total, so its
        // conversion fits too.
        if (value > limit - total)
            return std::nullopt;
        total += value;
    }
    const uint64_t idle = columns[3] + (columns.size() > 4 ? columns[4] : 0); // idle + iowait
    ProcessorCounters counters;
    counters.processors = processors;
    counters.idleTime = int64_t(idle) * factor;
    // At 100 ticks a second the factor is 100,000: 800 ticks over 4 processors give 20,000,000
    // units, two seconds.
    counters.systemTime = int64_t(total) * factor / processors;
    return counters;
}

std::unique_ptr<ProcessorCountersService> ProcessorCountersService::makeDefault()
{
    return std::make_unique<ProcStatCounters>();
}

} // namespace KestControls
