// SPDX-License-Identifier: MIT
#include "dialogs/about/AboutContent_p.h"

#include "ProductInfo.h"
#include "dialogs/about/Shell.h"
#include "foundation/core/KestError.h"
#include "foundation/host/children/CommandButton.h"
#include "foundation/host/children/Label.h"
#include "foundation/host/children/PictureBox.h"
#include "foundation/host/contract/App.h"
#include "foundation/host/contract/LoadPicture.h"
#include "foundation/host/contract/Screen.h"
#include "foundation/host/contract/StdFont.h"
#include "foundation/host/services/Services.h"
#include "foundation/host/services/messagebox/MessageBoxService.h"
#include "foundation/host/services/startprogram/StartProgramService.h"

#include <QPushButton>

#include <algorithm>

namespace KestControls {

namespace {

// Lays out the About children in twips on the parent it is given and connects their clicks. Text
// that depends on the component is written only by fill(), which the constructor calls last and
// the owner may call again. The widgets belong to their Qt parents; this class holds plain
// pointers and deletes nothing. Banner clicks go through Shell to the home page, and the button
// runs StartSysInfo, which tries each listed program through StartProgramService.
constexpr OLE_COLOR kWindowBackground = 0x80000005u;
constexpr int16_t kLeftButton = 1;

const QString kBannerTip = QStringLiteral("Click to visit the KestControls homepage");

Label* makeLabel(QWidget* parent, const char* name, const QString& caption, float left, float top,
    float width, float height)
{
    auto* label = new Label(parent);
    label->setObjectName(QLatin1String(name));
    label->Caption(caption);
    label->Move(left, top, width, height);
    return label;
}

} // namespace

QString AboutContent::homepage()
{
    return QStringLiteral(KESTCONTROLS_HOMEPAGE_URL);
}

QStringList AboutContent::systemInfoPrograms()
{
    // Empty entries are dropped, so "a;;b;" gives a and b. With an empty list StartSysInfo goes
    // straight to its message.
    return QStringLiteral(KESTCONTROLS_SYSINFO_PROGRAMS).split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

AboutContent::AboutContent(QWidget* parent, const VersionInfo& info)
{
    picBanner = new PictureBox(parent);
    picBanner->setObjectName(QStringLiteral("picBanner"));
    picBanner->BorderStyle(0);
    picBanner->BackColor(kWindowBackground);
    picBanner->Move(0, 0, 6000, 975);
    picBanner->ToolTipText(kBannerTip);
    picBanner->setCursor(Qt::PointingHandCursor);

    // A child of the banner, so its position counts from the banner's corner and it needs its own
    // tooltip, cursor and click connection.
    picIcon = new PictureBox(picBanner);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->BorderStyle(0);
    picIcon->BackColor(kWindowBackground);
    picIcon->Move(240, 180, 240, 240);
    picIcon->ToolTipText(kBannerTip);
    picIcon->setCursor(Qt::PointingHandCursor);
    // If the icon cannot be loaded, the picture is left out and the remaining children are still
    // made.
    skipOnError([&] { picIcon->Picture(LoadResPicture(QStringLiteral("KESTICON"))); });

    lblCaption = makeLabel(picBanner, "lblCaption", {}, 720, 165, 5040, 255);
    // Bold is set on a new StdFont built from the label's QFont, so the font object the label held
    // until now is not changed.
    auto bold = StdFont::fromQFont(lblCaption->Font()->toQFont());
    bold->Bold(true);
    lblCaption->Font(bold);
    lblInfoText = makeLabel(
        picBanner, "lblInfoText", QStringLiteral("Shared Developer Resources"), 720, 420, 5040, 225);
    lblMaker = makeLabel(
        picBanner, "lblMaker", QStringLiteral("Copyright (C) ") + App::CompanyName(), 720, 660, 5040, 225);
    // Lets the banner's background show through the labels lying on it.
    for (Label* label : { lblCaption, lblInfoText, lblMaker })
        label->BackStyle(Label::Transparent);

    lblTitle = makeLabel(parent, "lblTitle", {}, 240, 1110, 4200, 255);
    lblVersion = makeLabel(parent, "lblVersion", {}, 240, 1395, 4200, 225);
    lblCopyright = makeLabel(parent, "lblCopyright", {}, 240, 1665, 4200, 450);
    lblCopyright->WordWrap(true);
    lblDisclaimer = makeLabel(parent, "lblDisclaimer",
        QStringLiteral(
            "Warning: this software is protected by copyright law. Reproducing or distributing it, or "
            "any part of it, without the permission of its authors may lead to civil and criminal "
            "penalties."),
        240, 2400, 4200, 1095);
    lblDisclaimer->WordWrap(true);

    cmdSysInfo = new CommandButton(parent);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    cmdSysInfo->Caption(QStringLiteral("&System Info..."));
    // A font wider than the one the layout was made for would fill the button to its edges: the
    // button grows to the left until its caption fits, and the warning beside it gives way.
    const float width = std::max(1260.0f, Screen::twipsX(cmdSysInfo->pushButton()->sizeHint().width()));
    // The right edge stays at 5820 whatever the width. At the minimum of 1260 the left edge is
    // 4560; a caption that needs 1500 moves it to 4320.
    cmdSysInfo->Move(5820 - width, 2880, width, 375);
    // 240 is the warning's left edge and 120 the gap before the button. With the button at 4560
    // the warning keeps its full 4200; at 4320 it shrinks to 3960.
    lblDisclaimer->Width(std::min(4200.0f, cmdSysInfo->Left() - 120 - 240));

    // Captures nothing, like the System Info handler below, so the connections do not depend on
    // this object: the widgets may outlive it while their parent is being destroyed.
    const auto openHomepage = [](int16_t Button, int16_t, float, float) {
        if (Button == kLeftButton)
            Shell().InvokeIE(homepage());
    };
    QObject::connect(picBanner, &PictureBox::MouseUp, picBanner, openHomepage);
    QObject::connect(picIcon, &PictureBox::MouseUp, picIcon, openHomepage);
    QObject::connect(cmdSysInfo, &CommandButton::Click, cmdSysInfo, [] { StartSysInfo(); });

    // Must come after all the labels exist, because fill() dereferences them.
    fill(info);
}

// The product name goes to both the title label and the banner caption. info.Title is not used
// here; frmAbout puts it in its window caption.
void AboutContent::fill(const VersionInfo& info)
{
    lblVersion->Caption(info.versionLabel());
    lblTitle->Caption(info.ProductName);
    lblCopyright->Caption(info.LegalCopyright);
    lblCaption->Caption(info.ProductName);
}

// A program that is found but does not start does not end the search: the loop goes on to the next
// name, and the message appears only after every name has failed.
void AboutContent::StartSysInfo()
{
    StartProgramService& programs = Services::get<StartProgramService>();
    for (const QString& name : systemInfoPrograms()) {
        const QString path = programs.findProgram(name);
        if (!path.isEmpty() && programs.startProgram(path, {}))
            return;
    }
    Services::get<MessageBoxService>().show(
        QStringLiteral("System Information Is Unavailable At This Time"), 0 /* OK only */, {});
}

} // namespace KestControls
