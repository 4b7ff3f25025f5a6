// SPDX-License-Identifier: MIT
#include "foundation/format/Format.h"
#include "foundation/core/KestError.h"
#include "support/ExpectError.h"

#include <QDateTime>
#include <gtest/gtest.h>

using namespace KestControls;

namespace {

struct Case {
    QVariant value;
    const char* format;
    const char* expected;
};

void expectAll(const std::vector<Case>& cases, const QLocale& locale = QLocale())
{
    for (const Case& c : cases) {
        EXPECT_EQ(
            Formatter::Format(c.value, QString::fromUtf8(c.format), locale), QString::fromUtf8(c.expected))
            << "value " << c.value.toString().toStdString() << " (" << c.value.typeName() << "), format \""
            << c.format << "\"";
    }
}

// Day 12, month 2, hour 14, minute 5 and second 9 all differ, so swapped fields show up; hour 14
// also tells 24-hour output from 12-hour output.
const QDateTime afternoon(QDate(2004, 2, 12), QTime(14, 5, 9));

} // namespace

TEST(FormatTest, DigitPlaceholdersSectionsAndRounding)
{
    // Rounding goes by the decimal digits: 2.675 is stored slightly below that value, yet gives
    // 2.68. A negative section gets the value without its minus, hence (5.00); with one section
    // the minus goes before the literals, hence -$5.00; an empty negative section falls back to
    // the first. In scientific formats the digits before the point set the exponent, so 00.0E+00
    // turns 12345 into 12.3E+03, and 9.999 rounds up to 10.00 and carries to 1.00E+01.
    expectAll({
        // placeholders, grouping, scaling
        { 5, "0.00", "5.00" },
        { 1234567.891, "#,##0.00", "1,234,567.89" },
        { 123, "#,##0", "123" },
        { 1234567, "#,##0,", "1,235" },
        { 1234567, "0,,", "1" },
        { 5, "00000", "00005" },
        { 123456789, "000-00-0000", "123-45-6789" },
        { 12345, "#", "12345" },
        { 0, "#", "" },
        { 0.5, "#.##", ".5" },
        { 12.5, ".00", "12.50" },
        { 1.5, "0.0#", "1.5" },
        { 1.555, "0.0#", "1.56" },
        // halves away from zero, on the digits the user sees
        { 2.5, "0", "3" },
        { -2.5, "0", "-3" },
        { 0.125, "0.00", "0.13" },
        { 2.675, "0.00", "2.68" },
        { 1.005, "0.00", "1.01" },
        { 9.995, "0.00", "10.00" },
        { -0.5, "0", "-1" },
        // a negative value that rounds to zero shows no minus sign
        { -0.001, "0.00", "0.00" },
        // sections: positive; negative; zero; null
        { -5, "0.00", "-5.00" },
        { -5, "$0.00", "-$5.00" },
        { -5, "0.00;(0.00)", "(5.00)" },
        { 0, "0.00;(0.00)", "0.00" },
        { 0, "0.00;(0.00);\"zero\"", "zero" },
        { -5, "0.00;;\"zero\"", "-5.00" },
        { 0, "0.00;(0.00);", "0.00" },
        { QVariant(), "0;0;0;\"none\"", "none" },
        { QVariant(), "0.00", "" },
        // percent, scientific
        { 0.256, "0%", "26%" },
        { 0.5, "0.0%", "50.0%" },
        { 12345, "0.00E+00", "1.23E+04" },
        { 12345, "0.00e-00", "1.23e04" },
        { 0.00012345, "0.00E-00", "1.23E-04" },
        { 0.00012345, "0.00E+0", "1.23E-4" },
        { 9.999, "0.00E+00", "1.00E+01" },
        { 0, "0.00E+00", "0.00E+00" },
        { 12345, "00.0E+00", "12.3E+03" },
        // literals
        { 5, "\"$\"0.00\" each\"", "$5.00 each" },
        { 5, "0\\%", "5%" },
        { 3.5, "0.0 hours", "3.5 hours" },
        { 5, "(0)", "(5)" },
        // other values: booleans count as -1, numeric texts are numbers, other texts pass
        { true, "0", "-1" },
        { QStringLiteral("1234.5"), "#,##0.00", "1,234.50" },
        { QStringLiteral(" -12 "), "0.0", "-12.0" },
        { QStringLiteral("abc"), "0.00", "abc" },
        { 1.0f / 3.0f, "", "0.3333333" },
        // a date taken as a number is its day count from 30 December 1899
        { QDate(2004, 2, 12), "0", "38029" },
    });
}

