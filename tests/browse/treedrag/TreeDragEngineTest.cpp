// SPDX-License-Identifier: MIT
// The drag engine in a FolderTree over a temporary folder tree, on virtual time: thresholds, the
// drag image following the cursor, the refusal table, a drop moving the folder on disk and in the
// tree, a move refused over an existing name, Esc, release over nothing, auto-expand and
// auto-scroll.
#include "browse/treedrag/TreeDragEngine.h"

#include "browse/foldertree/FolderTree.h"
#include "browse/treeview/TreeView.h"
#include "foundation/host/children/TimerControl.h"
#include "foundation/host/contract/Scheduler.h"

#include "../foldertree/FolderFixture.h"
#include "testkit/Doubles.h"
#include "testkit/VirtualTime.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressDialog>
#include <QScrollBar>
#include <QTest>

using namespace KestControls;

namespace {

// The tests act as the mouse: press, move and release send events straight to the tree's viewport,
// and startDrag and dragOnto put them together into whole gestures. makeDragTree has to run first,
// because it sets the disk node from which the others are looked up.
class TreeDragTest : public KestTest::FolderFixture {
protected:
    std::unique_ptr<FolderTree> makeDragTree(QSize size = QSize(300, 400))
    {
        auto tree = makeTree(size);
        tree->DragDropEnable(true);
        disk = volumeNode(*tree, volume);
        // Expanding alpha loads its subfolder, which some tests use as a drop target.
        child(disk, "alpha")->Expanded(true);
        return tree;
    }

    // The node is scrolled into view first, which can shift every other row. A point is therefore
    // good only until the next call and should be taken just before it is used.
    static QPoint at(FolderTree& tree, Node* node)
    {
        tree.TV().scrollToItem(node);
        return tree.TV().itemRect(node, true).center();
    }

    static void mouse(FolderTree& tree, QEvent::Type type, QPoint p, Qt::MouseButtons held)
    {
        QWidget* client = tree.TV().viewport();
        // Qt reports no causing button for a move, only the buttons held, and for a release the
        // held buttons no longer include the one let go. The events keep to that.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(p), client->mapToGlobal(QPointF(p)), button, held, Qt::NoModifier);
        // sendEvent delivers at once, so the engine's state can be checked on the next line.
        QApplication::sendEvent(client, &event);
    }
    static void press(FolderTree& tree, QPoint p)
    {
        mouse(tree, QEvent::MouseButtonPress, p, Qt::LeftButton);
    }
    static void move(FolderTree& tree, QPoint p) { mouse(tree, QEvent::MouseMove, p, Qt::LeftButton); }
    static void release(FolderTree& tree, QPoint p)
    {
        mouse(tree, QEvent::MouseButtonRelease, p, Qt::NoButton);
    }

    // Presses on `node` and moves past the thresholds: a drag runs.
    static void startDrag(FolderTree& tree, Node* node)
    {
        const QPoint p = at(tree, node);
        press(tree, p);
        // A single horizontal move of exactly the threshold is enough to start.
        move(tree, p + QPoint(QApplication::startDragDistance(), 0));
    }

    // Drags `dragged` onto `target` and drops it there.
    static void dragOnto(FolderTree& tree, Node* dragged, Node* target)
    {
        startDrag(tree, dragged);
        // The target's point is taken after the drag has started, because finding the source may
        // have scrolled the tree. The single move onto the target is too little to start
        // auto-expand.
        const QPoint p = at(tree, target);
        move(tree, p);
        release(tree, p);
    }

