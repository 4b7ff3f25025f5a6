// SPDX-License-Identifier: MIT
// The rich-text box: positions counted in its CR LF text, selection formatting (Null where the
// selection mixes values), the line count at the box's width, and loading files.
#include "foundation/commoncontrols/RichTextBox.h"

#include "foundation/core/KestError.h"
#include "foundation/host/contract/StdFont.h"
#include "support/ExpectError.h"

#include <QFile>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QWidget>
#include <gtest/gtest.h>

using namespace KestControls;

namespace {

// Drives a rich-text box through its properties and checks text positions, formatting, line counts
// and file loading. The usual path is to set Text, select a range, read or write a Sel property,
// then select elsewhere to see that the neighbours kept their values. The fixture gives each of
// its tests a new box of known size, while the file test makes its own box. The helper sets the
// start before the length, because the length is counted from the start.
void select(RichTextBox& box, int32_t start, int32_t length)
{
    box.SelStart(start);
    box.SelLength(length);
}

struct BoxFixture : ::testing::Test {
    BoxFixture()
    {
        // The form is the box's Qt parent and deletes it, so the fixture has no destructor for the
        // pointer.
        box = new RichTextBox(&form);
        // The wrapping test widens the box and then restores this same width of 4260, so the two
        // numbers must agree.
        box->Move(0, 0, 4260, 705);
    }
    QWidget form; // never shown: the box must work hidden, as a dialog lays it out before showing
    RichTextBox* box;
};

using RichTextBoxText = BoxFixture;
using RichTextBoxFormat = BoxFixture;
using RichTextBoxLines = BoxFixture;

} // namespace

TEST_F(RichTextBoxText, PositionsCountEachParagraphEndAsCarriageReturnLineFeed)
{
    // The input uses CR LF, a lone LF and a lone CR; each comes back as one CR LF, which makes the
    // text 14 characters long.
    box->Text(QStringLiteral("ab\r\ncd\nef\rgh"));
    const QString text = box->Text();
    EXPECT_EQ(text, QStringLiteral("ab\r\ncd\r\nef\r\ngh"));
    EXPECT_EQ(box->SelStart(), 0); // the caret starts at the beginning

    struct Case {
        int32_t start, length;
        const char* selected;
        // What the properties report afterwards. It differs from what was set when a position
        // falls inside a paragraph end or past the text.
        int32_t readStart, readLength;
    };
    // In the text, c is at 4, e at 8 and g at 12. Start 3 moves on to 4 and the length is counted
    // from there; length 50 from 12 is cut to 2; start 500 stops at 14, where nothing is left to
    // select.
    const Case cases[] = {
        { 4, 2, "cd", 4, 2 }, // a word found by searching Text
        { 0, 4, "ab\r\n", 0, 4 }, // a paragraph end is two characters
        { 1, 8, "b\r\ncd\r\ne", 1, 8 }, // across paragraphs
        { 3, 1, "c", 4, 1 }, // between CR and LF: the next paragraph's start
        { 12, 50, "gh", 12, 2 }, // limited to the text
        { 500, 1, "", 14, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "start " << c.start << " length " << c.length);
        select(*box, c.start, c.length);
        EXPECT_EQ(box->SelText(), QString::fromLatin1(c.selected));
        EXPECT_EQ(box->SelStart(), c.readStart);
        EXPECT_EQ(box->SelLength(), c.readLength);
        // The reported range must index Text directly, so that a caller can cut the selection out
        // of the same string.
        EXPECT_EQ(text.mid(box->SelStart(), box->SelLength()), box->SelText());
    }

    select(*box, 2, 4); // "\r\ncd"
    // Replacing the selection with an empty text deletes it. The paragraph end that followed cd
    // now closes ab, and the caret stays at 2.
    box->SelText(QString());
    EXPECT_EQ(box->Text(), QStringLiteral("ab\r\nef\r\ngh"));
    EXPECT_EQ(box->SelStart(), 2);
    EXPECT_EQ(box->SelLength(), 0);
    EXPECT_RAISES(ErrorNumber::InvalidPropertyValue, box->SelStart(-1));
    EXPECT_RAISES(ErrorNumber::InvalidPropertyValue, box->SelLength(-1));
}

