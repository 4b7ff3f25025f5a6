// SPDX-License-Identifier: MIT
// BrowseFolder: the dialog's root for each RootFolder, its flags, a chosen, cancelled or virtual
// folder, the status line, typing in capitals with Proper, and the platform's special folders.
#include "dialogs/browsefield/BrowseFolder.h"

#include "foundation/host/children/TextBox.h"
#include "foundation/host/contract/ControlSurface.h"
#include "foundation/host/persistence/PropertyBag.h"
#include "foundation/host/services/volumes/VolumesService.h"

#include "testkit/Doubles.h"
#include "testkit/GoogleTest.h"

#include <QDir>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

using namespace KestControls;

namespace {

// Records events from the start of each test, so setting a property may already leave entries.
// Tests that compare the order after such a call clear it first.
class BrowseFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host = std::make_unique<QWidget>();
        field = new BrowseFolder(host.get());
        QObject::connect(
            field, &BrowseFolder::Dropdown, field, [this] { order << QStringLiteral("Dropdown"); });
        QObject::connect(field, &BrowseFolder::Change, field, [this](QString& path) {
            order << QStringLiteral("Change");
            changes << path;
        });
        // The path is recorded together with the event name, as in "Click:/a", so one comparison
        // checks both the order and the argument.
        QObject::connect(field, &BrowseFolder::Click, field,
            [this](QString& path) { order << QStringLiteral("Click:") + path; });
        host->show();
    }
    FolderBrowsingDouble& dialogs() { return TestKit::installed<FolderBrowsingDouble>(); }
    VolumesDouble& volumes() { return TestKit::installed<VolumesDouble>(); }

    std::unique_ptr<QWidget> host;
    BrowseFolder* field = nullptr;
    QStringList order;
    QStringList changes;
};

// Each RootFolder value is turned into a number, which the volumes service turns into a path. The
// rows check the first step by giving each number its own made-up folder, such as "/folder17".
TEST_F(BrowseFolderTest, EachRootFolderRootsTheDialogAtItsSpecialFolder)
{
    const struct {
        SpecialFolders root;
        int32_t csidl;
    } rows[] = {
        { SpecialFolders::BFDesktop, 0 },
        { SpecialFolders::BFMyComputer, 17 },
        { SpecialFolders::BFMyDocuments, 5 },
        { SpecialFolders::BFNetwork, 18 },
        { SpecialFolders::BFProgramGroups, 2 },
        { SpecialFolders::BFFavorites, 6 },
        { SpecialFolders::BFRecent, 8 },
        { SpecialFolders(42), 0 },
    };
    // The folders are scripted in a loop of their own, before the first Show, so that no row
    // depends on an earlier one. The value 42 is no known root and falls back to 0, the desktop.
    for (const auto& row : rows)
        volumes().scriptSpecialFolder(row.csidl, QStringLiteral("/folder%1").arg(row.csidl));
    for (const auto& row : rows) {
        field->RootFolder(row.root);
        // No answer is scripted, so Show returns false. The request is recorded all the same, and
        // its root is what matters here.
        EXPECT_FALSE(field->Show());
        EXPECT_EQ(dialogs().requests().back().root, QStringLiteral("/folder%1").arg(row.csidl))
            << int(row.root);
    }
    // Custom: the path, or the desktop when empty.
    field->RootFolder(SpecialFolders::BFCustom);
    // CustomRootFolder is still empty at this point, so the root is the desktop's "/folder0". Once
    // it is set, its text is used as it stands.
    field->Show();
    EXPECT_EQ(dialogs().requests().back().root, QStringLiteral("/folder0"));
    field->CustomRootFolder(QStringLiteral("/srv/share"));
    field->Show();
    EXPECT_EQ(dialogs().requests().back().root, QStringLiteral("/srv/share"));
    // A special folder this platform has none for: the desktop, then the home folder.
    volumes().scriptSpecialFolder(18, QString());
    field->RootFolder(SpecialFolders::BFNetwork);
    field->Show();
    EXPECT_EQ(dialogs().requests().back().root, QStringLiteral("/folder0"));
    // With the desktop's folder empty too, the second step of the fallback is reached: BFNetwork
    // gives nothing, the desktop gives nothing, and the home folder remains.
    volumes().scriptSpecialFolder(0, QString());
    field->Show();
    EXPECT_EQ(dialogs().requests().back().root, QDir::homePath());
}

// The flags are a sum of bits. The default 5 is 4 for the status text plus 1 for ReturnFSDirs.
// Turning that off and Domain and ReturnAncestors on gives 4 + 10 = 14, and ReturnFSDirs brings it
// to 15.
TEST_F(BrowseFolderTest, TheFlagsFollowTheProperties)
{
    EXPECT_EQ(field->browseFlags(), 5); // status text and file-system folders
    field->ReturnFSDirs(false);
    field->Domain(true);
    field->ReturnAncestors(true);
    EXPECT_EQ(field->browseFlags(), 14);
    field->ReturnFSDirs(true);
    // browseFlags only computes the value; this shows that the same value reaches the dialog.
    field->Show();
    EXPECT_EQ(dialogs().requests().back().flags, 15);
}

