/*
 * Defines the processor counters service's defaulted destructor outside its class.
 */
#include "foundation/services/processorcounters/ProcessorCountersService.h"

namespace KestControls {

ProcessorCountersService::~ProcessorCountersService() = default;

} // namespace KestControls