// Names are matched without regard to case. General Number keeps 15 significant digits and turns
// to an exponent at 0.00001 but not at 0.0001. Currency rounds before it chooses the parentheses,
// so -0.001 shows as $0.00. The two-word formats take any nonzero number as the first word,
// numeric texts included, and pass other texts through.
TEST(FormatTest, NamedNumberFormats)
{
    // An empty format gives the value's plain text, so true reads True here, while the digit
    // format 0 makes it -1.
    expectAll({
        { 1234.5678, "", "1234.5678" },
        { 1234.5678, "General Number", "1234.5678" },
        { 1e20, "General Number", "1E+20" },
        { 0.00001, "general number", "1E-05" },
        { 0.0001, "General Number", "0.0001" },
        { 1.0 / 3.0, "General Number", "0.333333333333333" },
        { 1234.5678, "Currency", "$1,234.57" },
        { -1234.5678, "Currency", "($1,234.57)" },
        { -0.001, "Currency", "$0.00" },
        { 1234.5678, "Fixed", "1234.57" },
        { -0.5, "Fixed", "-0.50" },
        { 1234.5678, "Standard", "1,234.57" },
        { 0.1234, "Percent", "12.34%" },
        { 1234.5678, "Scientific", "1.23E+03" },
        { 0.000123, "Scientific", "1.23E-04" },
        { 0, "Yes/No", "No" },
        { 5, "Yes/No", "Yes" },
        { -1, "True/False", "True" },
        { true, "On/Off", "On" },
        { 0, "On/Off", "Off" },
        { QStringLiteral("12"), "Yes/No", "Yes" },
        { QStringLiteral("maybe"), "Yes/No", "maybe" },
        { QVariant(), "Currency", "" },
        { true, "", "True" },
    });
}

// An m means minutes after an hour or before seconds, and the month elsewhere: m gives 2, h m
// gives 14 5, mm:ss gives 05:09. An AM/PM mark turns the hour to the 12-hour clock even though it
// comes later in the format, so 0:30 becomes 12:30 AM. In w ww q y yy, Thursday is day 5, the week
// is 7, the quarter is 1 and the day of the year is 31 + 12 = 43.
TEST(FormatTest, DatesAndTimes)
{
    // A number counts days from 30 December 1899, and its fraction is the time of day, added
    // forward even below zero: -1.25 is one day back, 29 December, at 06:00. General Date leaves
    // out the part a value lacks, so a plain date shows no time and a plain time no date.
    expectAll({
        { afternoon, "General Date", "2/12/2004 2:05:09 PM" },
        { afternoon, "Long Date", "Thursday, February 12, 2004" },
        { afternoon, "Medium Date", "12-Feb-04" },
        { afternoon, "Short Date", "2/12/2004" },
        { afternoon, "Long Time", "2:05:09 PM" },
        { afternoon, "Medium Time", "02:05 PM" },
        { afternoon, "Short Time", "14:05" },
        { QDate(2004, 2, 12), "General Date", "2/12/2004" },
        { QTime(10, 0), "General Date", "10:00:00 AM" },
        { afternoon, "dd/mm/yyyy", "12/02/2004" },
        { afternoon, "DD/MM/YYYY", "12/02/2004" },
        { afternoon, "d-mmm-yy", "12-Feb-04" },
        { afternoon, "dddd, mmmm d", "Thursday, February 12" },
        { afternoon, "ddd", "Thu" },
        { afternoon, "ddddd", "2/12/2004" },
        { afternoon, "hh:mm:ss", "14:05:09" },
        { afternoon, "m", "2" },
        { afternoon, "h m", "14 5" },
        { afternoon, "mm:ss", "05:09" },
        { afternoon, "h:nn AM/PM", "2:05 PM" },
        { afternoon, "h:mm am/pm", "2:05 pm" },
        { afternoon, "hh a/p", "02 p" },
        { afternoon, "h A/P", "2 P" },
        { afternoon, "h AMPM", "2 PM" },
        { QTime(0, 30), "h:nn AM/PM", "12:30 AM" },
        { QTime(12, 0), "h AM/PM", "12 PM" },
        // Sunday first; the week holding 1 January is week 1
        { afternoon, "w ww q y yy", "5 7 1 43 04" },
        { QDate(2004, 1, 3), "ww", "1" },
        { QDate(2004, 1, 4), "w ww", "1 2" },
        { afternoon, "c", "2/12/2004 2:05:09 PM" },
        { afternoon, "\"at\" h \\h", "at 14 h" },
        // numbers and texts taken as dates
        { 38029.5, "General Date", "2/12/2004 12:00:00 PM" },
        { 0, "Short Date", "12/30/1899" },
        { -1.25, "yyyy-mm-dd hh:nn", "1899-12-29 06:00" },
        { QStringLiteral("2/12/2004"), "dd mmmm yyyy", "12 February 2004" },
        { QStringLiteral("2/12/04"), "yyyy", "2004" },
        { QStringLiteral("2/12/2004 10:05 PM"), "hh:nn", "22:05" },
        { QStringLiteral("2004-02-12"), "Long Date", "Thursday, February 12, 2004" },
        { QStringLiteral("abc"), "dd/mm/yyyy", "abc" },
        { QStringLiteral("abc"), "Short Date", "abc" },
        { QVariant(), "Short Date", "" },
    });
}

