// SPDX-License-Identifier: MIT
#include "foundation/format/LeadingNumber.h"
#include "foundation/core/KestError.h"
#include "support/ExpectError.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace KestControls;

// Passes short texts to Val and checks the number it reads from their front. Reading stops at the
// first character that cannot continue the number, so 1.2.3 gives 1.2, and a text that starts with
// no number gives 0. A second test covers numbers too large for their type, which raise an error
// instead.
TEST(LeadingNumberTest, ReadsTheLeadingNumber)
{
    // Blanks, tabs and line feeds are skipped even between digits, but a carriage return ends the
    // reading.
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        { " 1 2 3", 123 },
        { "\t-\n4 5", -45 },
        { "-1.5e3x", -1500 },
        { "1d2", 100 },
        { "1E-2", 0.01 },
        { "2.5D+1", 25 },
        { ".5", 0.5 },
        { "+7", 7 },
        { "1.2.3", 1.2 },
        { "12,5", 12 },
        { "1e", 1 },
        { "1e+", 1 },
        { "3x4", 3 },
        { "--5", 0 },
        { "-", 0 },
        { ".", 0 },
        { "", 0 },
        { "abc", 0 },
        { "\r5", 0 },
        { "1e-400", 0 },
        { "0.00e999", 0 },
        // 16-bit up to &HFFFF, 32-bit above
        { "&H1F", 31 },
        { "&h1f", 31 },
        { "&O17", 15 },
        { "&HFFFF", -1 },
        { "&H8000", -32768 },
        { "&H7FFF", 32767 },
        { "&HFFFFF", 1048575 },
        { "&HFFFFFFFF", -1 },
        { "&H80000000", -2147483648.0 },
        { "&O177777", -1 },
        { "&O777777", 262143 },
        { "&H1FZ", 31 },
        { "&H", 0 },
        { "&Z1", 0 },
        { "& H 1 F", 31 },
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.text)), c.expected) << '"' << c.text << '"';

    // Negative zero reads as plain zero.
    EXPECT_FALSE(std::signbit(Val(QStringLiteral("-0"))));
}

TEST(LeadingNumberTest, ValuesBeyondTheirTypeOverflow)
{
    // The first two are both 2 to the power 32, one more than 32 bits can hold.
    for (const char* text : { "&H100000000", "&O40000000000", "1e400", "-1e999" })
        EXPECT_RAISES(ErrorNumber::Overflow, Val(QString::fromUtf8(text))) << text;
}
