// SPDX-License-Identifier: MIT
#include "foundation/host/services/fileicons/FileIconService.h"

namespace KestControls {

FileIconService::~FileIconService() = default;

} // namespace KestControls