TEST(FormatTest, DateOutsideTheCalendarIsAnOverflow)
{
    // 3,000,000 days after the end of 1899 lies past the year 9999, and 700,000 days before it
    // lies ahead of the year 1.
    for (const double serial : { 3.0e6, -700000.0 })
        EXPECT_RAISES(ErrorNumber::Overflow, Formatter::Format(serial, QStringLiteral("dd/mm/yyyy")))
            << serial;
    EXPECT_RAISES(ErrorNumber::Overflow, Formatter::Format(3.0e6, QStringLiteral("Long Date")));
}

// Places fill from the right, or from the left after a !, so 1234 in @@@-@@@@ leaves three blanks
// in front, or gives 123-4 and three blanks behind. Characters beyond the places are kept at the
// side where filling ends: 123456-7890 or 123-4567890. An unfilled @ leaves a blank, an unfilled &
// nothing.
TEST(FormatTest, TextPlaceholders)
{
    // The second section serves both empty text and Null. In the last row the emoji is two UTF-16
    // units but takes one place, so three characters in four places leave one blank.
    expectAll({
        { QStringLiteral("abc"), "@@@@@", "  abc" },
        { QStringLiteral("abc"), "!@@@@@", "abc  " },
        { QStringLiteral("abc"), "&&&&&", "abc" },
        { QStringLiteral("5551234"), "@@@-@@@@", "555-1234" },
        { QStringLiteral("1234"), "@@@-@@@@", "   -1234" },
        { QStringLiteral("1234"), "!@@@-@@@@", "123-4   " },
        { QStringLiteral("1234567890"), "@@@-@@@@", "123456-7890" },
        { QStringLiteral("1234567890"), "!@@@-@@@@", "123-4567890" },
        { QStringLiteral("abc"), "\"[\"@\"]\"", "[abc]" },
        { QStringLiteral("Hello"), ">", "HELLO" },
        { QStringLiteral("Hello"), "<", "hello" },
        { QStringLiteral("Hello"), "> @@@@@@", "  HELLO" },
        { QStringLiteral("00123"), "@@@@@@", " 00123" },
        { QStringLiteral(""), "@;\"empty\"", "empty" },
        { QVariant(), "@;\"empty\"", "empty" },
        { QVariant(), "@", "" },
        { 12.5, "@@@@@@", "  12.5" },
        { QString::fromUtf16(u"a\U0001F600b"), "@@@@", " a\U0001F600b" },
    });
}

TEST(FormatTest, FollowsTheLocale)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    // The format itself is written with . and , in any locale, and the output takes the locale's
    // symbols. Texts are read by the locale too, so 1234,5 is a number here, and the / stands for
    // the locale's date separator.
    expectAll(
        {
            { 1234.5678, "Standard", "1.234,57" },
            { 1234.5678, "#,##0.0", "1.234,6" },
            { QStringLiteral("1234,5"), "0.00", "1234,50" },
            { afternoon, "Short Date", "12.02.2004" },
            { afternoon, "dd/mm/yyyy", "12.02.2004" },
            { afternoon, "dddd", "Donnerstag" },
        },
        german);
    // The C locale gives a fixed "." and no grouping symbol other than ",".
    EXPECT_EQ(Formatter::Format(-3.14159, QStringLiteral("0.00"), QLocale::c()), QStringLiteral("-3.14"));
}

TEST(FormatTest, StrConvKnowsExactlyThreeCodes)
{
    const QString mixed = QStringLiteral("hello WORLD mary-jane o'neil\tx\ny");
    EXPECT_EQ(Formatter::StrConv(mixed, 1), QStringLiteral("HELLO WORLD MARY-JANE O'NEIL\tX\nY"));
    EXPECT_EQ(Formatter::StrConv(mixed, 2), QStringLiteral("hello world mary-jane o'neil\tx\ny"));
    // A word starts after a blank, tab or line feed but not after a hyphen or apostrophe, and the
    // rest of each word is lowered, so WORLD becomes World.
    EXPECT_EQ(Formatter::StrConv(mixed, 3), QStringLiteral("Hello World Mary-jane O'neil\tX\nY"));
    EXPECT_EQ(Formatter::StrConv(QString::fromUtf16(u"\u00e9T\u00c9  \u00fcber"), 3),
        QString::fromUtf16(u"\u00c9t\u00e9  \u00dcber"));
    // Empty text gives an empty result, which is not the same as the missing value returned for a
    // refused code.
    EXPECT_EQ(Formatter::StrConv(QString(), 3), QString());
    for (const int32_t refused : { 0, 4, 8, 64, 128, -1 })
        EXPECT_FALSE(Formatter::StrConv(mixed, refused).has_value()) << refused;
}
