#include "foundation/host/contract/ErrorReport.h"

#include "foundation/host/contract/ErrObject.h"
#include "foundation/host/services/messagebox/MessageBoxService.h"
#include "foundation/host/services/Services.h"

#include "ProductInfo.h"

#include <QtGlobal>

namespace KestControls {

void ErrorReport::Show(const QString& text)
{
    Services::get<MessageBoxService>().Show(text, Style, QStringLiteral(KESTCONTROLS_PRODUCT_NAME));
}

void ErrorReport::Show(const KestError& error)
{
    Show(error.Description());
}

void ErrorReport::Raise(bool userMode, const KestError& error, const QString& designText)
{
    Err().Set(error);
    if (userMode)
        throw error;
    Show(designText.isEmpty() ? error.Description() : designText);
}

void ErrorReport::report(const KestError& error) noexcept
{
    try {
        Err().Set(error);
        Show(error);
    } catch (...) {
        // A failing report must not escape into the event loop either.
        qWarning("KestControls: error %d not reported: %s", int(error.Number()), error.what());
    }
}

void ErrorReport::report(const std::exception& error) noexcept
{
    try {
        Show(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        qWarning("KestControls: error not reported: %s", error.what());
    }
}

} // namespace KestControls
