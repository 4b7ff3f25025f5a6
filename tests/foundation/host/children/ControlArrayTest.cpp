// SPDX-License-Identifier: MIT
// Control arrays: new elements copy element 0 (captions, colours, a font of their own, size)
// and start hidden; indices are kept; events reach the handler with the element's index, also
// for elements loaded after connecting; misuse raises the host's errors.
#include "foundation/host/children/ControlArray.h"

#include "foundation/host/children/ComboBox.h"
#include "foundation/host/children/Label.h"
#include "foundation/host/children/OptionButton.h"

#include "support/ExpectError.h"
#include "testkit/TestWorld.h"

#include <QTest>
#include <gtest/gtest.h>
#include <vector>

using namespace KestControls;

namespace {

TEST(ControlArrayTest, NewElementsCopyElementZero)
{
    QWidget container;
    ControlArray<Label> cells(&container, QStringLiteral("pnlDay"));
    Label& model = cells(0);
    model.Caption(QStringLiteral("7"));
    model.Alignment(Label::Center);
    model.BackStyle(Label::Transparent);
    model.ForeColor(0x008000);
    model.Font()->Bold(true);
    model.Move(75, 735, 375, 210);

    Label& copy = cells.Load(5);
    EXPECT_EQ(copy.Index(), 5);
    EXPECT_EQ(copy.objectName(), "pnlDay");
    EXPECT_EQ(copy.Caption(), "7");
    EXPECT_EQ(copy.Alignment(), Label::Center);
    EXPECT_EQ(copy.BackStyle(), Label::Transparent);
    EXPECT_EQ(copy.ForeColor(), 0x008000u);
    EXPECT_EQ(copy.Width(), 375);
    EXPECT_EQ(copy.Height(), 210);
    EXPECT_FALSE(copy.Visible());
    ASSERT_NE(copy.Font(), model.Font()); // a font of its own...
    EXPECT_TRUE(copy.Font()->Bold()); // ...with the same attributes
    copy.Font()->Bold(false);
    EXPECT_TRUE(model.Font()->Bold());

    EXPECT_EQ(cells.indices(), (std::vector<int16_t> { 0, 5 }));
    EXPECT_EQ(cells.UBound(), 5);
}

// A new element copies element 0's look, not its state: a new option does not take the group's
// selection (nor raise Click), and a new combo box starts with an empty list and no selection.
TEST(ControlArrayTest, NewElementsLeaveElementZerosSelectionAlone)
{
    QWidget container;
    ControlArray<OptionButton> options(&container, QStringLiteral("opt"));
    options(0).Caption(QStringLiteral("English"));
    options(0).Value(true);
    int clicks = 0;
    options.connect(&OptionButton::Click, &container, [&](int16_t) { ++clicks; });
    OptionButton& french = options.Load(1);
    EXPECT_EQ(french.Caption(), "English");
    EXPECT_FALSE(french.Value());
    EXPECT_TRUE(options(0).Value());
    EXPECT_EQ(clicks, 0);

    ControlArray<ComboBox> lists(&container, QStringLiteral("cbo"));
    lists(0).AddItem(QStringLiteral("a"));
    lists(0).AddItem(QStringLiteral("b"));
    lists(0).ListIndex(1);
    ComboBox* copy = nullptr;
    EXPECT_NO_THROW(copy = &lists.Load(1));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->ListCount(), 0);
    EXPECT_EQ(copy->ListIndex(), -1);
    EXPECT_EQ(lists(0).ListIndex(), 1);
}

TEST(ControlArrayTest, EventsCarryTheIndex)
{
    QWidget container;
    container.resize(200, 200);
    ControlArray<OptionButton> options(&container, QStringLiteral("optLanguage"));
    std::vector<int16_t> clicked;
    options.connect(&OptionButton::Click, &container, [&](int16_t index) { clicked.push_back(index); });
    options.Load(1);
    options.Load(4);
    options(4).Value(true);
    options(0).Value(true);
    options(1).Value(true);
    EXPECT_EQ(clicked, (std::vector<int16_t> { 4, 0, 1 }));
    // One group per container.
    EXPECT_FALSE(options(0).Value());
    EXPECT_FALSE(options(4).Value());
}

TEST(ControlArrayTest, MisuseRaisesTheHostsErrors)
{
    QWidget container;
    ControlArray<Label> labels(&container, QStringLiteral("lbl"));
    labels.Load(2);
    EXPECT_RAISES(360, labels.Load(2));
    EXPECT_RAISES(340, labels(3));
    EXPECT_RAISES(340, labels.Load(-1));
    EXPECT_RAISES(362, labels.Unload(0));
    labels.Unload(2);
    EXPECT_FALSE(labels.exists(2));
    EXPECT_RAISES(340, labels.Unload(2));
}

} // namespace
