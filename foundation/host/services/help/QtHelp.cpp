// SPDX-License-Identifier: MIT
#include "foundation/host/services/help/QtHelp_p.h"

#include "foundation/host/services/Services.h"
#include "foundation/host/services/startprogram/StartProgramService.h"

#include <QFileInfo>
#include <QUrl>

namespace KestControls {

// Turns a help path into an absolute local file URL and hands it to StartProgramService, whose
// answer becomes the result.
HelpService::~HelpService() = default;

std::unique_ptr<HelpService> HelpService::makeDefault()
{
    return std::make_unique<QtHelp>();
}

bool QtHelp::showHelp(const QString& path, uint32_t /*command*/, uint32_t /*context*/)
{
    // "app.chm>main" gives "app.chm"; a path without ">" is kept whole.
    const QString file = path.section(QLatin1Char('>'), 0, 0).trimmed();
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return false;
    // Made absolute first, so the URL does not depend on the working directory.
    return Services::get<StartProgramService>().openUrl(
        QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
}

} // namespace KestControls
