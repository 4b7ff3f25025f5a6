// SPDX-License-Identifier: MIT
// The message box's markup: tags are removed and format the text between them, kind after
// kind, at most 101 pairs of each; an unpaired start tag or a pair beyond position 32767 stops
// everything and leaves the rest as typed.
#include "dialogs/msgbox/MsgBoxMarkup.h"

#include "foundation/commoncontrols/RichTextBox.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace KestControls;

namespace {

struct MsgBoxMarkupTest : ::testing::Test {
    // Applies the markup to `prompt` in a new box (a box's new text takes the format of its old
    // text's start); the box's text afterwards.
    QString applied(const QString& prompt, bool expectFinished = true)
    {
        delete box;
        box = new RichTextBox(&form);
        box->Move(810, 180, 4260, 800);
        box->Text(prompt);
        EXPECT_EQ(MsgBoxMarkup::apply(*box), expectFinished);
        EXPECT_EQ(box->SelStart(), 0);
        EXPECT_EQ(box->SelLength(), 0);
        return box->Text();
    }

    // Selects `part` (its first occurrence) and returns a selection property.
    QVariant of(const QString& part, QVariant (RichTextBox::*property)() const)
    {
        const qsizetype at = box->Text().indexOf(part);
        EXPECT_GE(at, 0) << part.toStdString();
        box->SelStart(int32_t(at));
        box->SelLength(int32_t(part.size()));
        return (box->*property)();
    }

    QWidget form;
    RichTextBox* box = nullptr;
};

const QVariant kTrue(true);
const QVariant kFalse(false);

} // namespace

TEST_F(MsgBoxMarkupTest, BoldAndColourExample)
{
    const QString text = applied(QStringLiteral("<B>Warning</B>: the disk is <COLOR=255>full</COLOR>!"));
    EXPECT_EQ(text, QStringLiteral("Warning: the disk is full!"));
    EXPECT_EQ(of(QStringLiteral("Warning"), &RichTextBox::SelBold), kTrue);
    EXPECT_EQ(of(QStringLiteral(": the disk is full!"), &RichTextBox::SelBold), kFalse);
    EXPECT_EQ(of(QStringLiteral("full"), &RichTextBox::SelColor), QVariant(OLE_COLOR(0x0000FF)));
    EXPECT_EQ(of(QStringLiteral("Warning: the disk is "), &RichTextBox::SelColor), QVariant(OLE_COLOR(0)));
}

TEST_F(MsgBoxMarkupTest, EachKindFormatsTheTextBetweenItsTags)
{
    struct Case {
        const char* prompt;
        QVariant (RichTextBox::*property)() const;
        QVariant expected;
        bool paragraph = false; // formats the whole paragraph
    };
    const Case cases[] = {
        { "a <FONT=Courier New>word</FONT> b", &RichTextBox::SelFontName, QStringLiteral("Courier New") },
        { "a <SIZE=14>word</SIZE> b", &RichTextBox::SelFontSize, 14.0f },
        { "a <SIZE=14.5>word</SIZE> b", &RichTextBox::SelFontSize, 14.0f }, // halves to even
        { "a <COLOR=&HFF00&>word</COLOR> b", &RichTextBox::SelColor, OLE_COLOR(0x00FF00) },
        { "a <COLOR=&HFF00>word</COLOR> b", &RichTextBox::SelColor, OLE_COLOR(0x00FF00) }, // 32-bit, not -256
        { "a <COLOR=16711680>word</COLOR> b", &RichTextBox::SelColor, OLE_COLOR(0xFF0000) },
        { "a <ALIGN=center>word</ALIGN> b", &RichTextBox::SelAlignment, RichTextBox::rtfCenter, true },
        { "a <ALIGN=RIGHT>word</ALIGN> b", &RichTextBox::SelAlignment, RichTextBox::rtfRight, true },
        { "a <ALIGN=MIDDLE>word</ALIGN> b", &RichTextBox::SelAlignment, RichTextBox::rtfLeft, true },
        { "a <B>word</B> b", &RichTextBox::SelBold, true },
        { "a <U>word</U> b", &RichTextBox::SelUnderline, true },
        { "a <I>word</I> b", &RichTextBox::SelItalic, true },
        { "a <STRIKE>word</STRIKE> b", &RichTextBox::SelStrikeThru, true },
        { "a\r\n<BULLET>word</BULLET>\r\nb", &RichTextBox::SelBullet, true, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prompt);
        const QString text = applied(QString::fromLatin1(c.prompt));
        EXPECT_FALSE(text.contains(QLatin1Char('<')));
        EXPECT_EQ(of(QStringLiteral("word"), c.property), c.expected);
        if (!c.paragraph) {
            EXPECT_NE(of(QStringLiteral("b"), c.property), c.expected);
        }
    }
}

