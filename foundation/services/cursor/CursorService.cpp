/*
 * Defines the cursor interface's virtual destructor outside its class.
 */
#include "foundation/services/cursor/CursorService.h"

namespace KestControls {

CursorService::~CursorService() = default;

} // namespace KestControls
