// SPDX-License-Identifier: MIT
#include "foundation/host/services/processorcounters/ProcessorCountersService.h"

namespace KestControls {

// Defines the interface's virtual destructor out of line, in one source file.
ProcessorCountersService::~ProcessorCountersService() = default;

} // namespace KestControls
