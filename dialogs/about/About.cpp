// SPDX-License-Identifier: MIT
#include "dialogs/about/About.h"

#include "dialogs/about/AboutContent_p.h"
#include "foundation/host/children/CommandButton.h"
#include "foundation/host/contract/Screen.h"

namespace KestControls {

// Builds the About property page around the shared children that AboutContent creates, filled from
// VersionInfo::ofComponent() when the page is constructed. The constructor then sizes the page and
// moves the System Info button to suit this layout. The accessors return references to those same
// children, which have the page or its banner as parent.
class About::Private {
public:
    // The PropertyPage base already exists here, so the page can be the children's parent. The
    // page's d is not set yet, so nothing called from here may use the accessors.
    explicit Private(About* page)
        : content(page, VersionInfo::ofComponent())
    {
    }
    AboutContent content;
};

About::About(QWidget* parent)
    : PropertyPage(parent)
    , d(std::make_unique<Private>(this))
{
    setObjectName(QStringLiteral("About"));
    Caption(QStringLiteral("About"));
    resize(Screen::pixelsX(DesignWidth), Screen::pixelsY(DesignHeight));
    // Taken after resize(), so the design size also becomes the smallest size.
    setMinimumSize(size());
    // The page has no OK button: System Info takes its place beside the warning.
    d->content.cmdSysInfo->Move(d->content.cmdSysInfo->Left(), 2400);
}

About::~About() = default;

PictureBox& About::picBanner() const
{
    return *d->content.picBanner;
}
PictureBox& About::picIcon() const
{
    return *d->content.picIcon;
}
Label& About::lblCaption() const
{
    return *d->content.lblCaption;
}
Label& About::lblInfoText() const
{
    return *d->content.lblInfoText;
}
Label& About::lblTitle() const
{
    return *d->content.lblTitle;
}
Label& About::lblVersion() const
{
    return *d->content.lblVersion;
}
Label& About::lblCopyright() const
{
    return *d->content.lblCopyright;
}
Label& About::lblDisclaimer() const
{
    return *d->content.lblDisclaimer;
}
CommandButton& About::cmdSysInfo() const
{
    return *d->content.cmdSysInfo;
}

} // namespace KestControls
