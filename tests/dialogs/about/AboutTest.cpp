// SPDX-License-Identifier: MIT
// ISetup, the About dialog and the About page: the version both ways, the members read from
// the component, the dialog's caption and OK, the banner opening the web page, and System Info
// starting the first installed program or saying it is unavailable.
#include "dialogs/about/About.h"
#include "dialogs/about/AboutContent_p.h"
#include "dialogs/about/ISetup.h"
#include "dialogs/about/frmAbout_p.h"

#include "foundation/host/children/CommandButton.h"
#include "foundation/host/children/Label.h"
#include "foundation/host/children/PictureBox.h"
#include "foundation/host/contract/App.h"
#include "foundation/host/services/messagebox/MessageBoxDouble.h"
#include "foundation/host/services/startprogram/StartProgramDouble.h"
#include "testkit/Doubles.h"
#include "testkit/ModalForms.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace KestControls;

// Checks that the frmAbout dialog, the About page and ISetup present the same component data, and
// that the buttons and pictures do their work. The dialog takes its texts from a VersionInfo
// passed to fill, while a new page and a new ISetup already hold the values of App. The modal
// dialog is answered by the test kit, and StartProgramDouble and MessageBoxDouble record the web
// pages, program starts and messages that the clicks cause. Those recordings add up within a test,
// so the later checks count on the earlier clicks.
TEST(AboutTest, TheVersionShowsWithColonsInISetupAndWithPointsOnTheLabels)
{
    // The three version parts differ from each other, so a swapped pair would show up in both
    // formats.
    const VersionInfo info { QStringLiteral("Kest"), QStringLiteral("Kest Title"), QStringLiteral("(c) Kest"),
        1, 2, 3 };
    EXPECT_EQ(info.colonVersion(), QStringLiteral("1:2:3"));

    frmAbout form;
    form.fill(info);
    EXPECT_EQ(form.content().lblVersion->Caption(), QStringLiteral("Version 1.2.3"));
    EXPECT_EQ(form.content().lblTitle->Caption(), QStringLiteral("Kest"));
    // Both labels take the first string of the record, while the window's caption below is built
    // from the second, "Kest Title".
    EXPECT_EQ(form.content().lblCaption->Caption(), QStringLiteral("Kest"));
    EXPECT_EQ(form.content().lblCopyright->Caption(), QStringLiteral("(c) Kest"));
    EXPECT_EQ(form.Caption(), QStringLiteral("About Kest Title"));

    // The real ones come from the component.
    const ISetup setup;
    EXPECT_EQ(
        setup.Version(), QStringLiteral("%1:%2:%3").arg(App::Major()).arg(App::Minor()).arg(App::Revision()));
    const About page;
    EXPECT_EQ(page.lblVersion().Caption(),
        QStringLiteral("Version %1.%2.%3").arg(App::Major()).arg(App::Minor()).arg(App::Revision()));
    EXPECT_EQ(page.Caption(), QStringLiteral("About"));
    EXPECT_EQ(page.lblInfoText().Caption(), QStringLiteral("Shared Developer Resources"));
    EXPECT_EQ(page.cmdSysInfo().Caption(), QStringLiteral("&System Info..."));
}

TEST(AboutTest, ISetupReadsTheComponent)
{
    const ISetup setup;
    EXPECT_TRUE(setup.Installed());
    EXPECT_EQ(setup.ProductName(), QStringLiteral("KestControls"));
    EXPECT_EQ(setup.Title(), App::Title());
    // These three texts are only required to be there; their wording is left open.
    EXPECT_FALSE(setup.CompanyName().isEmpty());
    EXPECT_FALSE(setup.LegalCopyright().isEmpty());
    EXPECT_FALSE(setup.FileDescription().isEmpty());
    EXPECT_EQ(setup.HelpFile(), App::Path() + QStringLiteral("/KestControls.chm"));
    EXPECT_EQ(setup.Path(), App::Path());
    // The thread and instance numbers change from run to run, so only zero is ruled out.
    EXPECT_NE(setup.ThreadID(), 0);
    EXPECT_NE(setup.hInstance(), 0);
    EXPECT_FALSE(setup.UnattendedApp());
}

TEST(AboutTest, ShowAboutShowsTheDialogUntilOK)
{
    TestKit::ModalSeen seen;
    // The answer must be arranged before ShowAbout, which does not return until the dialog has
    // closed.
    TestKit::answerNextModal(QStringLiteral("OK"), &seen);
    ISetup().ShowAbout();
    EXPECT_EQ(seen.title, QStringLiteral("About ") + App::Title());
    EXPECT_TRUE(seen.buttons.contains(QStringLiteral("OK")));
    // Compared without the ampersand that marks the access key in the page's caption, "&System
    // Info...".
    EXPECT_TRUE(seen.buttons.contains(QStringLiteral("System Info...")));

    frmAbout form;
    // Default and Cancel together let both Enter and Escape close the dialog through OK.
    EXPECT_TRUE(form.cmdOK().Default());
    EXPECT_TRUE(form.cmdOK().Cancel());
}

