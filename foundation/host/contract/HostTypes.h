// SPDX-License-Identifier: MIT
// The host's creation modes; the basic value types come from the core.
#pragma once

#include "foundation/core/Types.h"

namespace KestControls {

enum class Creation {
    New, // a newly placed control: Initialize, then InitProperties
    Deferred, // the loader sets name and place first, then calls InitProperties or ReadProperties
};

} // namespace KestControls