    // Belongs to the tree and is set by makeDragTree. After an Enumerate it has to be looked up
    // again.
    Node* disk = nullptr;
};

TEST_F(TreeDragTest, ADragStartsPastTheThresholdsOnlyOnANodeWithAParent)
{
    auto tree = makeDragTree();
    const int distance = QApplication::startDragDistance();
    Node* beta = child(disk, "beta");
    const QPoint p = at(*tree, beta);
    press(*tree, p);
    // The axes are judged separately. With a distance of 10 this move is (9, 9), 18 in sum, and
    // still no drag; the (0, 10) that follows starts one.
    move(*tree, p + QPoint(distance - 1, distance - 1));
    EXPECT_FALSE(tree->dragEngine().dragging());
    move(*tree, p + QPoint(0, distance));
    EXPECT_TRUE(tree->dragEngine().dragging());
    // The highlight begins on the dragged node itself, as the cursor is still over it.
    EXPECT_EQ(tree->TV().DropHighlight(), beta);
    release(*tree, p + QPoint(0, distance));
    EXPECT_FALSE(tree->dragEngine().dragging());

    // The root has no parent; a press beside every node arms nothing.
    startDrag(*tree, &tree->TV().Nodes()("Desktop"));
    EXPECT_FALSE(tree->dragEngine().dragging());
    release(*tree, QPoint());
    // Near the bottom left corner, below the last row as long as the few nodes do not fill the
    // viewport.
    const QPoint nowhere(5, tree->TV().viewport()->height() - 5);
    press(*tree, nowhere);
    move(*tree, nowhere + QPoint(0, -2 * distance));
    EXPECT_FALSE(tree->dragEngine().dragging());
    release(*tree, nowhere);

    // Without DragDropEnable nothing drags.
    tree->DragDropEnable(false);
    startDrag(*tree, beta);
    EXPECT_FALSE(tree->dragEngine().dragging());
}

TEST_F(TreeDragTest, TheDragImageFollowsTheCursor)
{
    auto tree = makeDragTree();
    startDrag(*tree, child(disk, "beta"));
    QLabel* image = tree->dragEngine().dragImageWidget();
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->isVisible());
    const QPoint p(60, 50);
    move(*tree, p);
    // How far the image sits from the cursor is left open; only its shift between two moves is
    // checked.
    const QPoint first = image->pos();
    move(*tree, p + QPoint(7, 11));
    EXPECT_EQ(image->pos(), first + QPoint(7, 11));
    QTest::keyClick(&tree->TV(), Qt::Key_Escape);
    // Esc takes the image away, so the pointer held above must not be used after this.
    EXPECT_EQ(tree->dragEngine().dragImageWidget(), nullptr);
}

TEST_F(TreeDragTest, DropsOntoItselfItsParentOrItsSubfolderAreRefusedWithTheirMessages)
{
    auto tree = makeDragTree();
    Node* alpha = child(disk, "alpha");
    // One row for each relation between alpha and its target, with the message it must give. The
    // last target is a zip archive, which the tree shows as a node but which counts as a File.
    const struct {
        Node* target;
        QString message;
    } cases[] = {
        { alpha, "A folder cannot be dropped onto itself." },
        { disk, "A folder cannot be dropped onto its parent folder." },
        { child(alpha, "inner"), "A folder cannot be dropped onto a subfolder of itself." },
        { child(disk, "archive.zip"), "A folder cannot be dropped onto a File." },
    };
    for (const auto& c : cases) {
        // Clearing first lets the comparison below demand exactly one message for each case.
        messages().clear();
        if (c.target == alpha) {
            startDrag(*tree, alpha);
            release(*tree, at(*tree, alpha));
        } else {
            dragOnto(*tree, alpha, c.target);
        }
        EXPECT_EQ(prompts(), QStringList { c.message });
        EXPECT_FALSE(tree->dragEngine().dragging());
        EXPECT_EQ(tree->TV().DropHighlight(), nullptr);
    }
    EXPECT_EQ(alpha->Parent(), disk);
    EXPECT_TRUE(QDir(volume + "alpha/inner").exists());
    // The refusal comes before the file layer is reached: no move was even tried.
    EXPECT_TRUE(TestKit::installed<FileMovesDouble>().calls().empty());

    messages().clear();
    // When the dragged node is a File too, the message is a different one.
    dragOnto(*tree, child(disk, "archive.zip"), child(disk, "data.RAR"));
    EXPECT_EQ(prompts(), QStringList { "A File cannot be dropped onto another File." });
}

