// SPDX-License-Identifier: MIT
#include "dialogs/about/Shell.h"

#include "browse/filesystem/file.h"
#include "foundation/core/KestError.h"
#include "foundation/host/contract/MousePointer.h"
#include "foundation/host/contract/Screen.h"
#include "foundation/host/services/Services.h"
#include "foundation/host/services/startprogram/StartProgramService.h"

#include <QUrl>

namespace KestControls {

namespace {

// Leading and trailing blanks (spaces) only, as the host's Trim removes them.
QString trimBlanks(const QString& text)
{
    qsizetype first = 0, last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

// The hourglass while a program starts, and the normal pointer again however the start ends.
class BusyPointer {
public:
    BusyPointer()
    {
        skipOnError([] { Screen::MousePointer(MousePointer::Hourglass); });
    }
    ~BusyPointer()
    {
        skipOnError([] { Screen::MousePointer(MousePointer::Default); });
    }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

} // namespace

void Shell::InvokeEXE(const QString& /*strCaption*/, const QString& strProgEXE, const QString& strCommand)
{
    const QString exe = trimBlanks(strProgEXE);
    if (exe.isEmpty())
        return;
    StartProgramService::Failure failure;
    bool started = true;
    {
        const BusyPointer busy;
        if (!file::FileExists(exe))
            return;
        // The command is one argument whatever it holds: no quoting is needed, and none is added.
        const QStringList arguments = strCommand.isEmpty() ? QStringList() : QStringList { strCommand };
        started = Services::get<StartProgramService>().startProgram(exe, arguments, &failure);
    }
    if (!started) {
        const QString lines = QStringLiteral("\r\n\r\n");
        throw KestError(InvokeError,
            QStringLiteral("External Program run error") + lines + QLatin1Char('(')
                + QString::number(failure.number) + QLatin1Char(':') + failure.description + QLatin1Char(')')
                + lines + strProgEXE + QLatin1Char(' ') + strCommand,
            QStringLiteral("Shell.InvokeEXE"));
    }
}

bool Shell::InvokeIE(const QString& url)
{
    if (url.isEmpty())
        return false;
    const QUrl page(trimBlanks(url));
    const QString scheme = page.scheme().toLower();
    if (!page.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        || page.host().isEmpty())
        return false;
    return Services::get<StartProgramService>().openUrl(page);
}

} // namespace KestControls
