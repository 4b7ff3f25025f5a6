// SPDX-License-Identifier: MIT
// The real host message box on QMessageBox.
#pragma once

#include "foundation/host/services/messagebox/MessageBoxService.h"

namespace KestControls {

class QtMessageBox final : public MessageBoxService {
public:
    int32_t show(const QString& prompt, int32_t style, const QString& title) override;
};

} // namespace KestControls
