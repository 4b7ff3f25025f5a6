// SPDX-License-Identifier: MIT
// Opening a compiled help file from the message box's Help button, through the host's help
// service.
#pragma once

#include "kestcontrols_export.h"

#include <QString>
#include <QVariant>

namespace KestControls {

class KESTCONTROLS_TEST_EXPORT HTMLHelp {
public:
    // The path is NewFile, or with a WindowPane "NewFile>WindowPane" (both trimmed). A valid
    // ContextID opens that topic; without one, the file's default topic. A ContextID that is
    // no 32-bit number raises 13 (type mismatch) and opens nothing.
    void ShowHelp(const QString& NewFile, const QString& WindowPane, const QVariant& ContextID = {});
};

} // namespace KestControls
