// SPDX-License-Identifier: MIT
// The font object: a change notification per attribute, a drawing handle remade after a
// change, copies that are independent, and the application's font as the default.
#include "foundation/host/contract/StdFont.h"

#include "RecordingControl.h"

#include "foundation/core/KestError.h"
#include "foundation/gdi/Gdi.h"

#include "support/ExpectError.h"
#include "testkit/GoogleTest.h"
#include "testkit/LiveObjects.h"

#include <QApplication>
#include <gtest/gtest.h>

using namespace KestControls;

TEST(StdFont, EveryAssignmentNotifiesWithTheAttributesName)
{
    StdFont font;
    QStringList changes;
    // The slot appends to a local list by reference, so the order of notices is checked along with
    // their names: nine assignments below must give nine entries.
    QObject::connect(&font, &StdFont::FontChanged, [&](const QString& name) { changes << name; });
    font.Name(QStringLiteral("DejaVu Serif"));
    font.Size(10.5f);
    font.Bold(true);
    font.Bold(true); // the same value still notifies
    font.Italic(true);
    font.Underline(true);
    font.Strikethrough(true);
    font.Weight(300);
    font.Charset(2);
    EXPECT_EQ(changes,
        (QStringList {
            "Name", "Size", "Bold", "Bold", "Italic", "Underline", "Strikethrough", "Weight", "Charset" }));
}

TEST(StdFont, StartsAsTheApplicationsFont)
{
    const StdFont font;
    const QFont app = QApplication::font();
    EXPECT_EQ(font.Name(), app.family());
    EXPECT_FLOAT_EQ(font.Size(), float(app.pointSizeF()));
    EXPECT_FALSE(font.Bold());
    EXPECT_EQ(font.Weight(), 400);
    // Masking with NoAntialias tests that one flag and leaves the other strategy flags free to
    // differ.
    EXPECT_EQ(font.toQFont().styleStrategy() & QFont::NoAntialias, QFont::NoAntialias);
}

TEST(StdFont, BoldAndWeightAreOneAttribute)
{
    StdFont font;
    struct Case {
        int16_t weight;
        bool bold;
        int16_t stored;
    };
    // Bold starts above 550: 550 is not bold, 551 is. A weight of 0 is stored as 400 and 2000 is
    // cut to 1000. One font runs through all the cases, so the 0 after 900 must also clear bold.
    for (const Case& c : { Case { 550, false, 550 }, Case { 551, true, 551 }, Case { 900, true, 900 },
             Case { 0, false, 400 }, Case { 2000, true, 1000 } }) {
        font.Weight(c.weight);
        EXPECT_EQ(font.Bold(), c.bold) << c.weight;
        EXPECT_EQ(font.Weight(), c.stored) << c.weight;
    }
    // The last case left the weight at 1000, so Bold(true) sets 700 even on a font that is already
    // bold.
    font.Bold(true);
    EXPECT_EQ(font.Weight(), 700);
    font.Bold(false);
    EXPECT_EQ(font.Weight(), 400);
}

TEST(StdFont, TheHandleIsRemadeAfterAChangeAndReleasedWithTheFont)
{
    // Taken before the font exists and compared after the inner scope ends, so a handle that
    // outlives its font shows up as a difference.
    const TestKit::LiveObjectsSnapshot before;
    {
        StdFont font;
        const HFONT first = font.hFont();
        ASSERT_NE(first, 0);
        EXPECT_EQ(font.hFont(), first); // kept while nothing changes
        font.Size(20);
        const HFONT second = font.hFont();
        EXPECT_NE(second, first);
        QFont made;
        EXPECT_FALSE(gdi::fontOf(first, &made)); // the old one is gone
        ASSERT_TRUE(gdi::fontOf(second, &made));
        EXPECT_EQ(made.pointSizeF(), 20.0);
    }
    EXPECT_TRUE(TestKit::unchanged(before));
}

TEST(StdFont, ACloneIsEqualButIndependent)
{
    StdFont font;
    font.Size(14);
    font.Italic(true);
    const auto copy = font.clone();
    EXPECT_TRUE(copy->sameAs(font));
    int notices = 0;
    // Only the copy is watched while the original changes, so a notice here would mean that the
    // two share state.
    QObject::connect(copy.get(), &StdFont::FontChanged, [&] { ++notices; });
    font.Bold(true);
    EXPECT_EQ(notices, 0);
    EXPECT_FALSE(copy->Bold());
    EXPECT_FALSE(copy->sameAs(font));
}

TEST(StdFont, ASizeThatIsNoSizeIsRefused)
{
    StdFont font;
    font.Size(9);
    // NaN compares false with everything and infinity is greater than zero, so a check for "zero
    // or less" alone would let both through.
    for (float bad :
        { 0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity() }) {
        EXPECT_RAISES(ErrorNumber::InvalidPropertyValue, font.Size(bad)) << bad;
        // A refused size leaves the last good one, 9, in place.
        EXPECT_FLOAT_EQ(font.Size(), 9.0f);
    }
}
