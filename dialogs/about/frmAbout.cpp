// SPDX-License-Identifier: MIT
#include "dialogs/about/frmAbout_p.h"

#include "dialogs/about/AboutContent_p.h"
#include "foundation/core/KestError.h"
#include "foundation/host/children/CommandButton.h"
#include "foundation/host/children/Line.h"

namespace KestControls {

// Puts the shared About children, an OK button and an etched line on a form of fixed size. Private
// creates the children; the constructor then places the OK button from the System Info button's
// finished position and width, locks the form's size and calls fill(), which writes the labels and
// the window caption. Clicking OK unloads the form.
class frmAbout::Private {
public:
    explicit Private(frmAbout* form)
        : content(form, VersionInfo::ofComponent())
        , cmdOK(new CommandButton(form))
        , linGrey(new Line(form))
        , linWhite(new Line(form))
    {
    }

    AboutContent content;
    CommandButton* cmdOK;
    Line* linGrey;
    Line* linWhite;
};

frmAbout::frmAbout(QWidget* parent)
    : Form(parent)
    , d(std::make_unique<Private>(this))
{
    setObjectName(QStringLiteral("frmAbout"));
    // CustomizeWindowHint turns off the default title bar hints, so only those listed here apply;
    // there are no minimize or maximize buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    d->cmdOK->setObjectName(QStringLiteral("cmdOK"));
    d->cmdOK->Caption(QStringLiteral("OK"));
    d->cmdOK->Default(true);
    d->cmdOK->Cancel(true);
    // Above System Info, as wide as it is.
    const CommandButton& sysInfo = *d->content.cmdSysInfo;
    // Ends at 2775, which leaves 105 twips above System Info at 2880.
    d->cmdOK->Move(sysInfo.Left(), 2400, sysInfo.Width(), 375);
    connect(d->cmdOK, &CommandButton::Click, this, [this] { Unload(); });

    // An etched line: grey over white, one pixel apart.
    d->linGrey->setObjectName(QStringLiteral("linGrey"));
    d->linGrey->BorderColor(0x808080);
    d->linWhite->setObjectName(QStringLiteral("linWhite"));
    d->linWhite->BorderColor(0xFFFFFF);
    for (auto [line, top] : { std::pair { d->linGrey, 2265.0f }, std::pair { d->linWhite, 2280.0f } }) {
        line->X1(120);
        line->X2(5880);
        line->Y1(top);
        line->Y2(top);
    }

    setDesignSize(DesignWidth, DesignHeight);
    // Locks the size that setDesignSize() has just set, so the two calls must stay in this order.
    setFixedSize(size());
    // The labels were already filled when Private was built; this call is needed for the window
    // caption. If it fails, the form still opens.
    skipOnError([this] { fill(VersionInfo::ofComponent()); });
}

frmAbout::~frmAbout() = default;

AboutContent& frmAbout::content() const
{
    return d->content;
}
CommandButton& frmAbout::cmdOK() const
{
    return *d->cmdOK;
}
Line& frmAbout::linGrey() const
{
    return *d->linGrey;
}
Line& frmAbout::linWhite() const
{
    return *d->linWhite;
}

void frmAbout::fill(const VersionInfo& info)
{
    d->content.fill(info);
    Caption(QStringLiteral("About ") + info.Title);
}

} // namespace KestControls