TEST_F(TreeDragTest, ADropMovesTheFolderOnDiskAndInTheTree)
{
    auto tree = makeDragTree();
    touch(volume + "beta/keep.txt");
    Node* alpha = child(disk, "alpha");
    Node* beta = child(disk, "beta");
    dragOnto(*tree, beta, alpha);
    // The message holds both paths with their closing slash, parted by a carriage return.
    EXPECT_EQ(prompts(),
        QStringList {
            "Successful drop of folder " + volume + "beta/" + QChar(13) + "onto " + volume + "alpha/" });
    EXPECT_TRUE(QFile::exists(volume + "alpha/beta/keep.txt"));
    EXPECT_FALSE(QDir(volume + "beta").exists());
    EXPECT_EQ(texts(alpha), (QStringList { "beta", "inner" }));
    ASSERT_NE(tree->TV().SelectedItem(), nullptr);
    // The moved folder is checked through the selection and its text instead of the old beta
    // pointer, which the test does not use again.
    EXPECT_EQ(tree->TV().SelectedItem()->Text(), QStringLiteral("beta"));
    EXPECT_EQ(tree->TV().SelectedItem()->Parent(), alpha);

    // Onto a folder with several children: the node itself moves, with its subtree.
    ASSERT_TRUE(QDir().mkpath(volume + "delta/d2"));
    // The new subfolder was made before this expansion, so delta is read with two children and is
    // fully loaded when the drop arrives.
    Node* delta = child(disk, "delta");
    delta->Expanded(true);
    Node* moved = child(alpha, "beta");
    messages().clear();
    dragOnto(*tree, moved, delta);
    // Here the pointer taken before the drop is still the node afterwards, now below its new
    // parent.
    EXPECT_EQ(moved->Parent(), delta);
    EXPECT_TRUE(moved->Selected());
    EXPECT_TRUE(QFile::exists(volume + "delta/beta/keep.txt"));
    // Both drops so far went through the file layer. The recorded destination is the full new path
    // including the folder's own name, in the encoding used for file names.
    ASSERT_EQ(TestKit::installed<FileMovesDouble>().calls().size(), 2u);
    EXPECT_EQ(TestKit::installed<FileMovesDouble>().calls()[0].destination,
        QFile::encodeName(volume + "alpha/beta"));

    // Onto a folder not read yet: it reads what arrived.
    ASSERT_TRUE(QDir().mkpath(volume + "omega/o1"));
    tree->Enumerate();
    // Enumerate builds the nodes again, so the disk node is looked up anew before anything is
    // reached through it.
    disk = volumeNode(*tree, volume);
    Node* omega = child(disk, "omega");
    ASSERT_EQ(omega->Children(), 1);
    messages().clear();
    // Despite its ending, gamma.zip is a directory and is moved as a folder.
    dragOnto(*tree, child(disk, "gamma.zip"), omega);
    EXPECT_TRUE(QDir(volume + "omega/gamma.zip").exists());
    EXPECT_TRUE(omega->Expanded());
    EXPECT_EQ(texts(omega), (QStringList { "gamma.zip", "o1" }));
}

TEST_F(TreeDragTest, AMoveOverAnExistingNameIsRefusedAndLosesNothing)
{
    auto tree = makeDragTree();
    // The two folders of the same name hold different files, so a merge, an overwrite or a loss
    // would each show in the checks below.
    touch(volume + "beta/mine.txt");
    ASSERT_TRUE(QDir().mkpath(volume + "alpha/beta"));
    touch(volume + "alpha/beta/theirs.txt");
    Node* beta = child(disk, "beta");
    dragOnto(*tree, beta, child(disk, "alpha"));
    ASSERT_EQ(messages().calls().size(), 1u);
    EXPECT_EQ(messages().calls()[0].style, 16);
    EXPECT_TRUE(QFile::exists(volume + "beta/mine.txt"));
    EXPECT_TRUE(QFile::exists(volume + "alpha/beta/theirs.txt"));
    EXPECT_FALSE(QFile::exists(volume + "alpha/beta/mine.txt"));
    // The tree keeps step with the disk: a refused move leaves the node where it was.
    EXPECT_EQ(beta->Parent(), disk);
}

