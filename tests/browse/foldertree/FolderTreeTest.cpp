// SPDX-License-Identifier: MIT
// FolderTree over a temporary folder tree: loading, lazy reading and re-reading, the filter
// patterns, BuildFullPath, Path, renaming by label editing (success, empty name, collision, a
// name that is a path, a name that is not UTF-8, Esc) and ReportError.
#include "browse/foldertree/FolderTree.h"

#include "browse/networktree/NetworkTree.h"
#include "browse/treeview/TreeView.h"
#include "foundation/core/KestError.h"
#include "foundation/host/children/TimerControl.h"
#include "foundation/host/contract/AmbientProperties.h"
#include "foundation/host/contract/Scheduler.h"
#include "foundation/host/persistence/PropertyBag.h"

#include "../foldertree/FolderFixture.h"
#include "testkit/Doubles.h"
#include "testkit/VirtualTime.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <sys/stat.h>

using namespace KestControls;

namespace {

// Drives a FolderTree as a user would and checks the node labels together with the folders on
// disk. Most tests make an enumerated tree, find a node under the volume by its text, then expand,
// select or edit it through the inner tree that TV returns. Message boxes and file moves go to
// doubles that record the calls, and the delay before an edit restarts is passed by advancing the
// test clock. The last part runs one set of persistence checks on both FolderTree and NetworkTree.
class FolderTreeTest : public KestTest::FolderFixture {
protected:
    // Edits the selected node's label to `text` and commits it (or presses Esc when `escape`).
    static void editLabel(FolderTree& tree, const QString& text, bool escape = false)
    {
        // The edit opens on the selected node, so the caller has to select one first.
        tree.TV().StartLabelEdit();
        auto* editor = tree.TV().findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr) << "no label editor opened";
        // Replaces the whole label, not just a part of it.
        editor->setText(text);
        QTest::keyClick(editor, escape ? Qt::Key_Escape : Qt::Key_Return);
        // Ordinary posted events go first, then deferred deletions by name, since without a
        // running event loop Qt skips those otherwise. A closed editor left waiting would be found
        // by the next search for a QLineEdit.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(FolderTreeTest, BeforeEnumerateShowsTheNameAndAZipPlaceholder)
{
    FolderTree tree;
    // The root and one placeholder beneath it; nothing has been read from disk.
    ASSERT_EQ(tree.TV().Nodes().Count(), 2);
    Node& root = tree.TV().Nodes()(1);
    EXPECT_EQ(root.Key(), QStringLiteral("Desktop"));
    EXPECT_EQ(root.Image(), QStringLiteral("dt"));
    EXPECT_EQ(tree.TV().Nodes()(2).Text(), QStringLiteral("*.zip"));
    EXPECT_EQ(tree.ImageList1().ListImages().Count(), 22);
    EXPECT_EQ(tree.ImageList1().ListImages()("lt").Index(), 22);

    // Made by a loader, the control shows its name once it has one.
    FolderTree loaded(nullptr, Creation::Deferred);
    // The name is set before initProperties, which puts it on the root node.
    loaded.setObjectName(QStringLiteral("ftLoaded"));
    loaded.initProperties();
    EXPECT_EQ(loaded.TV().Nodes()(1).Text(), QStringLiteral("ftLoaded"));
}

TEST_F(FolderTreeTest, EnumerateLoadsDesktopPersonalFolderComputerAndReadsTheFirstFixedVolume)
{
    auto tree = makeTree();
    Nodes& nodes = tree->TV().Nodes();
    Node& root = nodes("Desktop");
    EXPECT_EQ(root.Text(), FolderTree::DesktopText);
    // The fixture keeps the personal folder without a final slash, but the node's key has one.
    Node& home = nodes(personal + "/");
    EXPECT_EQ(home.Text(), QStringLiteral("Documents"));
    EXPECT_EQ(home.Image(), QStringLiteral("md"));
    // One child stands in for the content until the node is expanded. Its number says nothing
    // about how many folders there are.
    EXPECT_EQ(home.Children(), 1); // placeholder: it holds a folder
    EXPECT_EQ(home.Parent(), &root);
    Node& computer = nodes("MyComputer");
    Node& disk = nodes(volume);
    EXPECT_EQ(disk.Parent(), &computer);
    EXPECT_EQ(disk.Text(), QStringLiteral("Test disk"));
    EXPECT_EQ(disk.Image(), QStringLiteral("hard drive"));
    // Read and sorted; notes.txt matches no pattern; a folder named .zip is a folder.
    EXPECT_EQ(
        texts(&disk), (QStringList { "alpha", "archive.zip", "beta", "data.RAR", "delta", "gamma.zip" }));
    Node* archive = child(&disk, "archive.zip");
    EXPECT_EQ(archive->Image(), QStringLiteral("zip"));
    EXPECT_EQ(archive->BackColor(), 0xFF0000u);
    EXPECT_EQ(archive->ForeColor(), 0xFFFFFFu);
    // The extension is in upper case on disk and lower case in the filter, so neither the pattern
    // nor the choice of image depends on case.
    EXPECT_EQ(child(&disk, "data.RAR")->Image(), QStringLiteral("rar"));
    EXPECT_EQ(child(&disk, "alpha")->Image(), QStringLiteral("cl"));
    EXPECT_EQ(child(&disk, "alpha")->ExpandedImage(), QStringLiteral("op"));
    EXPECT_EQ(child(&disk, "alpha")->Children(), 1); // not yet read
    // An empty folder gets no placeholder, so it offers no expansion that would lead to nothing.
    EXPECT_EQ(child(&disk, "beta")->Children(), 0); // empty: nothing to expand
    EXPECT_EQ(child(&disk, "gamma.zip")->Children(), 0);

    // Enumerate again starts from an empty tree.
    const int32_t count = nodes.Count();
    tree->Enumerate();
    EXPECT_EQ(nodes.Count(), count);
}

TEST_F(FolderTreeTest, ExpandingReadsOneLevelAndReReadsANodeWithOneChildlessChild)
{
    auto tree = makeTree();
    Node* alpha = child(volumeNode(*tree, volume), "alpha");
    // Expanding from code reads the folder just as the user's click would, and replaces the
    // placeholder by the real entries.
    alpha->Expanded(true);
    EXPECT_EQ(texts(alpha), QStringList { "inner" });
    EXPECT_EQ(child(alpha, "inner")->Children(), 0);

    // One real child without children: read again at the next expansion, which finds the new one.
    ASSERT_TRUE(QDir().mkpath(volume + "alpha/zeta"));
    // Closed first, because reading is tied to opening the node and it is open already.
    alpha->Expanded(false);
    // An unread node also has exactly one child without children, its placeholder. With "inner" as
    // the sole entry alpha looks the same, so it is read again.
    alpha->Expanded(true);
    EXPECT_EQ(texts(alpha), (QStringList { "inner", "zeta" }));

    // Two children: read once only.
    ASSERT_TRUE(QDir().mkpath(volume + "alpha/omega"));
    alpha->Expanded(false);
    alpha->Expanded(true);
    // omega is on disk but stays out: with two children alpha counts as read.
    EXPECT_EQ(texts(alpha), (QStringList { "inner", "zeta" }));

    // A folder holding only a matching file is expandable too.
    Node* delta = child(volumeNode(*tree, volume), "delta");
    // delta holds just d1, and d1 just deep.zip. Both must have been given a placeholder, or
    // opening them would show nothing.
    delta->Expanded(true);
    Node* d1 = child(delta, "d1");
    ASSERT_NE(d1, nullptr);
    d1->Expanded(true);
    EXPECT_EQ(texts(d1), QStringList { "deep.zip" });
}

TEST_F(FolderTreeTest, UnreadableFoldersAndLinkLoopsCannotBeExpandedAndReportNothing)
{
    ASSERT_TRUE(QDir().mkpath(volume + "locked/hidden"));
    // Without any permission bits an ordinary user cannot list the folder. The mode is put back at
    // the end of the test so that the temporary directory can be removed with its content.
    ASSERT_EQ(::chmod(QFile::encodeName(volume + "locked").constData(), 0), 0);
    // The link leads back to the volume that contains it, so following it would go round without
    // end.
    ASSERT_TRUE(QFile::link(volume, volume + "loop"));
    auto tree = makeTree();
    const bool root = ::geteuid() == 0; // root reads everything
    Node* locked = child(volumeNode(*tree, volume), "locked");
    ASSERT_NE(locked, nullptr);
    if (!root) {
        EXPECT_EQ(locked->Children(), 0);
    }
    Node* loop = child(volumeNode(*tree, volume), "loop");
    ASSERT_NE(loop, nullptr);
    // The link is listed as an entry but gets no placeholder, which ends the loop at its first
    // step.
    EXPECT_EQ(loop->Children(), 0);
    EXPECT_TRUE(messages().calls().empty());
    ::chmod(QFile::encodeName(volume + "locked").constData(), 0755);
}

TEST(FolderTreePatterns, MatchAsTheHostsLikeOperator)
{
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    // The pattern must cover the whole name, so "*.zip" refuses "archive.zipx". A question mark
    // takes one character, # one digit and a bracket one character from its list, or one outside
    // it after an exclamation mark. In "aXbXc" the two stars take one X each; "abc" fails against
    // "a*b*c*d" for want of a d. An empty pattern does not match "x".
    const Case cases[] = {
        { "archive.zip", "*.zip", true },
        { "ARCHIVE.ZIP", "*.zip", true },
        { "archive.zipx", "*.zip", false },
        { "a.zip", "?.zip", true },
        { "ab.zip", "?.zip", false },
        { "file7.txt", "file#.txt", true },
        { "fileX.txt", "file#.txt", false },
        { "b.cab", "[abc].cab", true },
        { "d.cab", "[abc].cab", false },
        { "d.cab", "[!abc].cab", true },
        { "a.cab", "[!abc].cab", false },
        { "m.cab", "[a-z].cab", true },
        { "anything", "*", true },
        { "", "*", true },
        { "x", "", false },
        { "a.zip", "[a.zip", false }, // unclosed list: matches nothing
        { "aXbXc", "a*b*c", true },
        { "abc", "a*b*c*d", false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            FolderTree::matchesPattern(QString::fromUtf8(c.name), QString::fromUtf8(c.pattern)), c.matches)
            << c.name << " like " << c.pattern;
    // The part after the last dot, in lower case. A dot at the end and no dot at all both give an
    // empty extension.
    EXPECT_EQ(FolderTree::GetExt("a.B.Zip"), QStringLiteral("zip"));
    EXPECT_EQ(FolderTree::GetExt("name."), QString());
    EXPECT_EQ(FolderTree::GetExt("name"), QString());
}

TEST_F(FolderTreeTest, BuildFullPathGivesFoldersASeparatorAndFilesNone)
{
    auto tree = makeTree();
    Nodes& nodes = tree->TV().Nodes();
    Node* disk = volumeNode(*tree, volume);
    Node* alpha = child(disk, "alpha");
    // inner has no node until alpha is opened.
    alpha->Expanded(true);
    // The two nodes without a folder behind them are built from labels, with the tree's default
    // separator, a backslash, between them; entries on disk use a slash. gamma.zip is taken for a
    // file because its name matches the filter, and so gets no final separator.
    const std::pair<Node*, QString> cases[] = {
        { &nodes("Desktop"), "Desktop/" }, { &nodes("MyComputer"), "Desktop\\Computer/" },
        { &nodes(personal + "/"), personal + "/" }, { disk, volume }, { alpha, volume + "alpha/" },
        { child(alpha, "inner"), volume + "alpha/inner/" },
        { child(disk, "archive.zip"), volume + "archive.zip" },
        { child(disk, "gamma.zip"), volume + "gamma.zip" }, // a folder named like a filtered file
    };
    for (const auto& [node, path] : cases) {
        ASSERT_NE(node, nullptr) << path.toStdString();
        EXPECT_EQ(tree->BuildFullPath(node), path);
    }
    nodes(personal + "/").Expanded(true);
    EXPECT_EQ(tree->BuildFullPath(child(&nodes(personal + "/"), "letters")), personal + "/letters/");

    // Without a filter only folders show, and every path ends in a separator.
    tree->FileFilter(QString());
    // The new filter is applied by building the tree anew. This drops the old nodes, so the volume
    // is looked up again before it is used.
    tree->Enumerate();
    disk = volumeNode(*tree, volume);
    EXPECT_EQ(texts(disk), (QStringList { "alpha", "beta", "delta", "gamma.zip" }));
    // The same folder as above now ends in a slash, as there is no pattern left for its name to
    // match.
    EXPECT_EQ(tree->BuildFullPath(child(disk, "gamma.zip")), volume + "gamma.zip/");
}

TEST_F(FolderTreeTest, PathAcceptsExistingEntriesOnlyAndSelectsTheirLoadedNode)
{
    auto tree = makeTree();
    int changes = 0;
    // Other properties raise this signal too, so it is counted for Path alone.
    QObject::connect(tree.get(), &FolderTree::PropertyChanged, [&](const QString& key) {
        if (key == QLatin1String("Path"))
            ++changes;
    });
    const QString alpha = volume + "alpha";
    const struct {
        QString text;
        bool accepted;
    } cases[] = {
        { alpha, true },
        { alpha + "/", false }, // a folder with its separator names nothing
        { "/", false },
        { volume + "missing", false },
        { QString(), false },
        { volume + "archive.zip", true },
    };
    // A refused text leaves the old path in place and raises no signal. After alpha is accepted,
    // the next four texts leave it as it is, until archive.zip replaces it.
    for (const auto& c : cases) {
        const QString before = tree->Path();
        const int changesBefore = changes;
        tree->Path(c.text);
        EXPECT_EQ(tree->Path(), c.accepted ? c.text : before) << c.text.toStdString();
        EXPECT_EQ(changes, changesBefore + (c.accepted ? 1 : 0)) << c.text.toStdString();
    }
    // The path is archive.zip by now, so this is a real change, and it moves the selection to the
    // node already loaded for alpha.
    tree->Path(alpha);
    ASSERT_NE(tree->TV().SelectedItem(), nullptr);
    EXPECT_EQ(tree->TV().SelectedItem()->Text(), QStringLiteral("alpha"));
    // Case matters for file names here: another spelling selects nothing new.
    tree->TV().SelectedItem(nullptr);
    // Made after the tree was read, so it has no node. Were case ignored, the node of alpha would
    // be selected here.
    ASSERT_TRUE(QDir().mkpath(volume + "ALPHA"));
    tree->Path(volume + "ALPHA");
    EXPECT_EQ(tree->TV().SelectedItem(), nullptr); // ALPHA is not loaded yet
}

TEST_F(FolderTreeTest, ClickingANodeSetsPathToItsFullPath)
{
    auto tree = makeTree();
    Node* beta = child(volumeNode(*tree, volume), "beta");
    QString clicked;
    QStringList events;
    // Path is read inside the handler, to show that it has been updated by the time the event
    // arrives.
    QObject::connect(tree.get(), &FolderTree::NodeClick, [&](Node*) {
        clicked = tree->Path();
        events << QStringLiteral("NodeClick");
    });
    // Click comes with Path already that of the selected node; the tree's mouse events pass on.
    QObject::connect(
        tree.get(), &FolderTree::Click, [&] { events << QStringLiteral("Click ") + tree->Path(); });
    QObject::connect(tree.get(), &FolderTree::DblClick, [&] { events << QStringLiteral("DblClick"); });
    QObject::connect(tree.get(), &FolderTree::MouseDown,
        [&](int16_t button, int16_t, float, float) { events << QStringLiteral("MouseDown %1").arg(button); });
    QObject::connect(tree.get(), &FolderTree::MouseUp,
        [&](int16_t, int16_t, float, float) { events << QStringLiteral("MouseUp"); });
    // The rectangle is measured in the visible area, so the node has to be scrolled into view or
    // the click would miss it.
    tree->TV().scrollToItem(beta);
    const QPoint at = tree->TV().itemRect(beta, true).center();
    // Mouse events of a scrolling widget arrive at its viewport, not at the widget itself.
    QTest::mouseClick(tree->TV().viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(clicked, volume + "beta/");
    EXPECT_EQ(tree->Path(), volume + "beta/");
    EXPECT_TRUE(events.contains(QStringLiteral("MouseDown 1"))) << events.join(", ").toStdString();
    EXPECT_TRUE(events.contains(QStringLiteral("MouseUp"))) << events.join(", ").toStdString();
    EXPECT_TRUE(events.contains(QStringLiteral("Click ") + volume + "beta/"))
        << events.join(", ").toStdString();
    // Cleared so that what follows can only come from the double click.
    events.clear();
    QTest::mouseDClick(tree->TV().viewport(), Qt::LeftButton, {}, at);
    EXPECT_TRUE(events.contains(QStringLiteral("DblClick"))) << events.join(", ").toStdString();
}

TEST_F(FolderTreeTest, RenamingChangesTheFolderOnDiskAndKeepsTheNewLabel)
{
    auto tree = makeTree();
    Node* beta = child(volumeNode(*tree, volume), "beta");
    beta->Selected(true);
    editLabel(*tree, "bravo");
    EXPECT_EQ(beta->Text(), QStringLiteral("bravo"));
    EXPECT_TRUE(QDir(volume + "bravo").exists());
    EXPECT_FALSE(QDir(volume + "beta").exists());
    EXPECT_TRUE(messages().calls().empty());
    // The whole rename is one request to the file moves service. The double records it and carries
    // it out too, as the folders checked above show.
    ASSERT_EQ(TestKit::installed<FileMovesDouble>().calls().size(), 1u);
    EXPECT_FALSE(TestKit::installed<FileMovesDouble>().calls()[0].move);
}

TEST_F(FolderTreeTest, EmptyOrPathLikeNamesAreRefusedAndTheEditRestartsAfter100ms)
{
    auto tree = makeTree();
    Node* beta = child(volumeNode(*tree, volume), "beta");
    beta->Selected(true);
    for (const char* name : { "", "a/b", ".", ".." }) {
        // The record is emptied in each round, so exactly one prompt is expected per name.
        messages().clear();
        editLabel(*tree, QString::fromUtf8(name));
        EXPECT_EQ(prompts(), QStringList { FolderTree::InvalidNameMessage }) << name;
        // The refused text is gone from the label before the new edit begins.
        EXPECT_EQ(beta->Text(), QStringLiteral("beta")) << name;
        EXPECT_TRUE(tree->Timer2().Enabled());
        // One millisecond short of the delay no editor may be open; the next one opens it.
        TestKit::advance(99);
        EXPECT_EQ(tree->TV().findChild<QLineEdit*>(), nullptr);
        TestKit::advance(1);
        auto* editor = tree->TV().findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr) << "the edit did not restart for " << name;
        // The timer stops itself once it has fired, so the edit restarts once and not every 100
        // ms.
        EXPECT_FALSE(tree->Timer2().Enabled());
        // Esc ends the edit without checking the name again; Return on a bad name would bring the
        // prompt and the timer back.
        QTest::keyClick(editor, Qt::Key_Escape); // the way out
        // Removes the closed editor, which the next round would otherwise find at 99 ms.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(beta->Text(), QStringLiteral("beta"));
    }
    EXPECT_TRUE(QDir(volume + "beta").exists());
    // Had "a/b" been taken as a path, a folder a might have appeared here.
    EXPECT_FALSE(QDir(volume + "a").exists());
    // The names are refused before the file service is asked.
    EXPECT_TRUE(TestKit::installed<FileMovesDouble>().calls().empty());
}

TEST_F(FolderTreeTest, ARenameOntoAnExistingNameIsRefusedAndLosesNothing)
{
    auto tree = makeTree();
    // A file inside beta would show if a refused rename had merged, replaced or removed the
    // folder.
    touch(volume + "beta/keep.txt");
    Node* beta = child(volumeNode(*tree, volume), "beta");
    beta->Selected(true);
    editLabel(*tree, "alpha");
    ASSERT_EQ(messages().calls().size(), 1u);
    EXPECT_EQ(messages().calls()[0].style, 16);
    EXPECT_EQ(beta->Text(), QStringLiteral("beta"));
    EXPECT_TRUE(QFile::exists(volume + "beta/keep.txt"));
    EXPECT_TRUE(QDir(volume + "alpha/inner").exists());
}

TEST_F(FolderTreeTest, AnAbortedRenameSaysOperationFailedAndEditsAgain)
{
    auto tree = makeTree();
    Node* beta = child(volumeNode(*tree, volume), "beta");
    beta->Selected(true);
    // The double now answers that the operation was cancelled instead of renaming the folder.
    TestKit::installed<FileMovesDouble>().scriptOutcome(
        { FileMovesService::Status::Cancelled, 0, QString() });
    editLabel(*tree, "bravo");
    // The shell's own failure, then the request for a valid name as after an empty one.
    EXPECT_EQ(prompts(), (QStringList { "Operation Failed", FolderTree::InvalidNameMessage }));
    ASSERT_EQ(messages().calls().size(), 2u);
    // The failure and the request for a name differ in style, so the two boxes can be told apart
    // by more than their text.
    EXPECT_EQ(messages().calls()[0].style, 16);
    EXPECT_EQ(messages().calls()[1].style, 0);
    EXPECT_EQ(beta->Text(), QStringLiteral("beta"));
    EXPECT_TRUE(tree->Timer2().Enabled());
    // The same 100 ms delay as after a refused name.
    TestKit::advance(100);
    EXPECT_NE(tree->TV().findChild<QLineEdit*>(), nullptr);
}

TEST_F(FolderTreeTest, ANameThatIsNotUtf8IsShownWithReplacementMarksAndRenamedByItsOwnBytes)
{
    // A lone 0xe9 at the end is not valid UTF-8. The name is built from bytes because no QString
    // could produce it.
    const QByteArray raw = QFile::encodeName(volume) + "caf\xe9";
    ASSERT_EQ(::mkdir(raw.constData(), 0755), 0);
    auto tree = makeTree();
    Node* disk = volumeNode(*tree, volume);
    Node* odd = child(disk, QStringLiteral("caf") + QChar(0xFFFD));
    ASSERT_NE(odd, nullptr) << texts(disk).join(',').toStdString();
    // The original bytes are kept beside the label, since the replacement mark shown there does
    // not lead back to them.
    EXPECT_EQ(tree->nativePath(odd), raw + "/");
    odd->Selected(true);
    // Renaming by the shown text would look for a folder spelt with the mark, which does not
    // exist; success here proves that the bytes were used.
    editLabel(*tree, "cafe");
    EXPECT_TRUE(messages().calls().empty());
    struct stat info { };
    // The old name is looked for by its bytes as well; a result other than 0 means it is gone.
    EXPECT_NE(::lstat(raw.constData(), &info), 0);
    EXPECT_TRUE(QDir(volume + "cafe").exists());
}

TEST_F(FolderTreeTest, EscEndingAnEditRestoresTheLabelAndOtherEscsChangeNothing)
{
    auto tree = makeTree();
    Node* beta = child(volumeNode(*tree, volume), "beta");
    beta->Selected(true);
    std::vector<int16_t> keyUps;
    QObject::connect(
        tree.get(), &FolderTree::KeyUp, [&](int16_t& keyCode, int16_t) { keyUps.push_back(keyCode); });
    // The typed text is thrown away, and the key that ended the edit is still reported once
    // through KeyUp.
    editLabel(*tree, "typed", true);
    EXPECT_EQ(beta->Text(), QStringLiteral("beta"));
    EXPECT_EQ(keyUps, std::vector<int16_t> { 27 });
    EXPECT_TRUE(QDir(volume + "beta").exists());
    // Changed from code with no editor open. If Esc put back the label remembered from the earlier
    // edit, "beta" would return here.
    beta->Text(QStringLiteral("shown"));
    QTest::keyClick(&tree->TV(), Qt::Key_Escape);
    EXPECT_EQ(beta->Text(), QStringLiteral("shown"));
}

TEST_F(FolderTreeTest, TheKeyboardMovesExpandsAndRenames)
{
    auto tree = makeTree();
    tree->LabelEdit(LabelEditConstants::tvwAutomatic);
    Node* alpha = child(volumeNode(*tree, volume), "alpha");
    alpha->Selected(true);
    tree->TV().setFocus();
    QTest::keyClick(&tree->TV(), Qt::Key_Plus);
    EXPECT_TRUE(alpha->Expanded());
    EXPECT_EQ(texts(alpha), QStringList { "inner" });
    // alpha is open now, so the next line down is its first child and not beta.
    QTest::keyClick(&tree->TV(), Qt::Key_Down);
    EXPECT_EQ(tree->TV().SelectedItem()->Text(), QStringLiteral("inner"));
    QTest::keyClick(&tree->TV(), Qt::Key_F2);
    EXPECT_NE(tree->TV().findChild<QLineEdit*>(), nullptr);
}

TEST_F(FolderTreeTest, ReportErrorAsksRetryOrCancelUnderTheProceduresLabel)
{
    FolderTree tree;
    // The answer is scripted before the call that asks for it: 4 means retry and gives true, 2
    // means cancel and gives false.
    messages().scriptAnswer(4);
    EXPECT_TRUE(tree.ReportError("TV_Expand", 53, "File not found"));
    messages().scriptAnswer(2);
    EXPECT_FALSE(tree.ReportError("DoDrag", 5, "Invalid procedure call"));
    ASSERT_EQ(messages().calls().size(), 2u);
    // The number and the description are joined into one prompt, and the procedure's label goes
    // into the title.
    EXPECT_EQ(messages().calls()[0].prompt, QStringLiteral("Error: 53. File not found"));
    EXPECT_EQ(messages().calls()[0].title, QStringLiteral("ZidoduZuve.TV_Expand"));
    EXPECT_EQ(messages().calls()[0].style, 16 + 5);
}

TEST_F(FolderTreeTest, HwndIsTheTreesWindowAndCannotBeSetWhileTheFormRuns)
{
    FolderTree tree;
    EXPECT_NE(tree.hwnd(), 0);
    EXPECT_EQ(tree.hwnd(), int32_t(tree.TV().hWnd()));
    // The spy shows that the refused write raises no change signal, while the one accepted in the
    // designer raises one.
    QSignalSpy changed(&tree, &FolderTree::PropertyChanged);
    try {
        tree.hwnd(5);
        FAIL() << "no error";
    } catch (const KestError& error) {
        EXPECT_EQ(error.Number(), 382);
    }
    EXPECT_EQ(changed.count(), 0);

    // In the designer the write is taken, without a message.
    tree.Ambient().UserMode(false);
    // With UserMode off the control acts as in a designer, where the same write raises no error.
    EXPECT_NO_THROW(tree.hwnd(5));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(messages().calls().empty());
}

// Both trees keep the same keys: an empty bag reads the listed defaults, and what differs from
// them is written and read back.
template <class Tree> void checkPersistedKeys()
{
    // Made as a loader would make it, so the values below come from reading the empty bag.
    Tree tree(nullptr, Creation::Deferred);
    PropertyBag empty;
    tree.readProperties(empty);
    EXPECT_EQ(tree.hwnd(), int32_t(tree.TV().hWnd()));
    EXPECT_EQ(tree.Appearance(), AppearanceConstants::cc3D);
    EXPECT_EQ(tree.BorderStyle(), BorderStyleConstants::ccNone);
    EXPECT_FALSE(tree.Checkboxes());
    EXPECT_TRUE(tree.Enabled());
    EXPECT_FALSE(tree.FullRowSelect());
    EXPECT_TRUE(tree.HideSelection());
    EXPECT_FALSE(tree.HotTracking());
    EXPECT_EQ(tree.LabelEdit(), LabelEditConstants::tvwManual);
    EXPECT_EQ(tree.LineStyle(), TreeLineStyleConstants::tvwRootLines);
    EXPECT_EQ(tree.MouseIcon(), nullptr);
    EXPECT_EQ(tree.MousePointer(), 0);
    EXPECT_EQ(tree.PathSeparator(), QStringLiteral("\\"));
    EXPECT_EQ(tree.FileFilter(), QStringLiteral("*.ace;*.cab;*.rar;*.zip"));
    EXPECT_EQ(tree.Picture(), nullptr);
    EXPECT_FALSE(tree.DragDropEnable());
    EXPECT_EQ(tree.BackColor(), 0x8000000Fu);
    PropertyBag defaults;
    tree.writeProperties(defaults);
    // A value equal to its default is not written, so an untouched control saves nothing at all.
    EXPECT_TRUE(defaults.toJson().isEmpty());

    tree.Checkboxes(true);
    tree.HideSelection(false);
    tree.LabelEdit(LabelEditConstants::tvwAutomatic);
    tree.PathSeparator(QStringLiteral("/"));
    // An empty filter differs from the default patterns and must be stored as such. Left out, it
    // would be read back as the four patterns.
    tree.FileFilter(QString());
    tree.DragDropEnable(true);
    tree.BackColor(0x00123456);
    PropertyBag saved;
    tree.writeProperties(saved);
    // A second tree reads the bag, so the values checked can have come from nowhere else.
    Tree read(nullptr, Creation::Deferred);
    read.readProperties(saved);
    EXPECT_TRUE(read.Checkboxes());
    EXPECT_FALSE(read.HideSelection());
    EXPECT_EQ(read.LabelEdit(), LabelEditConstants::tvwAutomatic);
    EXPECT_EQ(read.PathSeparator(), QStringLiteral("/"));
    EXPECT_EQ(read.FileFilter(), QString());
    EXPECT_TRUE(read.DragDropEnable());
    EXPECT_EQ(read.BackColor(), 0x00123456u);
}

// One template checks both classes, so a default changed in one of them alone fails here.
TEST(TreePersistence, BothTreesReadTheListedDefaultsAndKeepWhatDiffers)
{
    checkPersistedKeys<FolderTree>();
    checkPersistedKeys<NetworkTree>();
}

} // namespace
