// SPDX-License-Identifier: MIT
// The drop-down list: adding selects nothing, the selection follows inserts and removals,
// Click comes with each change of the selection (by code or by the user), item values stay with
// their entries, keys reach KeyDown first, and bad indices raise.
#include "foundation/host/children/ComboBox.h"

#include "foundation/core/KestError.h"

#include "support/ExpectError.h"
#include "testkit/TestWorld.h"

#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

using namespace KestControls;

namespace {

TEST(ComboBoxTest, SelectionFollowsTheListAndRaisesClick)
{
    ComboBox box;
    int clicks = 0;
    QObject::connect(&box, &ComboBox::Click, [&] { ++clicks; });
    box.AddItem(QStringLiteral("b"));
    box.AddItem(QStringLiteral("d"));
    EXPECT_EQ(box.ListIndex(), -1);
    EXPECT_EQ(box.Text(), QString());
    box.ListIndex(1);
    EXPECT_EQ(clicks, 1);
    box.ItemData(1, 42);

    box.AddItem(QStringLiteral("a"), 0); // before the selection: it moves along
    EXPECT_EQ(box.ListIndex(), 2);
    EXPECT_EQ(box.Text(), "d");
    EXPECT_EQ(box.ItemData(2), 42);
    box.RemoveItem(0);
    EXPECT_EQ(box.ListIndex(), 1);
    EXPECT_EQ(clicks, 1); // moving along is no new choice

    box.RemoveItem(1); // the selected one
    EXPECT_EQ(box.ListIndex(), -1);
    EXPECT_EQ(box.ListCount(), 1);
    EXPECT_EQ(box.List(0), "b");
    EXPECT_EQ(box.List(5), QString());

    auto* list = static_cast<QComboBox*>(box.listWidget());
    list->setCurrentIndex(0); // as the user's choice arrives
    EXPECT_EQ(clicks, 2);
    box.Clear();
    EXPECT_EQ(box.ListCount(), 0);
    EXPECT_EQ(clicks, 2);
}

TEST(ComboBoxTest, BadIndicesRaise)
{
    ComboBox box;
    box.AddItem(QStringLiteral("x"));
    EXPECT_RAISES(380, box.ListIndex(1));
    EXPECT_RAISES(380, box.ListIndex(-2));
    EXPECT_RAISES(5, box.AddItem(QStringLiteral("y"), 3));
    EXPECT_RAISES(5, box.RemoveItem(1));
    EXPECT_RAISES(381, box.ItemData(-1));
}

TEST(ComboBoxTest, KeysArriveAsKeyDownAndKeyPress)
{
    ComboBox box;
    std::vector<int> keys;
    QObject::connect(&box, &ComboBox::KeyDown, [&](int16_t& keyCode, int16_t) { keys.push_back(keyCode); });
    QObject::connect(&box, &ComboBox::KeyPress, [&](int16_t& keyAscii) { keys.push_back(-keyAscii); });
    QTest::keyClick(box.listWidget(), Qt::Key_Escape);
    EXPECT_EQ(keys, (std::vector<int> { 27, -27 }));
}

} // namespace
