// SPDX-License-Identifier: MIT
// The machine's processor counters: how many processors there are, the time elapsed and the
// time the processors spent idle, both in 100-nanosecond units. A processor monitor turns two
// readings into a load.
#pragma once

#include <memory>

#include "kestcontrols_export.h"

#include <cstdint>
#include <optional>

namespace KestControls {

struct ProcessorCounters {
    int32_t processors = 0;
    // Elapsed time from any fixed origin, 100-ns units.
    int64_t systemTime = 0;
    // Idle time summed over all processors since the same origin, 100-ns units.
    int64_t idleTime = 0;
};

class KESTCONTROLS_EXPORT ProcessorCountersService {
public:
    using Service = ProcessorCountersService;
    static std::unique_ptr<ProcessorCountersService> makeDefault();

    virtual ~ProcessorCountersService();
    // One reading; nothing when the counters cannot be read.
    virtual std::optional<ProcessorCounters> read() = 0;
};

} // namespace KestControls
