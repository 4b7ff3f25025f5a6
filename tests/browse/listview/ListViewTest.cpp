// SPDX-License-Identifier: MIT
#include "browse/listview/ListView.h"

#include "foundation/core/KestError.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace KestControls;

namespace {

// Drives a ListView both through its own calls and through the Qt model behind its item view, and
// checks that the two agree. Each test gets a new fixture, so it starts with two columns and no
// items; add() fills the list and texts() reads it back in its current order. Tests that edit
// labels or click first show the view and run the event loop, because the editor and the mouse
// events go through real widgets.
class ListViewTest : public ::testing::Test {
protected:
    ListViewTest()
    {
        view.resize(300, 200);
        view.ColumnHeaders().Add({}, QStringLiteral("name"), QStringLiteral("Name"), 1500.0f);
        // This column has no key, so it is reached by position: its cells are SubItems(1) in the
        // list and column 1 in the model.
        view.ColumnHeaders().Add({}, {}, QStringLiteral("Size"), 1200.0f, ColumnHeader::lvwColumnRight);
    }
    // Returns the list's own item, which tests keep using after further adds and sorts. With no
    // size given the sub-item is left unset, which the sorting test relies on.
    ListItem& add(const QString& text, const QString& size = {})
    {
        ListItem& item = view.ListItems().Add({}, {}, text);
        if (!size.isEmpty())
            item.SubItems(1, size);
        return item;
    }
    QStringList texts()
    {
        // Positions run from 1 to Count(), so the result shows the order after any sort, not the
        // order of adding.
        QStringList out;
        for (int32_t i = 1; i <= view.ListItems().Count(); ++i)
            out.append(view.ListItems()(i).Text());
        return out;
    }
    QAbstractItemModel& model() { return *view.itemView()->model(); }

