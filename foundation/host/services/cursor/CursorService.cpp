// SPDX-License-Identifier: MIT
#include "foundation/host/services/cursor/CursorService.h"

namespace KestControls {

CursorService::~CursorService() = default;

} // namespace KestControls
