// SPDX-License-Identifier: MIT
// The children the About page and the About dialog share: the banner with the component's icon,
// name and maker, the title, version and copyright labels, the legal warning and the "System
// Info" button; and what they do (the banner opens the maker's web page, the button starts the
// system-information program).
#pragma once

#include "dialogs/about/VersionInfo.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace KestControls {

class CommandButton;
class Label;
class PictureBox;

class KESTCONTROLS_TEST_EXPORT AboutContent {
public:
    // The maker's web page the banner opens.
    static QString homepage();
    // The system-information programs looked for, in order (names in the PATH or full paths).
    static QStringList systemInfoPrograms();

    // Makes the children on `parent`, the banner at its top left, filled from `info`.
    AboutContent(QWidget* parent, const VersionInfo& info);

    // The labels that show the component: lblCaption, lblTitle (product name), lblVersion
    // ("Version 1.2.3") and lblCopyright.
    void fill(const VersionInfo& info);

    // Starts the first installed system-information program; when there is none, or it fails
    // to start, says "System Information Is Unavailable At This Time".
    static void StartSysInfo();

    PictureBox* picBanner;
    PictureBox* picIcon;
    Label* lblCaption;
    Label* lblInfoText;
    Label* lblMaker;
    Label* lblTitle;
    Label* lblVersion;
    Label* lblCopyright;
    Label* lblDisclaimer;
    CommandButton* cmdSysInfo;
};

} // namespace KestControls
