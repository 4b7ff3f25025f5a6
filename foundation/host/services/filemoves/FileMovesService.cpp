// SPDX-License-Identifier: MIT
#include "foundation/host/services/filemoves/FileMovesService.h"

namespace KestControls {

FileMovesService::~FileMovesService() = default;

} // namespace KestControls