// "System Info..." is shown whole, with the style's margins, however wide the font draws it;
// the dialog's OK stands above it as wide, and the warning keeps clear of both.
TEST(AboutTest, TheButtonsShowTheirCaptionsWhole)
{
    // A desktop font a little larger than the one the layout was made for.
    const QFont previous = QApplication::font();
    QFont large = previous;
    large.setPointSizeF(12);
    QApplication::setFont(large);
    frmAbout form;
    About page;
    // The larger font is needed only while the two constructors run; putting the old one back here
    // keeps it from the tests that follow.
    QApplication::setFont(previous);
    // The dialog and the page go through the same checks; the references stay valid because form
    // and page outlive the table.
    const struct {
        const char* where;
        const CommandButton& sysInfo;
        const Label& disclaimer;
    } cases[] = { { "dialog", *form.content().cmdSysInfo, *form.content().lblDisclaimer },
        { "page", page.cmdSysInfo(), page.lblDisclaimer() } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const QPushButton* button = c.sysInfo.pushButton();
        EXPECT_GE(button->width(), button->sizeHint().width());
        // The right edge is fixed at 5820 twips, so a button that needs more room grows to the
        // left, and the warning has to end before the button's new left edge.
        EXPECT_FLOAT_EQ(c.sysInfo.Left() + c.sysInfo.Width(), 5820);
        EXPECT_LE(c.disclaimer.Left() + c.disclaimer.Width(), c.sysInfo.Left());
    }
    EXPECT_FLOAT_EQ(form.cmdOK().Left(), form.content().cmdSysInfo->Left());
    EXPECT_FLOAT_EQ(form.cmdOK().Width(), form.content().cmdSysInfo->Width());
}

TEST(AboutTest, ALeftClickOnTheBannerOrIconOpensTheHomepage)
{
    auto& starter = TestKit::installed<StartProgramDouble>();
    About page;
    page.show();
    // The right click comes first, while the list is still empty, so that a page opened by it
    // could not be mistaken for one of the left clicks.
    QTest::mouseClick(&page.picBanner(), Qt::RightButton);
    EXPECT_TRUE(starter.urls().empty());
    QTest::mouseClick(&page.picBanner(), Qt::LeftButton);
    QTest::mouseClick(&page.picIcon(), Qt::LeftButton);
    ASSERT_EQ(starter.urls().size(), 2u);
    EXPECT_EQ(starter.urls()[0].toString(), AboutContent::homepage());
    // The prefix covers https as well as http.
    EXPECT_TRUE(starter.urls()[0].scheme().startsWith(QLatin1String("http")));
}

TEST(AboutTest, SystemInfoStartsTheFirstInstalledProgramOrSaysItIsUnavailable)
{
    auto& starter = TestKit::installed<StartProgramDouble>();
    auto& messages = TestKit::installed<MessageBoxDouble>();
    About page;

    page.cmdSysInfo().pushButton()->click(); // nothing installed
    EXPECT_TRUE(starter.starts().empty());
    ASSERT_EQ(messages.calls().size(), 1u);
    EXPECT_EQ(messages.calls()[0].prompt, QStringLiteral("System Information Is Unavailable At This Time"));

    const QStringList programs = AboutContent::systemInfoPrograms();
    // Two candidates are needed to show that the search goes on after a missing one.
    ASSERT_GE(programs.size(), 2);
    // Only the second candidate gets a path, so the search must pass over the first to arrive at
    // /opt/second.
    starter.addProgram(programs[1], QStringLiteral("/opt/second"));
    page.cmdSysInfo().pushButton()->click();
    ASSERT_EQ(starter.starts().size(), 1u);
    EXPECT_EQ(starter.starts()[0].program, QStringLiteral("/opt/second"));
    EXPECT_TRUE(starter.starts()[0].arguments.isEmpty());

    // One that will not start is as good as none.
    starter.failNextStart({ 5, QStringLiteral("broken") });
    page.cmdSysInfo().pushButton()->click();
    // The second program is still installed, but its start fails, so the message appears again.
    // The count going from 1 to 2 also shows that the successful start before it brought up no
    // message.
    EXPECT_EQ(messages.calls().size(), 2u);
}
