/*
 * Defines the file icon service's defaulted destructor outside its class.
 */
#include "foundation/services/fileicons/FileIconService.h"

namespace KestControls {

FileIconService::~FileIconService() = default;

} // namespace KestControls
