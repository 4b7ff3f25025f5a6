#include "foundation/host/services/volumes/VolumesService.h"

namespace KestControls {

VolumesService::~VolumesService() = default;

} // namespace KestControls
