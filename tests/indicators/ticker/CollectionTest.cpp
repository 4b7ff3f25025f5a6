// SPDX-License-Identifier: MIT
#include "foundation/collection/Collection.h"

#include <gtest/gtest.h>

using namespace KestControls;

namespace {

// Checks a 1-based collection whose items can also be found by a key in any letter case. errorOf
// turns a thrown KestError into its number and gives 0 when nothing is thrown, so a call that
// wrongly succeeds shows up as a mismatch, while other exception types pass through it.
int32_t errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const KestError& error) {
        return error.Number();
    }
    return 0;
}

TEST(Collection, KeyedAddItemRemove)
{
    Collection<QString> c;
    c.Add(QStringLiteral("b"), QStringLiteral("kb"));
    // Inserting before position 1 moves b to 2, and c then goes to 3.
    c.Add(QStringLiteral("a"), QString(), 1);
    c.Add(QStringLiteral("c"), QStringLiteral("kc"));
    ASSERT_EQ(c.Count(), 3);
    EXPECT_EQ(c.Item(1), QStringLiteral("a"));
    EXPECT_EQ(c.Item(QStringLiteral("KB")), QStringLiteral("b"));
    EXPECT_EQ(c.indexOf(QStringLiteral("kc")), 3);

    const std::pair<const char*, std::function<void()>> errors[] = {
        { "key in use", [&] { c.Add(QStringLiteral("x"), QStringLiteral("Kb")); } },
        { "before beyond the end", [&] { c.Add(QStringLiteral("x"), QString(), 4); } },
        { "position 0", [&] { c.Item(0); } },
        { "position past the end", [&] { c.Remove(4); } },
        { "unknown key", [&] { c.Item(QStringLiteral("zz")); } },
    };
    const int32_t expected[] = { 457, 5, 9, 9, 5 };
    for (size_t i = 0; i < std::size(errors); ++i)
        EXPECT_EQ(errorOf(errors[i].second), expected[i]) << errors[i].first;
    EXPECT_EQ(c.Count(), 3) << "a failed call changes nothing";

    c.Remove(QStringLiteral("kb"));
    // With kb gone the list is a, c, so position 1 names a.
    c.Remove(1);
    ASSERT_EQ(c.Count(), 1);
    EXPECT_EQ(c.Item(1), QStringLiteral("c"));
}

} // namespace
