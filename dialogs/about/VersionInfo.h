// SPDX-License-Identifier: MIT
// What the About page, the About dialog and ISetup show of the component: its names, version
// and copyright, read from the component itself (App) at the moment they are asked for.
#pragma once

#include "kestcontrols_export.h"

#include <QString>
#include <cstdint>

namespace KestControls {

struct KESTCONTROLS_TEST_EXPORT VersionInfo {
    QString ProductName;
    QString Title;
    QString LegalCopyright;
    int16_t Major = 0;
    int16_t Minor = 0;
    int16_t Revision = 0;

    static VersionInfo ofComponent();

    // "1:2:3", as ISetup.Version reports it.
    QString colonVersion() const;
    // "Version 1.2.3", as the About page and dialog show it.
    QString versionLabel() const;
};

} // namespace KestControls
