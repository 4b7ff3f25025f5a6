// SPDX-License-Identifier: MIT
// BigHScroll and BigVScroll: the step buttons with Change, a held button repeating on virtual
// time, the fixed thickness and layout, the whole 32-bit range with steps at both ends, the keys
// through the focused slider, and a stored value read before its range.
#include "input/bigscroll/BigHScroll.h"
#include "input/bigscroll/BigVScroll.h"

#include "foundation/commoncontrols/Slider.h"
#include "foundation/host/children/CommandButton.h"
#include "foundation/host/contract/ControlSurface.h"
#include "foundation/host/contract/Scheduler.h"
#include "foundation/host/persistence/PropertyBag.h"
#include "testkit/VirtualTime.h"

#include <QApplication>
#include <QJsonArray>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

using namespace KestControls;

namespace {

// Drives a horizontal and an upright scroll bar with clicks, drags and keys, and checks the values
// and events that come out. The fixture puts a BigHScroll on a shown host and counts its Change
// events; tests of the upright bar make their own BigVScroll. Where the count matters it is set
// back to zero after the starting value is prepared, because setting Value can raise Change too.
// Repeats of a held button run on virtual time, which moves only through TestKit::advance.
constexpr int32_t kMinInt = std::numeric_limits<int32_t>::min();
constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();

class BigScrollTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host = std::make_unique<QWidget>();
        host->resize(600, 400);
        bar = new BigHScroll(host.get());
        bar->Surface().Width(3000);
        QObject::connect(bar, &BigScrollBar::Change, [this] { ++changes; });
        host->show();
    }
    void click(CommandButton& button) { QTest::mouseClick(button.pushButton(), Qt::LeftButton); }

    std::unique_ptr<QWidget> host;
    // Owned by the host as its child widget, so it must not be deleted here.
    BigHScroll* bar = nullptr;
    int changes = 0;
};

TEST_F(BigScrollTest, AStepButtonMovesSmallChangeAndRaisesChange)
{
    // Max and SmallChange keep their defaults here: one click moves by 1, and the last part relies
    // on 10 being the upper end.
    bar->Value(4);
    changes = 0;
    click(bar->cmdUp());
    EXPECT_EQ(bar->Value(), 5);
    EXPECT_EQ(changes, 2); // the slider's own change, then the button's
    click(bar->cmdDown());
    click(bar->cmdDown());
    EXPECT_EQ(bar->Value(), 3);
    bar->Value(10);
    changes = 0;
    click(bar->cmdUp()); // at Max the value stays; the button still reports
    EXPECT_EQ(bar->Value(), 10);
    EXPECT_EQ(changes, 1);
}

// Dragging the thumb reports Scroll on every move and one Change when it is let go.
TEST_F(BigScrollTest, DraggingTheThumbRaisesScrollThenOneChange)
{
    bar->Max(100);
    int scrolls = 0;
    QObject::connect(bar, &BigScrollBar::Scroll, [&] { ++scrolls; });
    QSlider* slider = bar->Slider().slider();
    // Where the thumb stands depends on the style and the slider's size. The option copies the
    // slider's state so that the style can give the handle's rectangle, and its centre is a point
    // sure to grab it.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = option.sliderValue = slider->value();
    const QPoint thumb = slider->style()
                             ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider)
                             .center();
    changes = 0;
    QTest::mousePress(slider, Qt::LeftButton, {}, thumb);
    for (int dx : { 20, 40, 60 }) {
        // Built by hand to state both button arguments: no button caused the move, but the left
        // one is held during it. Each dx is measured from the first press point, so the thumb goes
        // further each time and each move gives one Scroll.
        QMouseEvent move(QEvent::MouseMove, QPointF(thumb + QPoint(dx, 0)),
            slider->mapToGlobal(QPointF(thumb + QPoint(dx, 0))), Qt::NoButton, Qt::LeftButton,
            Qt::NoModifier);
        QApplication::sendEvent(slider, &move);
    }
    EXPECT_EQ(scrolls, 3);
    EXPECT_EQ(changes, 0);
    // The release is at the point of the last move, so it adds no fourth Scroll, only the one
    // Change.
    QTest::mouseRelease(slider, Qt::LeftButton, {}, thumb + QPoint(60, 0));
    EXPECT_GT(bar->Value(), 0);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(scrolls, 3);
}

// The press itself steps at once, 0 to 1. The first repeat comes exactly at RepeatDelay, not a
// millisecond earlier, and gives 2; three further RepeatIntervals give 5. After the release, a
// wait of ten delays would expose a repeat that was still running.
TEST_F(BigScrollTest, HoldingAStepButtonRepeatsOnTheHostsTimer)
{
    bar->Max(1000);
    QTest::mousePress(bar->cmdUp().pushButton(), Qt::LeftButton);
    EXPECT_EQ(bar->Value(), 1);
    TestKit::advance(BigScrollBar::RepeatDelay - 1);
    EXPECT_EQ(bar->Value(), 1);
    TestKit::advance(1);
    EXPECT_EQ(bar->Value(), 2);
    TestKit::advance(3 * BigScrollBar::RepeatInterval);
    EXPECT_EQ(bar->Value(), 5);
    QTest::mouseRelease(bar->cmdUp().pushButton(), Qt::LeftButton);
    TestKit::advance(10 * BigScrollBar::RepeatDelay);
    EXPECT_EQ(bar->Value(), 5);
}

