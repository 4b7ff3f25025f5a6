// SPDX-License-Identifier: MIT
// The processor counters for tests: readings come from a script, in order, then from a source
// function when one is set; with neither, a reading fails. Counts the readings taken.
#pragma once

#include "foundation/host/services/processorcounters/ProcessorCountersService.h"
#include "kestcontrols_testkit_export.h"

#include <deque>
#include <functional>

namespace KestControls {

class KESTCONTROLS_TESTKIT_EXPORT ProcessorCountersDouble final : public ProcessorCountersService {
public:
    std::optional<ProcessorCounters> read() override
    {
        ++m_reads;
        if (!m_script.empty()) {
            const std::optional<ProcessorCounters> next = m_script.front();
            m_script.pop_front();
            return next;
        }
        if (m_source)
            return m_source();
        return std::nullopt;
    }

    // Appends a reading (nothing for a failed one).
    void push(std::optional<ProcessorCounters> reading) { m_script.push_back(reading); }
    void setSource(std::function<std::optional<ProcessorCounters>()> source) { m_source = std::move(source); }
    int reads() const { return m_reads; }

private:
    std::deque<std::optional<ProcessorCounters>> m_script;
    std::function<std::optional<ProcessorCounters>()> m_source;
    int m_reads = 0;
};

} // namespace KestControls
