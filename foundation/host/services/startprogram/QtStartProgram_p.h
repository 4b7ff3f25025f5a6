// SPDX-License-Identifier: MIT
// The real program starter.
#pragma once

#include "foundation/host/services/startprogram/StartProgramService.h"

namespace KestControls {

// Programs start detached (they outlive the caller and its dialogs) through QProcess with an
// argument list; URLs open through QDesktopServices.
class QtStartProgram final : public StartProgramService {
public:
    bool startProgram(const QString& program, const QStringList& arguments, Failure* failure) override;
    bool openUrl(const QUrl& url) override;
    QString findProgram(const QString& name) override;
};

} // namespace KestControls