    ListView view;
};

TEST_F(ListViewTest, ItemsAndColumnsReachTheModel)
{
    ListItem& a = add(QStringLiteral("alpha"), QStringLiteral("10"));
    a.Tag(QStringLiteral("tag"));
    a.Bold(true);
    view.View(ListView::lvwReport);
    EXPECT_EQ(model().rowCount(), 1);
    EXPECT_EQ(model().columnCount(), 2);
    // The model counts rows and columns from 0 while the list counts items from 1: cell (0, 1) is
    // SubItems(1) of item 1.
    EXPECT_EQ(model().data(model().index(0, 1)).toString(), QStringLiteral("10"));
    EXPECT_TRUE(model().data(model().index(0, 0), Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(model().headerData(1, Qt::Horizontal).toString(), QStringLiteral("Size"));
    a.Ghosted(true);
    const QColor dimmed = model().data(model().index(0, 0), Qt::ForegroundRole).value<QColor>();
    EXPECT_TRUE(dimmed.isValid());
    // The exact shade is left open; it only has to differ from the ordinary text colour.
    EXPECT_NE(dimmed, view.itemView()->palette().color(QPalette::Text));
    // With two columns the last sub-item is 1; reading past it gives an empty string, not an
    // error.
    EXPECT_EQ(a.SubItems(3), QString());
    EXPECT_EQ(a.Index(), 1);
    EXPECT_EQ(view.ColumnHeaders().Item(QStringLiteral("name")).Index(), 1);

    // Collection errors as the platform's list raises them.
    const auto number = [](auto&& call) {
        // A call that raises nothing gives 0, which matches none of the expected numbers, so a
        // missing error fails the test.
        try {
            call();
        } catch (const KestError& e) {
            return e.Number();
        }
        return 0;
    };
    view.ListItems().Add({}, QStringLiteral("k"), QStringLiteral("keyed"));
    EXPECT_EQ(number([&] { view.ListItems().Add({}, QStringLiteral("k"), QStringLiteral("again")); }), 35602);
    // The list holds two items here, so 9 is out of range; an unknown key has a different number.
    EXPECT_EQ(number([&] { view.ListItems().Item(9); }), 35600);
    EXPECT_EQ(number([&] { view.ListItems().Item(QStringLiteral("none")); }), 35601);
    EXPECT_EQ(number([&] { view.View(7); }), 380);
    EXPECT_EQ(view.ListItems().Item(QStringLiteral("k")).Index(), 2);
    // Removing the first item moves the keyed one from 2 to 1, and its key must still find it.
    view.ListItems().Remove(1);
    EXPECT_EQ(view.ListItems().Item(QStringLiteral("k")).Index(), 1);
}

TEST_F(ListViewTest, SortedListKeepsTheKeyColumnInOrder)
{
    add(QStringLiteral("b"), QStringLiteral("2"));
    add(QStringLiteral("C"), QStringLiteral("10"));
    add(QStringLiteral("a"), QStringLiteral("3"));
    view.Sorted(true);
    EXPECT_EQ(texts(), (QStringList { "a", "b", "C" })); // without regard to case
    add(QStringLiteral("B2"));
    EXPECT_EQ(texts(), (QStringList { "a", "b", "B2", "C" })); // put in its place
    view.SortOrder(ListView::lvwDescending);
    EXPECT_EQ(texts(), (QStringList { "C", "B2", "b", "a" }));
    view.SortOrder(ListView::lvwAscending);
    view.SortKey(1); // by text: "10" before "2"
    // "B2" has no size and its empty text comes first, then "10" (C), "2" (b) and "3" (a).
    EXPECT_EQ(texts(), (QStringList { "B2", "C", "b", "a" }));
    // Sorting is turned off and on again so that the list is sorted afresh with the new kind.
    view.Sorted(false);
    view.setSortKind(1, ListView::SortKind::LeadingNumber);
    view.Sorted(true);
    // Compared as numbers, 2 (b) and 3 (a) now come before 10 (C); the empty size still leads.
    EXPECT_EQ(texts(), (QStringList { "B2", "b", "a", "C" }));
    for (int32_t i = 1; i <= view.ListItems().Count(); ++i)
        EXPECT_EQ(view.ListItems()(i).Index(), i);
}

TEST_F(ListViewTest, BatchedAddsSortOnceAndKeepSelectionAcrossSorts)
{
    view.Sorted(true);
    view.beginUpdate();
    // Added from 9 down to 0, the reverse of the wanted order, so "0" is in front only if the list
    // is sorted by the end of the batch.
    for (int i = 9; i >= 0; --i)
        add(QString::number(i));
    view.endUpdate();
    EXPECT_EQ(texts().front(), QStringLiteral("0"));
    view.ListItems()(3).Selected(true);
    ListItem* selected = view.SelectedItem();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->Text(), QStringLiteral("2"));
    view.SortOrder(ListView::lvwDescending);
    // The same pointer must come back: a sort moves items and does not replace them. Ascending,
    // "2" was third of ten; descending, seven items precede it, so its index is 8.
    ASSERT_EQ(view.SelectedItem(), selected);
    EXPECT_EQ(selected->Index(), 8);
    EXPECT_TRUE(selected->Selected());
}

TEST_F(ListViewTest, SelectionIsSingleUnlessMultiSelect)
{
    ListItem& a = add(QStringLiteral("a"));
    ListItem& b = add(QStringLiteral("b"));
    a.Selected(true);
    b.Selected(true);
    EXPECT_FALSE(a.Selected());
    EXPECT_TRUE(b.Selected());
    view.MultiSelect(true);
    a.Selected(true);
    EXPECT_TRUE(a.Selected());
    EXPECT_TRUE(b.Selected());
    // Once b is deselected, SelectedItem() must name the item that is still selected.
    b.Selected(false);
    EXPECT_EQ(view.SelectedItem(), &a);
}

TEST_F(ListViewTest, LabelEditAndCheckBoxesRaiseTheirEvents)
{
    ListItem& a = add(QStringLiteral("old"));
    view.Checkboxes(true);
    view.View(ListView::lvwReport);
    view.show();
    QApplication::processEvents();

    QList<ListItem*> checked;
    QObject::connect(&view, &ListView::ItemCheck, [&](ListItem* item) { checked.append(item); });
    // The check state is set through the model, and both the item and the ItemCheck event must
    // follow.
    ASSERT_TRUE(model().setData(model().index(0, 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_TRUE(a.Checked());
    EXPECT_EQ(checked, QList<ListItem*> { &a });

    // Captured by reference, so changing it between edits decides whether the next one is
    // cancelled.
    int16_t cancelBefore = 0;
    int before = 0;
    QString proposed;
    QObject::connect(&view, &ListView::BeforeLabelEdit, [&](int16_t& cancel) {
        ++before;
        cancel = cancelBefore;
    });
    QObject::connect(&view, &ListView::AfterLabelEdit, [&](int16_t& cancel, QString& text) {
        proposed = text;
        if (text == QLatin1String("refused"))
            cancel = 1;
        else
            text = text.toUpper();
    });
    const auto edit = [&](const QString& text) {
        // StartLabelEdit() takes no item, so the one to edit is selected first.
        a.Selected(true);
        view.StartLabelEdit();
        auto* editor = view.itemView()->findChild<QLineEdit*>();
        // A cancelled BeforeLabelEdit leaves no editor to type into.
        if (!editor)
            return;
        editor->setText(text);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents(); // the delegate commits from the event loop
        // processEvents() does not carry out deferred deletions; without this, the next
        // findChild() could return the old editor.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    edit(QStringLiteral("new"));
    EXPECT_EQ(before, 1);
    EXPECT_EQ(proposed, QStringLiteral("new"));
    EXPECT_EQ(a.Text(), QStringLiteral("NEW")); // the handler's text is taken
    edit(QStringLiteral("refused"));
    EXPECT_EQ(a.Text(), QStringLiteral("NEW"));
    cancelBefore = 1;
    edit(QStringLiteral("never"));
    EXPECT_EQ(before, 3);
    // The cancelled third edit raised BeforeLabelEdit but never reached AfterLabelEdit, so the
    // text of the second remains.
    EXPECT_EQ(proposed, QStringLiteral("refused"));
    EXPECT_EQ(a.Text(), QStringLiteral("NEW"));
}

// Both arrangements of the list (report and icons) can edit a label; ending an edit in one
// concerns that one only, so Qt has nothing to warn about.
QStringList g_warnings;
TEST_F(ListViewTest, EndingALabelEditConcernsOnlyTheViewThatEdits)
{
    ListItem& a = add(QStringLiteral("old"));
    // Qt takes a plain function pointer here, so the lambda can capture nothing and collects into
    // g_warnings. The handler serves the whole process, hence the previous one is put back
    // afterwards.
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { g_warnings.append(message); });
    for (int32_t arrangement : { ListView::lvwReport, ListView::lvwIcon }) {
        view.View(arrangement);
        view.show();
        QApplication::processEvents();
        // Escape abandons the edit and Return commits it; with two arrangements that makes four
        // edits.
        for (const Qt::Key key : { Qt::Key_Escape, Qt::Key_Return }) {
            a.Selected(true);
            view.StartLabelEdit();
            auto* editor = view.itemView()->findChild<QLineEdit*>();
            ASSERT_NE(editor, nullptr);
            editor->setText(QStringLiteral("renamed"));
            QTest::keyClick(editor, key);
            QApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    qInstallMessageHandler(previous);
    EXPECT_EQ(a.Text(), QStringLiteral("renamed"));
    EXPECT_TRUE(g_warnings.isEmpty()) << g_warnings.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ListViewTest, ClickOnAnItemRaisesItemClickThenClick)
{
    add(QStringLiteral("a"));
    view.View(ListView::lvwReport);
    view.show();
    QApplication::processEvents();
    QStringList events;
    QObject::connect(&view, &ListView::MouseDown, [&](int16_t button, int16_t, float, float) {
        events.append(QStringLiteral("MouseDown %1").arg(button));
    });
    QObject::connect(&view, &ListView::MouseUp,
        [&](int16_t, int16_t, float, float) { events.append(QStringLiteral("MouseUp")); });
    QObject::connect(&view, &ListView::ItemClick,
        [&](ListItem* item) { events.append(QStringLiteral("ItemClick ") + item->Text()); });
    QObject::connect(&view, &ListView::Click, [&] { events.append(QStringLiteral("Click")); });
    QAbstractItemView* items = view.itemView();
    // visualRect() is in viewport coordinates, so the click is sent to the viewport and not to the
    // view itself.
    const QRect cell = items->visualRect(model().index(0, 0));
    QTest::mouseClick(items->viewport(), Qt::LeftButton, {}, cell.center());
    // Button 1 is the left one. Both item and list clicks follow the release, the item's first.
    EXPECT_EQ(events, (QStringList { "MouseDown 1", "MouseUp", "ItemClick a", "Click" }));
    EXPECT_TRUE(view.ListItems()(1).Selected());
}

} // namespace
