// SPDX-License-Identifier: MIT
// The real file dialogs on QFileDialog.
#pragma once

#include "foundation/host/services/filedialog/FileDialogService.h"

namespace KestControls {

// What the flags ask for, where Qt's dialog has it: FileMustExist (opening) accepts only an
// existing file, OverwritePrompt (saving) asks before replacing one; otherwise opening accepts
// any name and saving replaces without asking, as the platform's dialogs do. Multiple selection,
// the read-only check box and the Help button are not offered: one file is chosen.
class QtFileDialog final : public FileDialogService {
public:
    std::optional<Answer> show(const Request& request, QWidget* owner) override;
};

} // namespace KestControls