// The height of 900 is refused and 240 kept. With a length of 3000, the up button starts at 3000 -
// 240 = 2760, and the slider runs from 150 for 3000 - 2 * 150 = 2700, so it reaches 90 under or
// over each button. It is also taller than the bar, 480 against 240.
TEST_F(BigScrollTest, KeepsItsThicknessAndLaysOutItsChildren)
{
    bar->Surface().Height(900);
    EXPECT_FLOAT_EQ(bar->Surface().Height(), 240);
    EXPECT_FLOAT_EQ(bar->cmdUp().Left(), 3000 - 240);
    EXPECT_FLOAT_EQ(bar->cmdDown().Left(), 0);
    EXPECT_FLOAT_EQ(bar->Slider().Left(), 150);
    EXPECT_FLOAT_EQ(bar->Slider().Width(), 2700);
    EXPECT_FLOAT_EQ(bar->Slider().Height(), 480);

    // A local child of the host: it is destroyed before the host and takes itself off the host's
    // list of children, so it is not deleted twice.
    BigVScroll upright(host.get());
    upright.Surface().Height(3000);
    upright.Surface().Width(900);
    EXPECT_FLOAT_EQ(upright.Surface().Width(), 240);
    EXPECT_FLOAT_EQ(upright.cmdUp().Top(), 3000 - 240);
    EXPECT_FLOAT_EQ(upright.Slider().Top(), 150);
    EXPECT_FLOAT_EQ(upright.Slider().Height(), 2700);
}

// As its step buttons say, the upright bar grows downwards: Min at the top, and the thumb and the
// keys go the same way as the buttons.
TEST_F(BigScrollTest, TheUprightBarHasItsMinimumAtTheTop)
{
    BigVScroll upright(host.get());
    upright.Surface().Height(3000);
    upright.show();
    QSlider* slider = upright.Slider().slider();
    upright.Value(0);
    // Two pixels below the top edge, halfway across. The slider counts as down only when the press
    // hits the thumb, so this shows where Min is drawn.
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, QPoint(slider->width() / 2, 2));
    EXPECT_TRUE(slider->isSliderDown()) << "the thumb stands at the top";
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, QPoint(slider->width() / 2, 2));
    EXPECT_EQ(upright.Value(), 0);

    upright.setFocus();
    QApplication::processEvents();
    // The values build on each other from 0: Down adds 1, PageDown adds the default large step of
    // 5 to make 6, Up goes back to 5 and PageUp to 0. Changing the order of the rows changes the
    // expected values.
    const struct {
        Qt::Key key;
        int32_t value;
    } keys[] = { { Qt::Key_Down, 1 }, { Qt::Key_PageDown, 6 }, { Qt::Key_Up, 5 }, { Qt::Key_PageUp, 0 } };
    for (const auto& k : keys) {
        QTest::keyClick(slider, k.key);
        EXPECT_EQ(upright.Value(), k.value) << k.key;
    }
}

// With a step of 2147483647 from -2147483648, the clicks up give -1, then 2147483646, and then
// stop at 2147483647. The third sum does not fit in 32 bits, so the step has to be limited without
// wrapping round to a negative value.
TEST_F(BigScrollTest, TheWhole32BitRangeStepsAtBothEndsWithoutOverflow)
{
    bar->Min(kMinInt);
    bar->Max(kMaxInt);
    bar->SmallChange(kMaxInt);
    bar->Value(kMinInt);
    click(bar->cmdDown());
    EXPECT_EQ(bar->Value(), kMinInt);
    click(bar->cmdUp());
    EXPECT_EQ(bar->Value(), -1);
    click(bar->cmdUp());
    EXPECT_EQ(bar->Value(), kMaxInt - 1);
    click(bar->cmdUp());
    EXPECT_EQ(bar->Value(), kMaxInt);
    click(bar->cmdUp());
    EXPECT_EQ(bar->Value(), kMaxInt);
    bar->SmallChange(1);
    bar->setFocus();
    QApplication::processEvents();
    // Focus given to the bar must arrive at the inner slider, or the keys would not reach it in
    // real use.
    ASSERT_TRUE(bar->Slider().slider()->hasFocus());
    QTest::keyClick(bar->Slider().slider(), Qt::Key_Right);
    EXPECT_EQ(bar->Value(), kMaxInt);
    QTest::keyClick(bar->Slider().slider(), Qt::Key_Home);
    EXPECT_EQ(bar->Value(), kMinInt);
    QTest::keyClick(bar->Slider().slider(), Qt::Key_Left);
    EXPECT_EQ(bar->Value(), kMinInt);
    QTest::keyClick(bar->Slider().slider(), Qt::Key_End);
    EXPECT_EQ(bar->Value(), kMaxInt);
    // A button that took the focus on a click would take the arrow keys away from the slider.
    EXPECT_EQ(bar->cmdUp().pushButton()->focusPolicy(), Qt::NoFocus);
}

TEST_F(BigScrollTest, AStoredValueReadBeforeItsRangeSurvives)
{
    // Value comes first in the bag, while the range is still the default one. Limiting it on
    // reading would lose -2000000000 before Min arrives to allow it.
    PropertyBag bag = PropertyBag::fromJson(
        QJsonArray { QJsonArray { "Value", -2000000000 }, QJsonArray { "LargeChange", 1000 },
            QJsonArray { "SmallChange", 10 }, QJsonArray { "Max", kMaxInt }, QJsonArray { "Min", kMinInt } });
    BigVScroll loaded(nullptr, Creation::Deferred);
    loaded.readProperties(bag);
    EXPECT_EQ(loaded.Value(), -2000000000);
    EXPECT_EQ(loaded.Min(), kMinInt);
    EXPECT_EQ(loaded.Max(), kMaxInt);
    PropertyBag written;
    loaded.writeProperties(written);
    // Each written entry is a pair of name and value. Joining the names checks that writing uses
    // the same order as the bag read above.
    QStringList keys;
    for (const auto& pair : written.toJson())
        keys << pair.toArray().at(0).toString();
    EXPECT_EQ(keys.join(' '), "Value LargeChange SmallChange Max Min");
}

} // namespace