TEST_F(TreeDragTest, EscEndsTheDragWithoutADropAndTheHostGetsKeyAsciiZero)
{
    auto tree = makeDragTree();
    std::vector<int16_t> typed;
    // The key code arrives by reference and is recorded as the host sees it.
    QObject::connect(
        tree.get(), &FolderTree::KeyPress, [&](int16_t& keyAscii) { typed.push_back(keyAscii); });
    startDrag(*tree, child(disk, "beta"));
    move(*tree, at(*tree, child(disk, "alpha")));
    QTest::keyClick(&tree->TV(), Qt::Key_Escape);
    // The host is told of the key, but with 0 in place of the code 27 of Esc, because the drag has
    // used it up.
    EXPECT_EQ(typed, std::vector<int16_t> { 0 });
    EXPECT_FALSE(tree->dragEngine().dragging());
    EXPECT_EQ(tree->TV().DropHighlight(), nullptr);
    // The button is still down after Esc, so its release follows. It must not turn into a drop,
    // though the cursor is over a valid target.
    release(*tree, at(*tree, child(disk, "alpha")));
    EXPECT_TRUE(messages().calls().empty());
    EXPECT_TRUE(QDir(volume + "beta").exists());

    // Releasing over no node ends a drag without a drop or a message.
    startDrag(*tree, child(disk, "beta"));
    const QPoint nowhere(5, tree->TV().viewport()->height() - 5);
    move(*tree, nowhere);
    release(*tree, nowhere);
    EXPECT_FALSE(tree->dragEngine().dragging());
    EXPECT_TRUE(messages().calls().empty());
}

// A drop that fails is reported with Retry and Cancel; Cancel leaves the handler, so the host
// hears no MouseUp for that release, while Retry goes on and raises it.
TEST_F(TreeDragTest, AFailedDropLeftWithCancelRaisesNoMouseUp)
{
    // Each round builds a new tree, so the outcome of one answer cannot colour the other.
    for (const int32_t answer : { MsgBoxResultValue::Cancel, MsgBoxResultValue::Retry }) {
        SCOPED_TRACE(answer);
        auto tree = makeDragTree();
        int ups = 0;
        QObject::connect(tree.get(), &FolderTree::MouseUp, [&](int16_t, int16_t, float, float) { ++ups; });
        messages().clear();
        messages().scriptAnswer(answer);
        // The exception is thrown from inside the copy, so the drop is already under way when it
        // fails.
        TestKit::installed<FileMovesDouble>().scriptCopy(
            100, 1, [] { throw std::runtime_error("the disk went away"); });
        dragOnto(*tree, child(disk, "beta"), child(disk, "alpha"));
        // A single message also for Retry: the answer goes on after the failure without a second
        // report.
        ASSERT_EQ(messages().calls().size(), 1u);
        EXPECT_EQ(messages().calls()[0].title, "ZidoduZuve.TV_MouseUp");
        EXPECT_EQ(ups, answer == MsgBoxResultValue::Retry ? 1 : 0);
    }
}

TEST_F(TreeDragTest, ACollapsedFolderExpands1000msAfterTheSecondMoveOverIt)
{
    auto tree = makeDragTree();
    Node* delta = child(disk, "delta");
    startDrag(*tree, child(disk, "beta"));
    const QPoint p = at(*tree, delta);
    // The first move only makes delta the node under the cursor. A second move over the same node
    // starts the timer, so passing over a folder does not open it.
    move(*tree, p);
    EXPECT_FALSE(tree->tmrAutoExpand().Enabled()); // one move is not enough
    move(*tree, p + QPoint(1, 0));
    EXPECT_TRUE(tree->tmrAutoExpand().Enabled());
    // Virtual time pins the limit exactly: still collapsed at 999 ms, expanded at 1000.
    TestKit::advance(999);
    EXPECT_FALSE(delta->Expanded());
    TestKit::advance(1);
    EXPECT_TRUE(delta->Expanded());
    EXPECT_EQ(texts(delta), QStringList { "d1" });
    // The timer works once and stops, while the drag itself goes on.
    EXPECT_FALSE(tree->tmrAutoExpand().Enabled());
    EXPECT_TRUE(tree->dragEngine().dragging());
}

