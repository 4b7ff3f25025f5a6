/*
 * Defines the file moves service's defaulted destructor outside its class.
 */
#include "foundation/services/filemoves/FileMovesService.h"

namespace KestControls {

FileMovesService::~FileMovesService() = default;

} // namespace KestControls
