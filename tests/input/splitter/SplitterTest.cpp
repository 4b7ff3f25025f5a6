// SPDX-License-Identifier: MIT
// Splitter: the bar's place and the panels' places for the listed lengths, a missing panel, a
// list view pushed past its border, the ignored values, the ratio kept across a resize,
// dragging with and without the panels following, Esc during a drag, the cursor and the
// persisted keys.
#include "input/splitter/Splitter.h"

#include "foundation/host/children/PictureBox.h"
#include "foundation/host/contract/ControlSurface.h"
#include "foundation/host/contract/ExtenderObject.h"
#include "foundation/host/persistence/PropertyBag.h"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace KestControls;

// A panel of the host's list-view type.
class ListView : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

namespace {

// Checks how a splitter divides its rectangle between a bar and two panels that are its siblings
// under one host widget. Setup gives each test a new host, two panels with object names and a 300
// x 200 splitter that finds them by those names. The tests then change a property or the size, or
// send mouse and key events to the bar and the host, and read back the resulting rectangles. The
// last test passes the settings through a property bag into a second splitter on the same host.
class SplitterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The host owns the panels and the splitter as their Qt parent, so the raw pointers to
        // them last only as long as it does.
        host = std::make_unique<QWidget>();
        host->resize(500, 500);
        top = new QWidget(host.get());
        top->setObjectName(QStringLiteral("picTop"));
        bottom = new QWidget(host.get());
        bottom->setObjectName(QStringLiteral("picBottom"));
        split = new Splitter(host.get());
        // At the host's origin the panels' rectangles, in host coordinates, can be compared
        // directly with the bar's, in splitter coordinates.
        split->setGeometry(0, 0, 300, 200);
        QObject::connect(split, &Splitter::Resize, [this] { ++resizes; });
        // The case differs from the object name "picTop" on purpose: the lookup has to ignore it.
        split->Panel1(QStringLiteral("PICTOP"));
        split->Panel2(QStringLiteral("picBottom"));
        host->show();
    }

    int barTop() const { return split->picSplitter().y(); }
    // Both positions are measured from the bar's top as it stands at the press, so the bar is
    // asked to move by toY - fromY. With release false the drag is left in progress.
    void drag(int fromY, int toY, bool release = true)
    {
        PictureBox& bar = split->picSplitter();
        QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(10, fromY));
        // A move has no button of its own; the left button counts as held only through the buttons
        // state.
        QMouseEvent move(QEvent::MouseMove, QPointF(10, toY), bar.mapToGlobal(QPointF(10, toY)), Qt::NoButton,
            Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&bar, &move);
        if (release)
            QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(10, toY - (barTop() - bar.y())));
    }

    std::unique_ptr<QWidget> host;
    QWidget* top = nullptr;
    QWidget* bottom = nullptr;
    Splitter* split = nullptr;
    int resizes = 0;
};

TEST_F(SplitterTest, TheBarAndPanelsStandWhereTheLengthPutsThem)
{
    struct Case {
        int height;
        int bar;
        QRect first, second;
    } const cases[] = {
        { 200, 98, QRect(0, 0, 300, 98), QRect(0, 103, 300, 97) },
        // No room for both least lengths: the bar at MinSize1, the second panel keeps MinSize2.
        { 30, 17, QRect(0, 0, 300, 17), QRect(0, 22, 300, 17) },
    };
    for (const Case& c : cases) {
        split->resize(300, c.height);
        EXPECT_EQ(split->picSplitter().geometry(), QRect(0, c.bar, 300, 5)) << c.height;
        EXPECT_EQ(top->geometry(), c.first) << c.height;
        EXPECT_EQ(bottom->geometry(), c.second) << c.height;
    }
    EXPECT_EQ(split->picSplitter().cursor().shape(), Qt::SizeVerCursor);

    // The ratio survives a resize.
    split->SplitterRatio(0.25f);
    // At height 30 the ratio 0.25 was overruled by MinSize1. The bar reaches 98 here only because
    // that limit did not overwrite the stored ratio.
    split->resize(300, 400);
    EXPECT_EQ(barTop(), 98); // 400 x 0.25 - 2
    // The rest of the control lets the panels show and take the mouse.
    EXPECT_EQ(split->mask(), QRegion(split->picSplitter().geometry()));
}

TEST_F(SplitterTest, AMissingPanelLeavesItsSideAloneAndResizeIsStillRaised)
{
    for (const QString& name : { QStringLiteral("nothing"), QString() }) {
        // A rectangle no layout would give, so any placement of the panel shows.
        bottom->setGeometry(1, 2, 3, 4);
        resizes = 0;
        split->Panel2(name);
        EXPECT_EQ(resizes, 1);
        EXPECT_EQ(bottom->geometry(), QRect(1, 2, 3, 4));
        EXPECT_EQ(top->geometry(), QRect(0, 0, 300, 98));
    }
}

TEST_F(SplitterTest, AListViewPanelIsPushedPastItsBorder)
{
    auto* list = new ListView(host.get());
    list->setObjectName(QStringLiteral("lvFiles"));
    split->Orientation(SplitterOrientationConstants::vbVertical);
    split->setGeometry(0, 0, 245, 300);
    split->Panel1(QStringLiteral("lvFiles"));
    // Half of 245 less 2 gives 120 in whole pixels; the second panel starts at 120 + 5 = 125 and
    // keeps the remaining 120.
    EXPECT_EQ(split->picSplitter().geometry(), QRect(120, 0, 5, 300));
    // The plain place would be (0, 0, 120, 300); one pixel more on each side makes it 122 x 302
    // from (-1, -1).
    EXPECT_EQ(list->geometry(), QRect(-1, -1, 122, 302));
    EXPECT_EQ(bottom->geometry(), QRect(125, 0, 120, 300));
    EXPECT_EQ(split->picSplitter().cursor().shape(), Qt::SizeHorCursor);
}