TEST_F(TreeDragTest, TheScrollBandScrollsOneLineEvery100msUntilTheEnd)
{
    // The numbers are padded to two digits, f00 to f39. The folders must exist before the tree
    // reads the disk, and forty of them overflow a tree 200 pixels high.
    for (int i = 0; i < 40; ++i)
        ASSERT_TRUE(QDir().mkpath(volume + QStringLiteral("f%1").arg(i, 2, 10, QLatin1Char('0'))));
    auto tree = makeDragTree(QSize(200, 200));
    QScrollBar* bar = tree->TV().verticalScrollBar();
    startDrag(*tree, child(disk, "beta"));
    // Starting the drag may have scrolled the tree to the dragged node, so the bar is put back to
    // have a known start.
    bar->setValue(0);
    // Ten pixels above the lower edge lies within the band that scrolls down.
    const QPoint band(40, tree->TV().viewport()->height() - 10);
    move(*tree, band);
    ASSERT_TRUE(tree->tmrAutoScroll().Enabled());
    TestKit::advance(99);
    EXPECT_EQ(bar->value(), 0);
    TestKit::advance(1);
    EXPECT_EQ(bar->value(), 1);
    TestKit::advance(100);
    EXPECT_EQ(bar->value(), 2);
    // The bar stands at 2, so maximum - 2 further ticks reach the end and four are left over. In
    // these the value must stay and the timer must have switched itself off.
    TestKit::advance(100 * (bar->maximum() + 2));
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_FALSE(tree->tmrAutoScroll().Enabled());

    // Outside the band nothing scrolls.
    move(*tree, QPoint(100, 100));
    EXPECT_FALSE(tree->tmrAutoScroll().Enabled());
    QTest::keyClick(&tree->TV(), Qt::Key_Escape);
}

} // namespace

// A move to another volume is a copy: while it runs a progress dialog follows it (Qt shows it
// once the copy has run for its minimum duration), and cancelling it
// leaves the folder where it was, whole, with nothing half-copied at the target.
TEST_F(TreeDragTest, ALongMoveShowsProgressAndCancellingItLosesNothing)
{
    auto tree = makeDragTree();
    touch(volume + "beta/keep.txt");
    Node* alpha = child(disk, "alpha");
    Node* beta = child(disk, "beta");
    std::vector<int> values;
    QString label;
    // The callback runs at each progress report of the copy, and there it looks at the dialog and,
    // at the second report, cancels it.
    TestKit::installed<FileMovesDouble>().scriptCopy(4000, 4, [&] {
        // The dialog is found among the tree's children, where it exists only while the copy runs.
        auto* dialog = tree->findChild<QProgressDialog*>();
        ASSERT_NE(dialog, nullptr);
        label = dialog->labelText();
        values.push_back(dialog->value());
        if (values.size() == 2)
            dialog->cancel();
    });
    dragOnto(*tree, beta, alpha);
    EXPECT_EQ(label, "Moving " + volume + "beta/");
    ASSERT_EQ(values.size(), 3u); // the report after the cancel stops the copy
    // The dialog counts to 1000: with four steps the first report stands at 250 and the second at
    // 500.
    EXPECT_EQ(values[0], 250);
    EXPECT_EQ(values[1], 500);
    EXPECT_EQ(tree->findChild<QProgressDialog*>(), nullptr);
    EXPECT_TRUE(QFile::exists(volume + "beta/keep.txt"));
    EXPECT_FALSE(QDir(volume + "alpha/beta").exists());
    EXPECT_EQ(beta->Parent(), disk);
    EXPECT_EQ(messages().calls().size(), 1u);
    // Cancelling is reported too, with one message that must not be the one for success.
    EXPECT_FALSE(prompts().join(' ').startsWith("Successful"));

    // Let through, the same move completes and says so.
    messages().clear();
    TestKit::installed<FileMovesDouble>().scriptCopy(4000, 4);
    // The old beta pointer can be used again because the cancelled move left its node in place.
    dragOnto(*tree, beta, alpha);
    EXPECT_TRUE(QFile::exists(volume + "alpha/beta/keep.txt"));
    EXPECT_EQ(texts(alpha), (QStringList { "beta", "inner" }));
}
