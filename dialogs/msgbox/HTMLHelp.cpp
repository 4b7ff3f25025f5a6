// SPDX-License-Identifier: MIT
#include "dialogs/msgbox/HTMLHelp_p.h"

#include "foundation/core/KestError.h"
#include "foundation/host/services/Services.h"
#include "foundation/host/services/help/HelpService.h"

#include <limits>

namespace KestControls {

// Turns a help file name, an optional window pane and an optional topic number into one request to
// the host's help service.
void HTMLHelp::ShowHelp(const QString& NewFile, const QString& WindowPane, const QVariant& ContextID)
{
    const QString path
        = WindowPane.isEmpty() ? NewFile : NewFile.trimmed() + QLatin1Char('>') + WindowPane.trimmed();
    if (!ContextID.isValid()) {
        Services::get<HelpService>().showHelp(path, HelpService::DisplayTopic, 0);
        return;
    }
    bool ok = false;
    const qlonglong context = ContextID.toLongLong(&ok);
    // Both signed and unsigned 32-bit topics pass, and the cast below wraps negative ones: -1 is
    // sent as 4294967295.
    if (!ok || context < std::numeric_limits<int32_t>::min()
        || context > std::numeric_limits<uint32_t>::max())
        throw KestError(13, QStringLiteral("Type mismatch"));
    Services::get<HelpService>().showHelp(path, HelpService::HelpContext, uint32_t(context));
}

} // namespace KestControls
