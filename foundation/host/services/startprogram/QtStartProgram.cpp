// SPDX-License-Identifier: MIT
#include "foundation/host/services/startprogram/QtStartProgram_p.h"

#include "foundation/core/KestError.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace KestControls {

StartProgramService::~StartProgramService() = default;

std::unique_ptr<StartProgramService> StartProgramService::makeDefault()
{
    return std::make_unique<QtStartProgram>();
}

bool QtStartProgram::startProgram(const QString& program, const QStringList& arguments, Failure* failure)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    // The started program must not read the caller's terminal or write into its output.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    if (process.startDetached())
        return true;
    if (failure) {
        failure->number = ErrorNumber::InvalidProcedureCall;
        failure->description = process.errorString();
        if (failure->description.isEmpty())
            failure->description = QStringLiteral("The program could not be started");
    }
    return false;
}

bool QtStartProgram::openUrl(const QUrl& url)
{
    return url.isValid() && QDesktopServices::openUrl(url);
}

QString QtStartProgram::findProgram(const QString& name)
{
    if (name.isEmpty())
        return {};
    const QFileInfo info(name);
    if (info.isAbsolute())
        return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
    // A relative path is not looked up: only plain names are searched for in the PATH.
    if (name.contains(QLatin1Char('/')))
        return {};
    return QStandardPaths::findExecutable(name);
}

} // namespace KestControls
