// SPDX-License-Identifier: MIT
// NetworkTree over the network double: the placeholder look and the first click, the levels with
// their keys, Tags and placeholders, share folders and their paths, administrative shares read as
// containers, reading once, SetNodeVisible and the selection members.
#include "browse/networktree/NetworkTree.h"

#include "browse/treeview/TreeView.h"
#include "foundation/commoncontrols/ImageList.h"
#include "foundation/host/contract/AmbientProperties.h"
#include "foundation/host/services/volumes/VolumesDouble.h"

#include "../network/NetworkFixture.h"
#include "support/ExpectError.h"

#include <QSignalSpy>
#include <QTest>

using namespace KestControls;

namespace {

// The tests find nodes by key, and a key exists only after the level above it has been read.
// Reading happens when a node is expanded, so a test that needs a deep node must first open the
// way down to it, which openServer does as far as the server's shares.
class NetworkTreeTest : public KestTest::NetworkFixture {
protected:
    // The keys come back in child order, so a comparison with a list checks the order as well as
    // the content. The cast relies on each child of a Node being a Node itself.
    static QStringList childKeys(const Node& node)
    {
        QStringList keys;
        for (int i = 0; i < node.childCount(); ++i)
            keys << static_cast<const Node*>(node.child(i))->Key();
        return keys;
    }
    static Node& node(NetworkTree& tree, const QString& key) { return tree.TV().Nodes()(key); }
    // Enumerated and opened down to the server.
    static void openServer(NetworkTree& tree)
    {
        // Enumerate comes first because it creates the provider node. After that the order of the
        // keys matters: each expansion creates the node that the next round looks up.
        tree.Enumerate();
        for (const char* key : { "SMB Network", "WORKGROUP", "\\\\SRV" })
            node(tree, QString::fromLatin1(key)).Expanded(true);
    }
};

TEST_F(NetworkTreeTest, ThePlaceholderLookAsksNothingOfTheNetworkAndTheFirstClickLoadsIt)
{
    // Deferred creation leaves room to set the object name before initProperties, because the
    // first placeholder node shows that name as its text.
    NetworkTree tree(nullptr, Creation::Deferred);
    tree.setObjectName(QStringLiteral("ntTest"));
    tree.initProperties();
    ASSERT_EQ(tree.TV().Nodes().Count(), 2);
    EXPECT_EQ(tree.TV().Nodes()(1).Key(), QStringLiteral("Desktop"));
    EXPECT_EQ(tree.TV().Nodes()(1).Text(), QStringLiteral("ntTest"));
    EXPECT_EQ(tree.TV().Nodes()(2).Text(), QStringLiteral("*.zip"));
    // 22 of the folder tree and the network's own, "lt" once.
    EXPECT_EQ(tree.imlNWImages().ListImages().Count(), 14);
    // The 14 images counted above and the 22 others make 36, less one for the key that both sets
    // have: 35.
    EXPECT_EQ(tree.ImageList1().ListImages().Count(), 35);
    EXPECT_TRUE(tree.ImageList1().ListImages().exists(QStringLiteral("adminshare")));
    EXPECT_EQ(network().enumerateCalls(QString()), 0);

    // The slot keeps node pointers rather than texts, so the test can tell which node object the
    // click was reported for.
    QList<Node*> clicked;
    QObject::connect(&tree, &NetworkTree::NodeClick, &tree, [&](Node* n) { clicked << n; });
    // The tree needs a size and must be shown before the click, so that the item has a real
    // rectangle to aim at.
    tree.resize(300, 300);
    tree.show();
    // The click goes to the second placeholder, not the first. Its rectangle is taken beforehand,
    // while the placeholder look is still in place.
    Node& look = tree.TV().Nodes()(2);
    const QRect rect = tree.TV().visualItemRect(&look);
    // Item views take their mouse input on the viewport, and visualItemRect gives viewport
    // coordinates, so the two fit without mapping.
    QTest::mouseClick(tree.TV().viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_EQ(network().enumerateCalls(QString()), 1);
    ASSERT_EQ(clicked.size(), 1);
    Node& root = node(tree, QStringLiteral("Network"));
    // The click landed on a placeholder, yet NodeClick reports the loaded root: loading comes
    // before the signal.
    EXPECT_EQ(clicked[0], &root);
    EXPECT_EQ(root.Text(), QStringLiteral("Entire Network"));
    EXPECT_EQ(root.Image(), QStringLiteral("root"));
    EXPECT_EQ(root.Tag(), QStringLiteral("Y"));
    EXPECT_EQ(childKeys(root), (QStringList { "SMB Network" }));
    // Once loaded, a click is only a click.
    QTest::mouseClick(tree.TV().viewport(), Qt::LeftButton, {}, tree.TV().visualItemRect(&root).center());
    EXPECT_EQ(network().enumerateCalls(QString()), 1);
    EXPECT_EQ(clicked.size(), 2);
}

TEST_F(NetworkTreeTest, ExpandingReadsEachLevelWithTagsAndPlaceholders)
{
    NetworkTree tree;
    tree.Enumerate();
    Node& provider = node(tree, QStringLiteral("SMB Network"));
    EXPECT_EQ(provider.Tag(), QStringLiteral("N"));
    EXPECT_EQ(provider.Image(), QStringLiteral("network"));
    // An unread node gets one placeholder child, keyed by its own key plus "_FAKE", so that there
    // is something to expand. The empty Tag sets it apart from real nodes, which carry "N" or "Y".
    Node& fake = node(tree, QStringLiteral("SMB Network_FAKE"));
    EXPECT_EQ(fake.Text(), QStringLiteral("FAKE"));
    EXPECT_EQ(fake.Image(), QStringLiteral("server"));
    EXPECT_EQ(fake.Tag(), QString());
    // Showing the provider has not yet read its content; only its expansion does.
    EXPECT_EQ(network().enumerateCalls(QStringLiteral("SMB Network")), 0);

    for (const char* key : { "SMB Network", "WORKGROUP", "\\\\SRV" })
        node(tree, QString::fromLatin1(key)).Expanded(true);
    // Reading a level turns the Tag from "N" to "Y" and takes the placeholder away. The reference
    // to the provider stays valid throughout, because only its children change.
    EXPECT_EQ(provider.Tag(), QStringLiteral("Y"));
    EXPECT_FALSE(tree.TV().Nodes().exists(QStringLiteral("SMB Network_FAKE")));
    Node& server = node(tree, QStringLiteral("\\\\SRV"));
    EXPECT_EQ(server.Text(), QStringLiteral("SRV"));
    EXPECT_EQ(server.SelectedImage(), QStringLiteral("server"));
    EXPECT_EQ(childKeys(server), (QStringList { "\\\\SRV\\docs", "\\\\SRV\\C$" }));
    Node& docs = node(tree, QStringLiteral("\\\\SRV\\docs"));
    EXPECT_EQ(docs.Text(), QStringLiteral("docs"));
    EXPECT_EQ(docs.Image(), QStringLiteral("share"));
    // The share is listed but not read, so its placeholder is its only child.
    EXPECT_EQ(childKeys(docs), (QStringList { "\\\\SRV\\docs_FAKE" }));

    // A share lists its folders; a folder its subfolders.
    docs.Expanded(true);
    EXPECT_EQ(childKeys(docs), (QStringList { "\\\\SRV\\docs\\letters", "\\\\SRV\\docs\\photos" }));
    EXPECT_EQ(docs.ExpandedImage(), QStringLiteral("op"));
    Node& letters = node(tree, QStringLiteral("\\\\SRV\\docs\\letters"));
    EXPECT_EQ(letters.Image(), QStringLiteral("folder"));
    EXPECT_EQ(letters.Tag(), QStringLiteral("N"));
    EXPECT_EQ(node(tree, QStringLiteral("\\\\SRV\\docs\\letters_FAKE")).Image(), QStringLiteral("folder"));
    letters.Expanded(true);
    // This key exists only because the line before expanded its parent folder.
    Node& year = node(tree, QStringLiteral("\\\\SRV\\docs\\letters\\2024"));
    year.Selected(true);
    EXPECT_TRUE(tree.ItemSelected());
    EXPECT_EQ(tree.SelectedItem(), &year);
    EXPECT_EQ(tree.GetSelectedPath(), QStringLiteral("\\\\SRV\\docs\\letters\\2024"));

    // Read once: collapsing and expanding again asks nothing and shows the same children.
    server.Expanded(false);
    docs.Expanded(false);
    server.Expanded(true);
    docs.Expanded(true);
    // Two counters are involved: the shares of a server count as an enumeration, the folders of a
    // share as a folder read. Both levels were expanded twice and each count is still 1.
    EXPECT_EQ(network().enumerateCalls(QStringLiteral("\\\\SRV")), 1);
    EXPECT_EQ(network().folderCalls(QStringLiteral("\\\\SRV\\docs")), 1);
    EXPECT_EQ(childKeys(docs), (QStringList { "\\\\SRV\\docs\\letters", "\\\\SRV\\docs\\photos" }));
}

TEST_F(NetworkTreeTest, AnAdministrativeShareAndAShareThatDoesNotOpenAreReadAsContainers)
{
    // The extra share has to be scripted before openServer, since the server's children are read
    // once, at its expansion.
    network().scriptResource(QStringLiteral("\\\\SRV"),
        NetworkDouble::record(NetworkService::Share, QStringLiteral("\\\\SRV\\closed")));
    NetworkTree tree;
    openServer(tree);
    Node& admin = node(tree, QStringLiteral("\\\\SRV\\C$"));
    EXPECT_EQ(admin.Image(), QStringLiteral("adminshare"));
    admin.Expanded(true);
    // For an administrative share the folder read is not even tried; its children come from an
    // enumeration. They show it by their image, "directory" instead of the "folder" that a folder
    // read gives.
    EXPECT_EQ(network().folderCalls(QStringLiteral("\\\\SRV\\C$")), 0);
    EXPECT_EQ(childKeys(admin), (QStringList { "\\\\SRV\\C$\\Windows" }));
    EXPECT_EQ(node(tree, QStringLiteral("\\\\SRV\\C$\\Windows")).Image(), QStringLiteral("directory"));

    Node& closed = node(tree, QStringLiteral("\\\\SRV\\closed"));
    closed.Expanded(true);
    // An ordinary share is tried as a folder first and enumerated only when that fails, so each
    // counter stands at 1.
    EXPECT_EQ(network().folderCalls(QStringLiteral("\\\\SRV\\closed")), 1);
    EXPECT_EQ(network().enumerateCalls(QStringLiteral("\\\\SRV\\closed")), 1);
    // An empty result still counts as read: the placeholder is gone and the Tag is "Y".
    EXPECT_EQ(closed.Children(), 0);
    EXPECT_EQ(closed.Tag(), QStringLiteral("Y"));
}

TEST_F(NetworkTreeTest, SetNodeVisibleSelectsAndExpandsALoadedNodeWithOrWithoutTheSeparator)
{
    NetworkTree tree;
    openServer(tree);
    // The first path differs from the node's key only in case, the second only by its closing
    // backslash. Both must find the same node.
    for (const char* path : { "\\\\srv\\DOCS", "\\\\SRV\\docs\\" }) {
        // Moving the selection away first keeps the second round from passing on what the first
        // round selected.
        tree.TV().Nodes()(QStringLiteral("Network")).Selected(true);
        tree.SetNodeVisible(QString::fromLatin1(path));
        EXPECT_EQ(tree.GetSelectedPath(), QStringLiteral("\\\\SRV\\docs")) << path;
        EXPECT_TRUE(node(tree, QStringLiteral("\\\\SRV\\docs")).Expanded());
        // The first round proves that the expansion read the share. In the second it was already
        // loaded, so this line only confirms that nothing was lost.
        EXPECT_TRUE(tree.TV().Nodes().exists(QStringLiteral("\\\\SRV\\docs\\letters")));
    }
    // A path no loaded node has changes nothing.
    tree.SetNodeVisible(QStringLiteral("\\\\SRV\\docs\\letters\\2024"));
    // The letters folder is loaded but was never expanded, so its subfolder has no node and the
    // selection stays on the share.
    EXPECT_EQ(tree.GetSelectedPath(), QStringLiteral("\\\\SRV\\docs"));
    // Path accepts a network folder that opens, and shows its node.
    tree.Path(QStringLiteral("\\\\SRV\\docs\\letters"));
    EXPECT_EQ(tree.Path(), QStringLiteral("\\\\SRV\\docs\\letters"));
    EXPECT_EQ(tree.GetSelectedPath(), QStringLiteral("\\\\SRV\\docs\\letters"));
    // A path that does not open is dropped without an error, and Path keeps its former value.
    tree.Path(QStringLiteral("\\\\SRV\\nowhere"));
    EXPECT_EQ(tree.Path(), QStringLiteral("\\\\SRV\\docs\\letters"));

    tree.Clear();
    EXPECT_FALSE(tree.ItemSelected());
    // With nothing selected SelectedItem gives a null pointer, so callers have to check
    // ItemSelected or the pointer before using it.
    EXPECT_EQ(tree.SelectedItem(), nullptr);
    EXPECT_EQ(tree.GetSelectedPath(), QString());
}

TEST_F(NetworkTreeTest, AFailedLevelIsReadAgainAtTheNextEnumerate)
{
    network().scriptFailure(QString());
    NetworkTree tree;
    tree.Enumerate();
    // The root node appears even though its read failed, but without children or a placeholder.
    EXPECT_EQ(node(tree, QStringLiteral("Network")).Children(), 0);
    // The second argument takes the scripted failure back, so the next Enumerate on the same tree
    // can succeed.
    network().scriptFailure(QString(), false);
    tree.Enumerate();
    EXPECT_EQ(childKeys(node(tree, QStringLiteral("Network"))), (QStringList { "SMB Network" }));
}

TEST_F(NetworkTreeTest, FolderLocationGivesTheSpecialFolderOfAShellFolderNumber)
{
    auto& volumes = TestKit::installed<VolumesDouble>();
    volumes.scriptSpecialFolder(5, QStringLiteral("/home/me/Documents"));
    volumes.scriptSpecialFolder(16, QStringLiteral("/home/me/Desktop"));
    NetworkTree tree;
    // Number 18 is deliberately left unscripted here: a number without a folder gives an empty
    // string, not an error.
    const std::pair<int32_t, QString> cases[]
        = { { 5, "/home/me/Documents" }, { 16, "/home/me/Desktop" }, { 18, QString() } };
    for (auto [folder, path] : cases)
        EXPECT_EQ(tree.FolderLocation(folder), path) << folder;
}

// The tree's window handle is set only in the designer: while the form runs the write raises
// 382 and notifies nothing.
TEST_F(NetworkTreeTest, HwndIsTheTreesWindowAndCannotBeSetWhileTheFormRuns)
{
    NetworkTree tree;
    EXPECT_NE(tree.hwnd(), 0);
    EXPECT_EQ(tree.hwnd(), int32_t(tree.TV().hWnd()));
    // The spy is connected before the refused write, so a notification sent ahead of the error
    // would be counted too.
    QSignalSpy changed(&tree, &NetworkTree::PropertyChanged);
    EXPECT_RAISES(ErrorNumber::ReadOnlyAtRunTime, tree.hwnd(5));
    EXPECT_EQ(changed.count(), 0);

    // With UserMode off the tree behaves as in the designer. The write then passes and notifies
    // once, but the 5 is not kept: hwnd still gives the window's own handle.
    tree.Ambient().UserMode(false);
    EXPECT_FALSE(KestTest::raisedError([&] { tree.hwnd(5); }));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(tree.hwnd(), int32_t(tree.TV().hWnd()));
}

} // namespace
