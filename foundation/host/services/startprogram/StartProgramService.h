// SPDX-License-Identifier: MIT
// Starting programs and opening URLs. A program always gets its arguments as an argument vector:
// no shell ever reads them, so blanks, quotes, semicolons or "$(...)" in an argument stay part
// of that one argument.
#pragma once

#include "kestcontrols_export.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class QUrl;

namespace KestControls {

class KESTCONTROLS_EXPORT StartProgramService {
public:
    using Service = StartProgramService;
    static std::unique_ptr<StartProgramService> makeDefault(); // QProcess, QDesktopServices

    // Why a program did not start: a host error number and the platform's words for it.
    struct Failure {
        int32_t number = 0;
        QString description;
    };

    virtual ~StartProgramService();

    // Starts `program` (a path) as a new process of its own with exactly `arguments`. False when
    // it could not be started; `failure`, when given, then says why.
    virtual bool startProgram(
        const QString& program, const QStringList& arguments, Failure* failure = nullptr)
        = 0;
    // Opens the URL with the desktop's handler (a web page in the browser, a local file in the
    // application for its type). False when nothing opened.
    virtual bool openUrl(const QUrl& url) = 0;
    // The full path of an installed program: an absolute path that names an executable file is
    // itself, any other name is looked up in the PATH. Empty when there is none.
    virtual QString findProgram(const QString& name) = 0;
};

} // namespace KestControls