TEST_F(BrowseFolderTest, ChoosingAFolderSetsTextThenRaisesChangeAndClick)
{
    // The current text doubles as the folder the dialog selects at first. Setting it may raise
    // Change, so the record is cleared before Show.
    field->Text(QStringLiteral("/start/here"));
    field->Caption(QStringLiteral("Where?"));
    order.clear();
    dialogs().scriptFolder(QStringLiteral("/mnt/data"));
    EXPECT_TRUE(field->Show());
    const FolderBrowsingService::Request& request = dialogs().requests().back();
    EXPECT_EQ(request.initialSelection, QStringLiteral("/start/here"));
    EXPECT_EQ(request.title, QStringLiteral("Where?"));
    EXPECT_EQ(field->Text(), QStringLiteral("/mnt/data"));
    EXPECT_EQ(field->textBox().Text(), QStringLiteral("/mnt/data"));
    EXPECT_EQ(order, QStringList({ "Change", "Click:/mnt/data" }));
    // The status line is written twice: for the initial selection when the dialog starts, and
    // again for the folder that was chosen.
    EXPECT_EQ(dialogs().statusLines(), QStringList({ "/start/here", "/mnt/data" }));

    // Cancelling, or choosing a folder without a file-system path, changes nothing.
    order.clear();
    dialogs().scriptCancel();
    EXPECT_FALSE(field->Show());
    // With ReturnFSDirs off, a folder without a path can be chosen. Show then has nothing to put
    // into Text, so it returns false and raises no event, just as on cancel.
    field->ReturnFSDirs(false);
    dialogs().scriptVirtualFolder();
    EXPECT_FALSE(field->Show());
    EXPECT_TRUE(order.isEmpty());
    EXPECT_EQ(field->Text(), QStringLiteral("/mnt/data"));
}

// The two ways in differ: a click on the button raises Dropdown before the dialog, while Alt+Down
// goes straight to it. In BrowseFile both raise Dropdown.
TEST_F(BrowseFolderTest, AClickRaisesDropdownFirstAndAltDownDoesNot)
{
    dialogs().scriptFolder(QStringLiteral("/a"));
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, field->buttonRect().center());
    EXPECT_EQ(order, QStringList({ "Dropdown", "Change", "Click:/a" }));
    order.clear();
    dialogs().scriptFolder(QStringLiteral("/b"));
    QTest::keyClick(field->textBox().lineEdit(), Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(order, QStringList({ "Change", "Click:/b" }));
}

TEST_F(BrowseFolderTest, TypingInCapitalsWithProperShowsTheProperFormAtOnce)
{
    field->Proper(true);
    // Drops what was recorded before the typing, so that the last entry checked below can only
    // come from a typed key.
    changes.clear();
    QLineEdit* edit = field->textBox().lineEdit();
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("/WINNT"));
    EXPECT_EQ(field->Text(), QStringLiteral("/Winnt"));
    EXPECT_EQ(edit->text(), QStringLiteral("/Winnt"));
    // The converted text is written back while the user types, which must not move the cursor. It
    // stands after the sixth character, at the end; anywhere else, the next key would land inside
    // the word.
    EXPECT_EQ(edit->cursorPosition(), 6);
    EXPECT_EQ(changes.back(), QStringLiteral("/Winnt"));
    // The status line shows the proper form too.
    dialogs().scriptFolder(QStringLiteral("/USR/SHARE"));
    field->Show();
    EXPECT_EQ(dialogs().statusLines().back(), QStringLiteral("/Usr/Share"));
    EXPECT_EQ(field->Text(), QStringLiteral("/Usr/Share"));
}

TEST_F(BrowseFolderTest, ANarrowFieldGrowsToItsMinimum)
{
    field->Surface().Width(300);
    EXPECT_EQ(field->width(), BrowseFolder::MinimumWidth);
    // The text box gives up the same 18 pixels as in BrowseFile, and it is laid out from the
    // raised width, not from the 300 asked for.
    EXPECT_EQ(field->textBox().width(), BrowseFolder::MinimumWidth - 18);
}

TEST(SpecialFoldersTest, ThePlatformsFoldersComeFromTheUserDirectories)
{
    // Builds the platform's own service directly, since the installed one is a double. The numbers
    // are the ones BrowseFolder asks for in the root folder test above.
    const std::unique_ptr<VolumesService> platform = VolumesService::makeDefault();
    VolumesService& real = *platform;
    EXPECT_EQ(real.specialFolder(0), QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    EXPECT_EQ(real.specialFolder(17), QStringLiteral("/"));
    EXPECT_EQ(real.specialFolder(5), real.personalFolder());
    EXPECT_EQ(real.specialFolder(2), QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation));
    // Numbers without a matching folder give an empty string and not an error. BrowseFolder relies
    // on that to fall back to the desktop.
    for (int32_t none : { 6, 8, 18, 999 })
        EXPECT_TRUE(real.specialFolder(none).isEmpty()) << none;
}

} // namespace
