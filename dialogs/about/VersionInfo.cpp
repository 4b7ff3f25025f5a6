// SPDX-License-Identifier: MIT
#include "dialogs/about/VersionInfo.h"

#include "foundation/host/contract/App.h"

namespace KestControls {

VersionInfo VersionInfo::ofComponent()
{
    // Matched to the fields by position: swapping two of the strings would still compile.
    return { App::ProductName(), App::Title(), App::LegalCopyright(), App::Major(), App::Minor(),
        App::Revision() };
}

QString VersionInfo::colonVersion() const
{
    return QStringLiteral("%1:%2:%3").arg(Major).arg(Minor).arg(Revision);
}

QString VersionInfo::versionLabel() const
{
    return QStringLiteral("Version %1.%2.%3").arg(Major).arg(Minor).arg(Revision);
}

} // namespace KestControls