TEST_F(SplitterTest, InvalidValuesAreIgnored)
{
    int changes = 0;
    // Connected after setup, so only the refused assignments below could be counted.
    QObject::connect(split, &Splitter::PropertyChanged, [&] { ++changes; });
    split->SplitterRatio(1.5f);
    split->SplitterRatio(-0.1f);
    split->SplitterSize(0);
    split->MinSize1(-1);
    split->MinSize2(-5);
    split->MinSizeAux(-1);
    EXPECT_EQ(changes, 0);
    EXPECT_FLOAT_EQ(split->SplitterRatio(), 0.5f);
    EXPECT_EQ(split->SplitterSize(), 5);
    EXPECT_EQ(split->MinSize1(), 17);
    // 17 + 5 + 17: the sum also shows that MinSize2 kept its value.
    EXPECT_EQ(split->MinTotalSize(), 39);
    EXPECT_EQ(barTop(), 98);
}

TEST_F(SplitterTest, DraggingMovesTheBarWithinTheLeastSizes)
{
    drag(2, 2 + 40); // the bar from 98 to 138
    EXPECT_EQ(barTop(), 138);
    // The ratio refers to the middle of the bar: its top at 138 plus 2, half of 5 in whole pixels.
    EXPECT_FLOAT_EQ(split->SplitterRatio(), 140.0f / 200);
    EXPECT_EQ(top->height(), 138);
    EXPECT_FALSE(split->Dragging());

    drag(2, 2 + 500); // far past the end: the second panel keeps 17
    EXPECT_EQ(barTop(), 200 - 17 - 5);
    drag(2, 2 - 500);
    EXPECT_EQ(barTop(), 17);
}

TEST_F(SplitterTest, WithoutShowWhileDraggingThePanelsWaitForTheRelease)
{
    split->ShowWhileDragging(false);
    drag(2, 42, false);
    EXPECT_TRUE(split->Dragging());
    EXPECT_EQ(barTop(), 138);
    EXPECT_EQ(top->height(), 98);
    // The bar has moved under the pointer, so y = 2 is again the point where it was grabbed and
    // the release adds no movement.
    QTest::mouseRelease(&split->picSplitter(), Qt::LeftButton, {}, QPoint(10, 2));
    EXPECT_EQ(top->height(), 138);
    EXPECT_EQ(bottom->y(), 143);
}

TEST_F(SplitterTest, EscapeDuringADragRestoresTheRatio)
{
    drag(2, 42, false);
    EXPECT_EQ(top->height(), 138);
    // Esc reaches the drag wherever the keyboard is.
    QTest::keyClick(host.get(), Qt::Key_Escape);
    EXPECT_FALSE(split->Dragging());
    EXPECT_FLOAT_EQ(split->SplitterRatio(), 0.5f);
    EXPECT_EQ(barTop(), 98);
    EXPECT_EQ(top->height(), 98);
    // The rest of the drag is ignored.
    QMouseEvent move(
        QEvent::MouseMove, QPointF(10, 60), QPointF(10, 60), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    // The left button is still reported as held, yet the move must not take up the cancelled drag
    // again.
    QCoreApplication::sendEvent(&split->picSplitter(), &move);
    EXPECT_EQ(barTop(), 98);
    QTest::mouseRelease(&split->picSplitter(), Qt::LeftButton, {}, QPoint(10, 2));
    EXPECT_EQ(top->height(), 98);
}

TEST_F(SplitterTest, ReadingLaysOutOnceTheRatioIsKnown)
{
    split->Orientation(SplitterOrientationConstants::vbVertical);
    split->SplitterRatio(0.25f);
    split->SplitterSize(7);
    split->MinSize1(20);
    split->ShowWhileDragging(false);
    PropertyBag bag;
    split->writeProperties(bag);

    // Shares the host with the first splitter, so the panel names read from the bag find the same
    // widgets.
    auto* loaded = new Splitter(host.get(), Creation::Deferred);
    loaded->setGeometry(0, 0, 300, 200);
    int arranged = 0;
    // Connected before the read, so every layout raised during it is checked for layout being
    // enabled.
    QObject::connect(loaded, &Splitter::Resize, [&] {
        ++arranged;
        EXPECT_TRUE(loaded->LayoutEnabled());
    });
    loaded->readProperties(bag);
    EXPECT_GT(arranged, 0);
    EXPECT_EQ(loaded->Orientation(), SplitterOrientationConstants::vbVertical);
    EXPECT_FLOAT_EQ(loaded->SplitterRatio(), 0.25f);
    EXPECT_EQ(loaded->SplitterSize(), 7);
    // 20 + 7 + 17, with MinSize2 left at its default.
    EXPECT_EQ(loaded->MinTotalSize(), 44);
    EXPECT_FALSE(loaded->ShowWhileDragging());
    // The name comes back as it was assigned, not as the panel's object name spells it.
    EXPECT_EQ(loaded->Panel1(), QStringLiteral("PICTOP"));
    EXPECT_EQ(loaded->picSplitter().geometry(), QRect(72, 0, 7, 200)); // 300 x 0.25 - 3
    // At run time the bar has no border.
    EXPECT_EQ(loaded->picSplitter().BorderStyle(), 0);
}

} // namespace

#include "SplitterTest.moc"