TEST_F(RichTextBoxFormat, CharacterFormatAppliesToTheSelectionOnly)
{
    // Through the properties, as the host's property system sets them.
    struct Case {
        const char* name;
        QVariant value;
    };
    const Case cases[] = {
        { "SelBold", true },
        { "SelItalic", true },
        { "SelUnderline", true },
        { "SelStrikeThru", true },
        { "SelFontName", QStringLiteral("Courier New") },
        { "SelFontSize", 20.0f },
        { "SelColor", QVariant(OLE_COLOR(0x0000FF)) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box->Text(QStringLiteral("one two three"));
        select(*box, 0, 3);
        const QVariant plain = box->property(c.name);
        ASSERT_TRUE(plain.isValid());
        // Without this check a setter that does nothing could pass. The plain value is read again
        // in each case because the cases share one box.
        ASSERT_NE(plain, c.value);

        select(*box, 4, 3); // "two"
        ASSERT_TRUE(box->setProperty(c.name, c.value));
        EXPECT_EQ(box->property(c.name), c.value);
        select(*box, 8, 5); // "three"
        EXPECT_EQ(box->property(c.name), plain);
        select(*box, 2, 4); // "e tw": mixed
        // An invalid QVariant is how Null looks from here: positions 2 and 3 have the plain value,
        // 4 and 5 the new one.
        EXPECT_FALSE(box->property(c.name).isValid());
        EXPECT_EQ(box->Text(), QStringLiteral("one two three"));
    }
}

TEST_F(RichTextBoxFormat, ParagraphFormatCoversEveryParagraphTheSelectionTouches)
{
    box->Text(QStringLiteral("first\r\nsecond\r\nthird"));
    // The second paragraph runs from 7 to 12. Selecting two of its characters is enough, since
    // bullet and alignment belong to the whole paragraph.
    select(*box, 9, 2); // inside "second"
    box->SelBullet(true);
    box->SelAlignment(RichTextBox::rtfCenter);
    EXPECT_EQ(box->SelBullet(), QVariant(true));
    EXPECT_EQ(box->SelAlignment(), QVariant(RichTextBox::rtfCenter));
    EXPECT_EQ(box->Text(), QStringLiteral("first\r\nsecond\r\nthird")); // bullets add no characters

    select(*box, 0, 1);
    EXPECT_EQ(box->SelBullet(), QVariant(false));
    EXPECT_EQ(box->SelAlignment(), QVariant(RichTextBox::rtfLeft));
    select(*box, 3, 8); // first and second
    EXPECT_FALSE(box->SelBullet().isValid());
    EXPECT_FALSE(box->SelAlignment().isValid());

    // The text has 20 characters, so a length of 21 is cut at its end. One alignment set over
    // mixed paragraphs must then read back as one value.
    select(*box, 0, 21); // all three
    box->SelAlignment(RichTextBox::rtfRight);
    EXPECT_EQ(box->SelAlignment(), QVariant(RichTextBox::rtfRight));
    box->SelBullet(true);
    EXPECT_EQ(box->SelBullet(), QVariant(true));
    box->SelBullet(false);
    EXPECT_EQ(box->SelBullet(), QVariant(false));
}

TEST_F(RichTextBoxFormat, NewTextKeepsTheFormatSetBeforeIt)
{
    // A dialog sets the message colour on the empty box, then its text.
    box->SelColor(OLE_COLOR(0x00FF00));
    box->Text(QStringLiteral("hello\r\nworld"));
    select(*box, 0, 12);
    // A single value over all 12 characters shows that both paragraphs took the colour; a mixed
    // selection would read as Null.
    EXPECT_EQ(box->SelColor(), QVariant(OLE_COLOR(0x00FF00)));
    EXPECT_EQ(box->SelStart(), 0);
}

TEST_F(RichTextBoxFormat, ValuesThatNameNoFormatAreRefused)
{
    box->Text(QStringLiteral("text"));
    select(*box, 0, 4);
    // Held as functions so that each call raises inside the check in the loop and not while the
    // table is built.
    const std::function<void()> refused[] = {
        [&] { box->SelFontSize(0); },
        [&] { box->SelFontSize(RichTextBox::MaxFontSize + 1); },
        [&] { box->SelFontSize(QStringLiteral("big")); },
        [&] { box->SelFontName(QString()); },
        [&] { box->SelColor(OLE_COLOR(0x800000FF)); }, // a system colour that does not exist
        [&] { box->SelAlignment(3); },
        [&] { box->SelBold(QVariant()); },
        [&] { box->BorderStyle(2); },
        [&] { box->ScrollBars(4); },
    };
    for (size_t i = 0; i < std::size(refused); ++i) {
        SCOPED_TRACE(i);
        EXPECT_RAISES(ErrorNumber::InvalidPropertyValue, refused[i]());
    }
    // The size still matches the document's default, so the refused sizes left no trace. The cast
    // to float matches the type the property returns, as pointSizeF() is a double.
    EXPECT_EQ(box->SelFontSize(), QVariant(float(box->editor()->document()->defaultFont().pointSizeF())));
}

TEST_F(RichTextBoxLines, CountsTheLinesAsLaidOutAtTheBoxWidth)
{
    EXPECT_EQ(box->LineCount(), 1); // an empty box has one line
    // Four paragraphs, the third of them empty; it still counts as a line.
    box->Text(QStringLiteral("a\r\nb\r\n\r\nc"));
    EXPECT_EQ(box->LineCount(), 4);

    // One paragraph about two and a half box widths long.
    const QFontMetrics metrics(box->editor()->document()->defaultFont());
    QString text;
    // Grows the text to at least 2.5 editor widths, which needs three lines or more. Breaking at
    // spaces leaves line ends unfilled, which can push it to a fourth, hence the range checked
    // below.
    while (metrics.horizontalAdvance(text) < box->editor()->width() * 5 / 2)
        text += QStringLiteral("word ");
    box->Text(text.trimmed());
    const int32_t wrapped = box->LineCount();
    EXPECT_GE(wrapped, 3);
    EXPECT_LE(wrapped, 4);

    // Four times the width holds the whole paragraph on one line. Going back to the old width must
    // bring back the old count, so the layout has to follow the width both ways.
    box->Width(box->Width() * 4);
    EXPECT_EQ(box->LineCount(), 1);
    box->Width(4260);
    EXPECT_EQ(box->LineCount(), wrapped);

    // A larger font wraps sooner.
    auto font = StdFont::fromQFont(box->editor()->document()->defaultFont());
    box->Font(font);
    // The size changes on the font object after the box was given it, so the box must lay out its
    // text again when a font it holds changes.
    font->Size(font->Size() * 2);
    EXPECT_GT(box->LineCount(), wrapped);
}

TEST(RichTextBoxFile, LoadsPlainAndRichTextFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto write = [&](const char* name, const QByteArray& bytes) {
        QFile file(dir.filePath(QLatin1String(name)));
        // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda returns
        // the file name.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // The QFile closes when the lambda ends, so the bytes are written out before the box opens
        // the file.
        return file.fileName();
    };
    // C3 A9 is an accented e in UTF-8. The next file holds the same letter as the single byte E9,
    // which is not valid UTF-8, so the loader must read it another way.
    const QString plain = write("plain.txt", "h\xc3\xa9llo\r\nworld");
    const QString latin = write("latin.txt", "caf\xe9");
    const QString rich = write("prompt.rtf",
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
        "{\\*\\generator Writer;}\\f0\\fs20 Caf\\'e9 {\\b bold}\\par\r\n\\u8364? euro}");
    const QString notRtf = write("fake.rtf", "just text");

    RichTextBox box;
    box.LoadFile(plain, RichTextBox::rtfText);
    EXPECT_EQ(box.Text(), QStringLiteral("h\u00e9llo\r\nworld"));
    box.LoadFile(latin, RichTextBox::rtfText);
    EXPECT_EQ(box.Text(), QStringLiteral("caf\u00e9"));
    // With no file type given, content that is not RTF loads as plain text in spite of the file's
    // extension.
    box.LoadFile(notRtf);
    EXPECT_EQ(box.Text(), QStringLiteral("just text"));

    box.LoadFile(rich);
    EXPECT_EQ(box.Text(), QStringLiteral("Caf\u00e9 bold\r\n\u20ac euro"));
    select(box, 5, 4);
    EXPECT_EQ(box.SelBold(), QVariant(true));
    EXPECT_EQ(box.SelFontSize(), QVariant(10.0f));
    select(box, 0, 4);
    EXPECT_EQ(box.SelBold(), QVariant(false));

    EXPECT_RAISES(ErrorNumber::FileNotFound, box.LoadFile(dir.filePath(QStringLiteral("missing.rtf"))));
    EXPECT_RAISES(ErrorNumber::InvalidPropertyValue, box.LoadFile(plain, 2));
    EXPECT_EQ(box.Text(), QStringLiteral("Caf\u00e9 bold\r\n\u20ac euro")); // a refused load changes nothing
}
