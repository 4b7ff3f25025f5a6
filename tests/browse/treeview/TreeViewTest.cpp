// SPDX-License-Identifier: MIT
// The tree view: Nodes (relationships, keys, 1-based index in order of adding, removal with the
// subtree), node members (FullPath, Parent moving a subtree, Expanded raising Expand, Sorted),
// NodeCheck only for check boxes, HitTest and the hit flags, and line scrolling.
#include "browse/treeview/TreeView.h"

#include "foundation/core/KestError.h"

#include <QScrollBar>
#include <gtest/gtest.h>

using namespace KestControls;

namespace {

// Drives a real TreeView through its Nodes collection, each test building its own view and keeping
// the references that Add returns, so that nodes can be compared by address. The order on the
// screen and the index of a node are two different things here: texts reads the first from the
// tree widget, while nodes(i) and Index give the second. Refused calls go through errorOf, which
// turns the thrown KestError into its number. Signals are collected in local vectors, so a test
// can check both which node was reported and how often.
QStringList texts(const TreeView& view, const Node* parent)
{
    QStringList result;
    // A null parent stands for the top level of the view.
    const int count = parent ? parent->childCount() : view.topLevelItemCount();
    for (int i = 0; i < count; ++i)
        result << (parent ? static_cast<Node*>(parent->child(i)) : static_cast<Node*>(view.topLevelItem(i)))
                      ->Text();
    return result;
}

// Returns the number of the KestError that the body throws, or 0 when it returns normally. Other
// exceptions are not caught here and reach the test.
int32_t errorOf(const std::function<void()>& body)
{
    try {
        body();
    } catch (const KestError& error) {
        return error.Number();
    }
    return 0;
}

TEST(TreeView, NodesAddByRelationshipAndKeepTheirIndexInOrderOfAdding)
{
    TreeView view;
    Nodes& nodes = view.Nodes();
    Node& b = nodes.Add(nullptr, Nodes::tvwLast, "b", "B");
    Node& a = nodes.Add(&b, Nodes::tvwPrevious, "a", "A");
    Node& c = nodes.Add(&b, Nodes::tvwNext, "c", "C");
    // Added fourth but shown first: A goes before B, C after it, and First to the front of B's
    // level, which gives First, A, B, C. The indexes stay B 1, A 2, C 3, First 4, Kid 5.
    Node& first = nodes.Add(&b, Nodes::tvwFirst, "", "First");
    Node& kid = nodes.Add(&b, Nodes::tvwChild, "kid", "Kid");
    EXPECT_EQ(texts(view, nullptr), (QStringList { "First", "A", "B", "C" }));
    EXPECT_EQ(texts(view, &b), QStringList { "Kid" });
    EXPECT_EQ(nodes.Count(), 5);
    EXPECT_EQ(&nodes(1), &b);
    EXPECT_EQ(&nodes(2), &a);
    EXPECT_EQ(&nodes("c"), &c);
    EXPECT_EQ(first.Index(), 4);
    EXPECT_EQ(kid.Parent(), &b);
    EXPECT_EQ(b.Child(), &kid);
    EXPECT_EQ(b.Children(), 1);

    EXPECT_EQ(errorOf([&] { nodes.Add(nullptr, Nodes::tvwLast, "a", "again"); }), Nodes::KeyNotUnique);
    // With five nodes the valid indexes are 1 to 5, so 6 and 0 are the nearest values outside on
    // either side.
    EXPECT_EQ(errorOf([&] { nodes.Item(6); }), Nodes::IndexOutOfBounds);
    EXPECT_EQ(errorOf([&] { nodes.Item(0); }), Nodes::IndexOutOfBounds);
    EXPECT_EQ(errorOf([&] { nodes.Item("zz"); }), Nodes::ElementNotFound);
    EXPECT_EQ(errorOf([&] { nodes.Add(nullptr, 9); }), Nodes::InvalidRelationship);

    // Removing B takes Kid with it; the later nodes move up.
    nodes.Remove("b");
    // Five nodes less B and Kid leave three, which also shows that the refused Add calls above
    // left no node behind.
    EXPECT_EQ(nodes.Count(), 3);
    EXPECT_FALSE(nodes.exists("kid"));
    EXPECT_EQ(&nodes(1), &a);
    EXPECT_EQ(c.Index(), 2);
    EXPECT_EQ(first.Index(), 3);
    nodes.Clear();
    EXPECT_EQ(nodes.Count(), 0);
    EXPECT_EQ(view.topLevelItemCount(), 0);
}

TEST(TreeView, ParentMovesTheSubtreeAndARemovalAfterwardsForgetsAllOfIt)
{
    TreeView view;
    Nodes& nodes = view.Nodes();
    Node& root = nodes.Add(nullptr, Nodes::tvwLast, "root", "Root");
    Node& x = nodes.Add(&root, Nodes::tvwChild, "x", "X");
    Node& y = nodes.Add(&root, Nodes::tvwChild, "y", "Y");
    nodes.Add(&x, Nodes::tvwChild, "x1", "X1");
    // Turns Root > (X > X1, Y) into Root > Y > X > X1. X1 is not named in the call and has to come
    // along with X.
    x.Parent(&y);
    EXPECT_EQ(x.Parent(), &y);
    EXPECT_EQ(texts(view, &y), QStringList { "X" });
    EXPECT_EQ(x.FullPath(), QStringLiteral("Root\\Y\\X"));
    view.PathSeparator("/");
    // The path is built with the separator in force when it is asked for, so nodes added before
    // the change show the new one too.
    EXPECT_EQ(nodes("x1").FullPath(), QStringLiteral("Root/Y/X/X1"));
    EXPECT_EQ(errorOf([&] { y.Parent(&nodes("x1")); }), 35605); // below itself
    // Y was added after X, yet removing Y removes X and X1 too.
    nodes.Remove(&y);
    // Y has index 3, X 2 and X1 4, so the removed subtree is not a run of indexes starting at Y;
    // only Root remains.
    EXPECT_EQ(nodes.Count(), 1);
    EXPECT_FALSE(nodes.exists("x1"));
}

TEST(TreeView, ExpandedRaisesExpandAlsoFromCodeAndSortedKeepsChildrenInOrder)
{
    TreeView view;
    Nodes& nodes = view.Nodes();
    Node& root = nodes.Add(nullptr, Nodes::tvwLast, "", "Root");
    for (const char* text : { "pear", "Apple", "fig" })
        nodes.Add(&root, Nodes::tvwChild, "", text);
    std::vector<Node*> expanded;
    QObject::connect(&view, &TreeView::Expand, [&](Node* node) { expanded.push_back(node); });
    root.Expanded(true);
    EXPECT_EQ(expanded, std::vector<Node*> { &root });
    EXPECT_TRUE(root.Expanded());

    // Sorting applies at once to the children already there, which were added as pear, Apple, fig.
    root.Sorted(true);
    EXPECT_EQ(texts(view, &root), (QStringList { "Apple", "fig", "pear" }));
    // Under a sorted parent a new child goes to its place, here between Apple and fig, not to the
    // end.
    nodes.Add(&root, Nodes::tvwChild, "", "banana");
    EXPECT_EQ(texts(view, &root), (QStringList { "Apple", "banana", "fig", "pear" }));
}

// NodeCheck is a check box's change: a node's text, images or colours changing is none.
TEST(TreeView, NodeCheckIsRaisedOnlyWhenACheckBoxChanges)
{
    TreeView view;
    view.Checkboxes(true);
    Nodes& nodes = view.Nodes();
    Node& root = nodes.Add(nullptr, Nodes::tvwLast, "", "Root");
    Node& leaf = nodes.Add(&root, Nodes::tvwChild, "", "leaf");
    std::vector<Node*> checked;
    QObject::connect(&view, &TreeView::NodeCheck, [&](Node* node) { checked.push_back(node); });
    // Qt reports changes of an item's text, icon and colours through the same itemChanged signal
    // as a change of its check state, so the view has to tell them apart before it raises
    // NodeCheck.
    leaf.Text(QStringLiteral("renamed"));
    leaf.Image(QStringLiteral("cl"));
    leaf.ExpandedImage(QStringLiteral("op"));
    leaf.SelectedImage(QStringLiteral("cl"));
    leaf.BackColor(0xFF0000);
    leaf.ForeColor(0xFFFFFF);
    root.Expanded(true);
    EXPECT_TRUE(checked.empty());
    leaf.setCheckState(0, Qt::Checked);
    EXPECT_EQ(checked, std::vector<Node*> { &leaf });
    leaf.Text(QStringLiteral("again"));
    leaf.setCheckState(0, Qt::Unchecked);
    // Two entries for two changes of the box; the renaming between them adds none.
    EXPECT_EQ(checked, (std::vector<Node*> { &leaf, &leaf }));
}

TEST(TreeView, HitTestTellsIconLabelIndentAndNowhere)
{
    TreeView view;
    view.resize(200, 150);
    view.show();
    Nodes& nodes = view.Nodes();
    Node& root = nodes.Add(nullptr, Nodes::tvwLast, "", "Root");
    Node& leaf = nodes.Add(&root, Nodes::tvwChild, "", "A leaf");
    root.Expanded(true);
    // Lays the items out now instead of when the event loop next runs; the rectangles read below
    // depend on it.
    view.doItemsLayout();
    const QRect label = view.itemRect(&leaf, true);
    ASSERT_TRUE(label.isValid());
    EXPECT_EQ(view.hitTest(label.center()).node, &leaf);
    EXPECT_EQ(view.hitTest(label.center()).flags, TreeView::HtOnItemLabel);
    // HitTest takes twips, at 15 to the pixel, where hitTest takes pixels: a centre at x = 60 is
    // passed as 900.
    EXPECT_EQ(view.HitTest(label.center().x() * 15.0f, label.center().y() * 15.0f), &leaf);
    EXPECT_EQ(view.hitTest(QPoint(label.right() + 20, label.center().y())).flags, TreeView::HtOnItemRight);
    // The leaf is a child, so one pixel from the left edge lies in its indentation, before the
    // label.
    EXPECT_EQ(view.hitTest(QPoint(1, label.center().y())).flags, TreeView::HtOnItemIndent);
    // The two rows fill only the top of the viewport, so a point just above its bottom edge meets
    // no node.
    EXPECT_EQ(view.hitTest(QPoint(5, view.viewport()->height() - 2)).node, nullptr);
    EXPECT_EQ(view.hitTest(QPoint(5, -3)).flags, TreeView::HtAbove);
    EXPECT_EQ(view.HitTest(1, float(view.viewport()->height() - 2) * 15.0f), nullptr);
}

TEST(TreeView, LineScrollingMovesOneLineUntilTheEnd)
{
    TreeView view;
    view.resize(150, 100);
    view.show();
    Nodes& nodes = view.Nodes();
    // Thirty rows cannot fit into a view 100 pixels high, which makes the vertical scroll bar
    // appear.
    for (int i = 0; i < 30; ++i)
        nodes.Add(nullptr, Nodes::tvwLast, "", QStringLiteral("row %1").arg(i));
    view.doItemsLayout();
    const TreeView::ScrollInfo info = view.scrollInfo(Qt::Vertical);
    ASSERT_TRUE(info.shown);
    EXPECT_EQ(info.pos, 0);
    // lineScroll answers whether the view moved: false at the top going up and, below, false at
    // the maximum going down.
    EXPECT_FALSE(view.lineScroll(Qt::Vertical, -1));
    EXPECT_TRUE(view.lineScroll(Qt::Vertical, +1));
    // The scroll bar counts in rows, not pixels, so one line is a step of 1.
    EXPECT_EQ(view.verticalScrollBar()->value(), 1);
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    EXPECT_FALSE(view.lineScroll(Qt::Vertical, +1));
}

} // namespace
