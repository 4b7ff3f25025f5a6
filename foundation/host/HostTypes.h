// Plain value types shared by the host layer and every control.
#pragma once

#include <cstdint>

namespace KestControls {

// &H00BBGGRR&, or a system colour when the high bit is set (index in the low bits).
using OLE_COLOR = uint32_t;
// Currency values are 64-bit integers scaled by 10 000.
using Currency = int64_t;

constexpr OLE_COLOR kSystemColorFlag = 0x80000000u;

enum class Creation {
    New,      // a newly placed control: Initialize, then InitProperties
    Deferred, // the loader sets name and place first, then calls InitProperties or ReadProperties
};

} // namespace KestControls