TEST_F(MsgBoxMarkupTest, ValuesThatNameNoFormatStillLoseTheirTags)
{
    struct Case {
        const char* prompt;
        const char* text;
    };
    const Case cases[] = {
        { "<SIZE=huge>word</SIZE>", "word" }, { "<SIZE=0>word</SIZE>", "word" },
        { "<SIZE=99999999999>word</SIZE>", "word" },
        { "<COLOR=&HFFFFFFFFFF>word</COLOR>", "word" }, // beyond 32 bits
        { "<COLOR=-1>word</COLOR>", "word" }, // names no colour
        { "<FONT=>word</FONT>", "word" }, { "<b>word</b>", "<b>word</b>" }, // tags are upper case
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prompt);
        EXPECT_EQ(applied(QString::fromLatin1(c.prompt)), QString::fromLatin1(c.text));
        EXPECT_EQ(of(QStringLiteral("word"), &RichTextBox::SelBold), kFalse);
    }
}

TEST_F(MsgBoxMarkupTest, KindsOverlapButPairsOfOneKindDoNotNest)
{
    // B comes before I: each kind sees the other's tags as text.
    EXPECT_EQ(applied(QStringLiteral("<B>bo<I>th</B> it</I>")), QStringLiteral("both it"));
    EXPECT_EQ(of(QStringLiteral("bo"), &RichTextBox::SelItalic), kFalse);
    EXPECT_EQ(of(QStringLiteral("th"), &RichTextBox::SelBold), kTrue);
    EXPECT_EQ(of(QStringLiteral("th"), &RichTextBox::SelItalic), kTrue);
    EXPECT_EQ(of(QStringLiteral(" it"), &RichTextBox::SelBold), kFalse);

    // The first start tag pairs with the first end tag after it.
    EXPECT_EQ(applied(QStringLiteral("x<B>a<B>b</B>c</B>y")), QStringLiteral("xabcy"));
    EXPECT_EQ(of(QStringLiteral("abc"), &RichTextBox::SelBold), kTrue);
    EXPECT_EQ(of(QStringLiteral("y"), &RichTextBox::SelBold), kFalse);

    // An end tag before any start tag is text.
    EXPECT_EQ(applied(QStringLiteral("a</B>b<B>c</B>")), QStringLiteral("a</B>bc"));
    EXPECT_EQ(of(QStringLiteral("c"), &RichTextBox::SelBold), kTrue);
}

TEST_F(MsgBoxMarkupTest, AnUnpairedStartTagStopsEverything)
{
    struct Case {
        const char* prompt;
        const char* text;
    };
    const Case cases[] = {
        // B is done, then U has no end tag: I and STRIKE stay as typed.
        { "<B>bold</B> <U>open <I>it</I> <STRIKE>s</STRIKE>", "bold <U>open <I>it</I> <STRIKE>s</STRIKE>" },
        // A start tag whose value never ends.
        { "<SIZE=12 text <B>b</B>", "<SIZE=12 text <B>b</B>" },
        // Tags at the very end.
        { "text<B>", "text<B>" },
        { "text<COLOR=", "text<COLOR=" },
        { "<B>x</B>text<I>", "xtext<I>" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prompt);
        EXPECT_EQ(applied(QString::fromLatin1(c.prompt), false), QString::fromLatin1(c.text));
    }
    applied(QStringLiteral("<B>bold</B> <U>open <I>it</I>"), false);
    EXPECT_EQ(of(QStringLiteral("bold"), &RichTextBox::SelBold), kTrue);
    EXPECT_EQ(of(QStringLiteral("it"), &RichTextBox::SelItalic), kFalse);

    // An empty pair at the very end is a pair.
    EXPECT_EQ(applied(QStringLiteral("text<B></B>")), QStringLiteral("text"));
}

TEST_F(MsgBoxMarkupTest, AtMost101PairsOfEachKind)
{
    QString prompt;
    for (int i = 0; i < MsgBoxMarkup::MaxPairs + 1; ++i)
        prompt += QStringLiteral("<B>x</B>");
    prompt += QStringLiteral("<I>y</I>");

    const QString text = applied(prompt);
    EXPECT_EQ(text, QString(MsgBoxMarkup::MaxPairs, QLatin1Char('x')) + QStringLiteral("<B>x</B>y"));
    box->SelStart(0);
    box->SelLength(MsgBoxMarkup::MaxPairs);
    EXPECT_EQ(box->SelBold(), kTrue);
    EXPECT_EQ(of(QStringLiteral("<B>x</B>"), &RichTextBox::SelBold), kFalse);
    EXPECT_EQ(of(QStringLiteral("y"), &RichTextBox::SelItalic), kTrue); // the next kind goes on
}

TEST_F(MsgBoxMarkupTest, APairReachingBeyondPosition32767Stops)
{
    // The end tag's first character is the pair's last position.
    const QString pair = QStringLiteral("<B>bold</B>");
    const int lastFit = MsgBoxMarkup::MaxPosition - int(pair.indexOf(QStringLiteral("</B>"))) - 1;
    const auto filler
        = [](int length) { return QStringLiteral("some words ").repeated(length / 11 + 1).left(length); };

    EXPECT_EQ(applied(filler(lastFit) + pair), filler(lastFit) + QStringLiteral("bold"));
    EXPECT_EQ(of(QStringLiteral("bold"), &RichTextBox::SelBold), kTrue);

    const QString tooFar = filler(lastFit + 1) + pair;
    EXPECT_EQ(applied(tooFar, false), tooFar);
}
