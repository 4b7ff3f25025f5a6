// SPDX-License-Identifier: MIT
#include "foundation/host/contract/ErrorReport.h"

#include "foundation/host/contract/ErrObject.h"
#include "foundation/host/services/Services.h"
#include "foundation/host/services/messagebox/MessageBoxService.h"

#include "ProductInfo.h"

#include <QtGlobal>

namespace KestControls {

// Turns errors into a message box or an exception. The other overloads and raise end in this one,
// and guard routes whatever std::exception it catches to the matching report.
void ErrorReport::show(const QString& text)
{
    Services::get<MessageBoxService>().show(text, Style, QStringLiteral(KESTCONTROLS_PRODUCT_NAME));
}

void ErrorReport::show(const KestError& error)
{
    show(error.Description());
}

void ErrorReport::raise(bool userMode, const KestError& error, const QString& designText)
{
    // Recorded before the branch, so Err() holds the error whether it is thrown or shown.
    Err().set(error);
    if (userMode)
        throw error;
    show(designText.isEmpty() ? error.Description() : designText);
}

void ErrorReport::report(const KestError& error) noexcept
{
    try {
        Err().set(error);
        show(error);
    } catch (...) {
        // A failing report must not escape into the event loop either.
        qWarning("KestControls: error %d not reported: %s", int(error.Number()), error.what());
    }
}

void ErrorReport::report(const std::exception& error) noexcept
{
    // Err() is left unchanged, since a plain exception carries no error number. Nothing may
    // escape, because leaving a noexcept function by an exception ends the program.
    try {
        show(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        qWarning("KestControls: error not reported: %s", error.what());
    }
}

} // namespace KestControls
