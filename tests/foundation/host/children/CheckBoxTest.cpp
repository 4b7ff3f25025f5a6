// SPDX-License-Identifier: MIT
// The check box: clicks and the space bar cycle its value, Click follows every change of Value
// (and only a change), KeyUp reports released keys, and values outside 0..2 are refused.
#include "foundation/host/children/CheckBox.h"
#include "foundation/core/KestError.h"

#include "support/ExpectError.h"
#include "testkit/TestWorld.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace KestControls;

namespace {

TEST(CheckBoxTest, ClicksAndSpaceToggleAndClickFollowsEveryChange)
{
    QWidget form;
    CheckBox box(&form);
    box.Move(0, 0, 1500, 255);
    box.Caption(QStringLiteral("Rich Text"));
    int clicks = 0;
    QObject::connect(&box, &CheckBox::Click, [&] { ++clicks; });
    form.show();

    struct Step {
        int16_t before;
        bool bySpace;
        int16_t after;
    };
    // A greyed box becomes ticked, as an unticked one does.
    const Step steps[]
        = { { 0, false, 1 }, { 1, false, 0 }, { 2, false, 1 }, { 0, true, 1 }, { 1, true, 0 } };
    for (const Step& step : steps) {
        box.Value(step.before);
        clicks = 0;
        if (step.bySpace) {
            box.setFocus();
            QTest::keyClick(&box, Qt::Key_Space);
        } else {
            QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(3, 3));
        }
        EXPECT_EQ(box.Value(), step.after) << step.before << (step.bySpace ? " space" : " click");
        EXPECT_EQ(clicks, 1);
    }

    clicks = 0;
    box.Value(box.Value()); // no change, no Click
    box.Value(CheckBox::vbGrayed);
    EXPECT_EQ(clicks, 1);
    EXPECT_RAISES(ErrorNumber::InvalidPropertyValue, box.Value(3));
    EXPECT_RAISES(ErrorNumber::InvalidPropertyValue, box.Value(-1));
    EXPECT_EQ(box.Value(), CheckBox::vbGrayed);
}

TEST(CheckBoxTest, KeyUpReportsTheReleasedKey)
{
    QWidget form;
    CheckBox box(&form);
    box.Move(0, 0, 1500, 255);
    form.show();
    std::vector<int16_t> released;
    QObject::connect(&box, &CheckBox::KeyUp, [&](int16_t& keyCode, int16_t) { released.push_back(keyCode); });
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_A);
    QTest::keyClick(&box, Qt::Key_Space);
    EXPECT_EQ(released, (std::vector<int16_t> { 'A', 32 }));
    EXPECT_EQ(box.Value(), CheckBox::vbChecked);
}

} // namespace
