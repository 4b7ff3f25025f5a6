// SPDX-License-Identifier: MIT
// The pointer on Qt: QCursor's position.
#pragma once

#include "foundation/host/services/cursor/CursorService.h"

namespace KestControls {

class QtCursor final : public CursorService {
public:
    QPoint GetCursorPos() override;
};

} // namespace KestControls
