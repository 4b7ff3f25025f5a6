// SPDX-License-Identifier: MIT
// Text in a rectangle: alignment, measuring, prefixes, clipping, background modes and the
// selected font. Positions come from the font's metrics, never from fixed sizes.
#include "GdiTestSurface.h"
#include "testkit/GoogleTest.h"
#include "testkit/PixelProbe.h"

#include <QFont>
#include <QFontMetrics>
#include <gtest/gtest.h>

using namespace KestControls;
using namespace KestControls::gdi;
using KestTest::TestSurface;

namespace {

// Checks text output against measurements made with the same font, so that no expected position
// depends on the machine's font version or resolution. The fixture selects one font and two marker
// colours into a white surface; tests measure with extent(), draw with DrawText or TextOut, and
// then look at which pixels changed. In opaque mode the background colour makes the whole text
// cell visible, in transparent mode only the glyphs. The last test uses a surface of its own and
// runs many fonts and strings through both modes.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kInk = RGB(0, 0, 160);
constexpr COLORREF kCell = RGB(255, 255, 0);

class GdiText : public ::testing::Test {
protected:
    GdiText()
        : surface(200, 60)
    {
        QFont qfont(QStringLiteral("DejaVu Sans"), 12);
        font = createFontFromQFont(qfont);
        oldFont = SelectObject(surface.dc(), font);
        // Both colours differ from the white surface, so glyph, cell and untouched pixels can be
        // told apart.
        SetTextColor(surface.dc(), kInk);
        SetBkColor(surface.dc(), kCell);
    }
    ~GdiText() override
    {
        // The old font returns to the DC before this one is deleted. The surface itself is still
        // alive here, since members are destroyed after the destructor's body.
        SelectObject(surface.dc(), oldFont);
        DeleteObject(font);
    }

    // Measures with whatever font is selected at that moment, so a test that switches fonts gets
    // the new font's size. If the call fails the size stays 0 by 0 and the expectation reports it.
    QSize extent(const QString& text) const
    {
        int w = 0, h = 0;
        EXPECT_TRUE(GetTextExtentPoint32(surface.dc(), text, &w, &h));
        return { w, h };
    }
    // Everything drawn: with an opaque background, exactly the text's cell.
    QRect cellOf() const
    {
        // Counts every pixel that is not white, so the surface has to be refilled before each
        // drawing that is to be measured on its own.
        QRect bounds;
        const QImage image = surface.image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (TestKit::pixelAt(image, x, y) != kWhite)
                    bounds |= QRect(x, y, 1, 1);
        return bounds;
    }

    TestSurface surface;
    HFONT font = 0;
    HGDIOBJ oldFont = 0;
};

TEST_F(GdiText, SelectedFontSetsTheExtent)
{
    // The font is read back from its handle, and the metrics are made for the DC's own image, so
    // both sides measure the same font at the same resolution.
    QFont qfont;
    ASSERT_TRUE(fontOf(font, &qfont));
    const QFontMetrics metrics(qfont, dcImage(surface.dc()));
    const QSize size = extent(QStringLiteral("Progress"));
    EXPECT_EQ(size.height(), metrics.height());
    // Each character advances by its own whole-pixel width, so widths add up.
    int sum = 0;
    for (QChar c : QStringLiteral("Progress"))
        sum += metrics.horizontalAdvance(c);
    EXPECT_EQ(size.width(), sum);
    // A leading space must add exactly one space's advance, neither trimmed nor merged with the
    // letter after it.
    EXPECT_EQ(extent(QStringLiteral(" Progress")).width(),
        size.width() + metrics.horizontalAdvance(QLatin1Char(' ')));
    EXPECT_GT(size.height(), QFontMetrics(QFont(QStringLiteral("DejaVu Sans"), 8)).height())
        << "not the default font";
    EXPECT_GT(extent(QStringLiteral("Progress ")).width(), size.width()) << "a trailing space counts";
}

TEST_F(GdiText, ExtentsFollowTheSelectedFontAsItChanges)
{
    // Character widths are kept per font between calls: switching fonts back and forth must
    // measure each with its own widths, the first time and every time after.
    QFont bold(QStringLiteral("DejaVu Sans"), 12);
    bold.setBold(true);
    QFont italic(QStringLiteral("DejaVu Sans"), 20);
    italic.setItalic(true);
    const QFont fonts[]
        = { QFont(QStringLiteral("DejaVu Sans"), 12), bold, italic, QFont(QStringLiteral("DejaVu Sans"), 8) };
    const QString text = QStringLiteral("Copying files 42%");
    // The second pass meets fonts that have been measured before. Widths stored under the wrong
    // font would show up there, or on the first switch from one font to the next.
    for (int pass = 0; pass < 2; ++pass) {
        for (const QFont& qfont : fonts) {
            // Each round makes its own handle from the font, and puts the previous font back
            // before deleting it.
            const HFONT selected = createFontFromQFont(qfont);
            const HGDIOBJ previous = SelectObject(surface.dc(), selected);
            QFont drawn;
            ASSERT_TRUE(fontOf(selected, &drawn));
            const QFontMetrics metrics(drawn, dcImage(surface.dc()));
            int sum = 0;
            for (QChar c : text)
                sum += metrics.horizontalAdvance(c);
            EXPECT_EQ(extent(text), QSize(sum, metrics.height()))
                << qfont.toString().toStdString() << ", pass " << pass;
            SelectObject(surface.dc(), previous);
            DeleteObject(selected);
        }
    }
}

// The box is 180 wide and 50 high. A text 60 wide would be centred at 10 + (180 - 60) / 2 = 70 and
// right-aligned at 190 - 60 = 130. In the last case DT_BOTTOM has no effect without DT_SINGLELINE,
// so the text stays at the top, 5, while DT_RIGHT still applies.
TEST_F(GdiText, AlignmentFlagsPlaceTheTextCell)
{
    const QString text = QStringLiteral("Hg 42%");
    const QSize size = extent(text);
    const Rect box { 10, 5, 190, 55 };
    struct Case {
        const char* what;
        uint32_t flags;
        int x, y;
    };
    const Case cases[] = {
        { "left top", DT_LEFT | DT_TOP | DT_SINGLELINE, 10, 5 },
        { "centre", DT_CENTER | DT_VCENTER | DT_SINGLELINE, 10 + (180 - size.width()) / 2,
            5 + (50 - size.height()) / 2 },
        { "right bottom", DT_RIGHT | DT_BOTTOM | DT_SINGLELINE, 190 - size.width(), 55 - size.height() },
        { "vertical flags need a single line", DT_RIGHT | DT_BOTTOM, 190 - size.width(), 5 },
    };
    for (const Case& c : cases) {
        surface.fill(kWhite);
        // Only an opaque background makes the bounds equal the whole cell; the glyphs alone rarely
        // touch all its edges.
        SetBkMode(surface.dc(), OPAQUE);
        Rect rect = box;
        EXPECT_EQ(DrawText(surface.dc(), text, &rect, c.flags), size.height()) << c.what;
        EXPECT_EQ(cellOf(), QRect(QPoint(c.x, c.y), size)) << c.what;
        // Exactly two colours may appear: a third would be a blended glyph edge, or white showing
        // through the cell.
        EXPECT_EQ(surface.colors(QRect(QPoint(c.x, c.y), size)), (std::set { kCell, kInk }))
            << c.what << ": no anti-aliasing";
        EXPECT_EQ(rect, box) << "only DT_CALCRECT changes the rectangle";
    }
}

TEST_F(GdiText, TransparentModeChangesOnlyTheGlyphs)
{
    Rect rect { 0, 0, 200, 60 };
    SetBkMode(surface.dc(), TRANSPARENT);
    DrawText(surface.dc(), QStringLiteral("Copying files"), &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // The cell colour is absent, so no background was painted, and no shade lies between white and
    // the ink.
    EXPECT_EQ(surface.colors(QRect(0, 0, 200, 60)), (std::set { kWhite, kInk }));
}

TEST_F(GdiText, CalcRectMeasuresWithoutDrawing)
{
    const int lineHeight = extent(QStringLiteral("x")).height();
    // Far too small for the text on purpose: the result keeps left and top, while right and bottom
    // are replaced by the measured size.
    Rect single { 5, 5, 6, 6 };
    EXPECT_EQ(DrawText(surface.dc(), QStringLiteral("Hello there"), &single, DT_SINGLELINE | DT_CALCRECT),
        lineHeight);
    EXPECT_EQ(single, (Rect { 5, 5, 5 + extent(QStringLiteral("Hello there")).width(), 5 + lineHeight }));

    // Word wrap: as many whole words per line as fit; explicit breaks always break.
    const int twoWords = extent(QStringLiteral("aaa bbb")).width();
    // The width is exactly that of two words, so a line that just fits must not wrap. The third
    // word goes to a second line, and the wider first line sets the right edge.
    Rect wrapped { 0, 0, twoWords, 0 };
    EXPECT_EQ(DrawText(surface.dc(), QStringLiteral("aaa bbb ccc"), &wrapped, DT_WORDBREAK | DT_CALCRECT),
        2 * lineHeight);
    EXPECT_EQ(wrapped, (Rect { 0, 0, twoWords, 2 * lineHeight }));
    // One pixel holds no word, so each gets a line of its own, and the right edge grows to the
    // widest of them instead of staying at 1.
    Rect narrow { 0, 0, 1, 0 };
    EXPECT_EQ(DrawText(surface.dc(), QStringLiteral("aaa bbb ccc"), &narrow, DT_WORDBREAK | DT_CALCRECT),
        3 * lineHeight);
    EXPECT_EQ(narrow.right,
        std::max({ extent(QStringLiteral("aaa")).width(), extent(QStringLiteral("bbb")).width(),
            extent(QStringLiteral("ccc")).width() }))
        << "a word wider than the line stands alone";
    // A carriage return followed by a line feed is one break, giving three lines and not four.
    Rect lines { 0, 0, 200, 0 };
    EXPECT_EQ(
        DrawText(surface.dc(), QStringLiteral("one\ntwo\r\nthree"), &lines, DT_CALCRECT), 3 * lineHeight);
    // Empty text measures as nothing: the height is 0, not one line, and the rectangle collapses
    // onto its top-left corner.
    Rect empty { 3, 4, 50, 50 };
    EXPECT_EQ(DrawText(surface.dc(), QString(), &empty, DT_CALCRECT), 0);
    EXPECT_EQ(empty, (Rect { 3, 4, 3, 4 }));

    EXPECT_EQ(surface.colors(QRect(0, 0, 200, 60)), std::set { kWhite }) << "DT_CALCRECT draws nothing";
}

TEST_F(GdiText, PrefixesUnderlineUnlessSwitchedOff)
{
    struct Case {
        QString text;
        uint32_t flags;
        QString shown;
    };
    // A single & is removed and marks the next character, a doubled one shows as one &, and
    // DT_NOPREFIX leaves the text as it is.
    const Case cases[] = {
        { QStringLiteral("&File"), DT_SINGLELINE, QStringLiteral("File") },
        { QStringLiteral("A&&B"), DT_SINGLELINE, QStringLiteral("A&B") },
        { QStringLiteral("&File"), DT_SINGLELINE | DT_NOPREFIX, QStringLiteral("&File") },
    };
    for (const Case& c : cases) {
        Rect rect { 0, 0, 200, 60 };
        // Comparing with the extent of the text as shown proves that the & takes up no width.
        DrawText(surface.dc(), c.text, &rect, c.flags | DT_CALCRECT);
        EXPECT_EQ(rect.right, extent(c.shown).width()) << c.text.toStdString();
    }
    // The underline sits below the baseline, under the marked character only.
    Rect rect { 0, 0, 200, 60 };
    SetBkMode(surface.dc(), TRANSPARENT);
    // The unmarked first character moves the x away from the left edge, so the underline's
    // position has to follow the width of the text before it.
    DrawText(surface.dc(), QStringLiteral("_&x"), &rect, DT_SINGLELINE);
    QFont qfont;
    fontOf(font, &qfont);
    const QFontMetrics metrics(qfont, dcImage(surface.dc()));
    // The text starts at row 0, so the row numbered by the ascent is the first below the baseline.
    // The underline is at least one row further down: an ascent of 15 and an underline position of
    // 0 give row 16.
    const int underline = metrics.ascent() + std::max(1, metrics.underlinePos());
    const int from = extent(QStringLiteral("_")).width(), to = extent(QStringLiteral("_x")).width();
    // Probes the middle of the x. That letter has no part below the baseline, so ink in this row
    // can only be the underline.
    EXPECT_PIXEL(surface.image(), (from + to) / 2, underline, kInk);
    // Without this refill the underline from the first drawing would still be there for the check
    // below.
    surface.fill(kWhite);
    DrawText(surface.dc(), QStringLiteral("_x"), &rect, DT_SINGLELINE);
    EXPECT_PIXEL(surface.image(), (from + to) / 2, underline, kWhite) << "no underline without a prefix";
}

TEST_F(GdiText, TextIsClippedToItsRectangleUnlessNoClip)
{
    const QString text = QStringLiteral("WWWWWWWW");
    const int width = extent(text).width();
    for (bool noClip : { false, true }) {
        surface.fill(kWhite);
        SetBkMode(surface.dc(), OPAQUE);
        // Half the text's width: for a text 120 wide the rectangle ends at 60, so the last painted
        // column is 59 when clipped and 119 with DT_NOCLIP.
        Rect rect { 0, 0, width / 2, 60 };
        DrawText(surface.dc(), text, &rect, DT_SINGLELINE | (noClip ? DT_NOCLIP : 0));
        EXPECT_EQ(cellOf().right(), noClip ? width - 1 : width / 2 - 1) << (noClip ? "DT_NOCLIP" : "clipped");
    }
    // The DC's clip region applies as well, and TextOut fills its cell at the point given.
    surface.fill(kWhite);
    const HRGN clip = CreateRectRgn(0, 0, 20, 60);
    SelectClipRgn(surface.dc(), clip);
    DeleteObject(clip);
    EXPECT_TRUE(TextOut(surface.dc(), 3, 7, text));
    // The clip ends before column 20 and the text starts at 3, which leaves columns 3 to 19, 17 of
    // them. The height is not cut.
    EXPECT_EQ(cellOf(), QRect(3, 7, 17, extent(text).height()));
    SelectClipRgn(surface.dc(), 0);
}

TEST_F(GdiText, EllipsisShortensLinesThatDoNotFit)
{
    const QString text = QStringLiteral("A long caption");
    const int width = extent(QStringLiteral("A long")).width();
    // Wide enough for the first words but not for the whole caption, so the line has to be
    // shortened. DT_CALCRECT then reports the width of the shortened text, which must fit the room
    // given and must not vanish altogether.
    Rect rect { 0, 0, width, 60 };
    DrawText(surface.dc(), text, &rect, DT_SINGLELINE | DT_END_ELLIPSIS | DT_CALCRECT);
    EXPECT_LE(rect.right, width);
    EXPECT_GT(rect.right, 0);
}

} // namespace

namespace {

// What drawn text covers: with an opaque background, exactly its measured box (the extent at
// the point it was drawn), and in either mode no ink outside that box, so whoever clips or
// clears by the measured width neither cuts a letter nor leaves one behind.
TEST(GdiTextCover, TheOpaqueBoxIsTheMeasuredExtentAndHoldsAllTheInk)
{
    // Sizes are in pixels, so they do not vary with the screen's resolution. Bold and italic are
    // included because slanted or heavier letters tend to reach beyond their own advance.
    const struct {
        const char* name;
        int pixels;
        bool bold;
        bool italic;
    } fonts[] = {
        { "DejaVu Sans", 11, false, false }, { "DejaVu Sans", 13, false, false },
        { "DejaVu Sans", 16, true, false }, { "DejaVu Sans", 12, false, true },
        { "DejaVu Sans", 19, true, true }, { "DejaVu Serif", 15, false, false },
        { "DejaVu Serif", 27, false, true }, { "DejaVu Sans Mono", 14, false, true },
        { "Tahoma", 11, false, false }, // not installed: the same fallback for both
    };
    // The strings favour letters that overhang, such as f and j, and pairs that are often kerned,
    // such as AV. The accented one is split in two because the c after \xa9 is itself a hex digit
    // and would be read as part of the escape.
    const char* texts[] = { "DEF", "KestControls", "Wj, iff.", "AVAVA", "fff", "jump", "0123456789 %",
        "Sel\xc3\xa9"
        "ction \xc3\x84g",
        "f", "T.", "(/)" };
    constexpr COLORREF kPaper = RGB(255, 255, 255);
    constexpr COLORREF kBox = RGB(255, 255, 0);
    constexpr COLORREF kInkColour = RGB(0, 0, 160);
    // Wider and higher than the boxes used below, which end before column 400, so ink that leaves
    // its box still lands on the surface and is seen.
    TestSurface surface(420, 80);
    const HDC dc = surface.dc();
    SetTextColor(dc, kInkColour);
    SetBkColor(dc, kBox);
    // Every pixel of one colour, and every pixel that is not the paper.
    const auto boundsOf = [&](COLORREF colour, bool notPaper) {
        QRect bounds;
        const QImage image = surface.image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const COLORREF pixel = TestKit::pixelAt(image, x, y);
                // With notPaper set the colour argument is ignored, which is why the caller
                // further down can pass 0.
                if (notPaper ? pixel != kPaper : pixel == colour)
                    bounds |= QRect(x, y, 1, 1);
            }
        return bounds;
    };
    for (const auto& f : fonts) {
        QFont qfont(QString::fromLatin1(f.name));
        qfont.setPixelSize(f.pixels);
        qfont.setBold(f.bold);
        qfont.setItalic(f.italic);
        const HFONT font = createFontFromQFont(qfont);
        const HGDIOBJ previous = SelectObject(dc, font);
        for (const char* t : texts) {
            const QString text = QString::fromUtf8(t);
            SCOPED_TRACE(
                QStringLiteral("%1 %2px%3%4: \"%5\"")
                    .arg(QLatin1String(f.name))
                    .arg(f.pixels)
                    .arg(QLatin1String(f.bold ? " bold" : ""), QLatin1String(f.italic ? " italic" : ""), text)
                    .toStdString());
            int width = 0;
            int height = 0;
            ASSERT_TRUE(GetTextExtentPoint32(dc, text, &width, &height));
            // TextOut at a point, and DrawText placing the box left, centred and right.
            const QRect at(30, 10, width, height);
            const Rect box { 20, 10, 400, 10 + height };
            // Flags of 0 stand for TextOut. The DrawText rows include DT_SINGLELINE, so theirs are
            // never 0. The box spans 380 pixels from 20 to 400: a text 100 wide is centred at 20 +
            // 140 = 160 and right-aligned at 300.
            const struct {
                const char* how;
                uint32_t flags;
                QRect expected;
            } draws[] = {
                { "TextOut", 0, at },
                { "DrawText left", DT_LEFT | DT_SINGLELINE, QRect(20, 10, width, height) },
                { "DrawText centred", DT_CENTER | DT_SINGLELINE,
                    QRect(20 + (380 - width) / 2, 10, width, height) },
                { "DrawText right", DT_RIGHT | DT_SINGLELINE, QRect(400 - width, 10, width, height) },
            };
            for (const auto& draw : draws) {
                for (int mode : { OPAQUE, TRANSPARENT }) {
                    // Each drawing starts from clean paper, or the bounds would include the one
                    // before.
                    surface.fill(kPaper);
                    SetBkMode(dc, mode);
                    if (draw.flags == 0) {
                        ASSERT_TRUE(TextOut(dc, at.x(), at.y(), text));
                    } else {
                        Rect rect = box;
                        DrawText(dc, text, &rect, draw.flags);
                    }
                    const QRect ink = boundsOf(kInkColour, false);
                    // Makes sure that something was drawn at all, so that blank output is reported
                    // as such and not just as ink in the wrong place.
                    EXPECT_FALSE(ink.isEmpty()) << draw.how;
                    EXPECT_TRUE(draw.expected.contains(ink))
                        << draw.how << (mode == OPAQUE ? " opaque" : " transparent") << ": ink at " << ink.x()
                        << ',' << ink.y() << ' ' << ink.width() << 'x' << ink.height() << ", box at "
                        << draw.expected.x() << ',' << draw.expected.y() << ' ' << width << 'x' << height;
                    // A transparent drawing leaves the box as paper, so its full extent can only
                    // be checked in opaque mode.
                    if (mode == OPAQUE) {
                        EXPECT_EQ(boundsOf(0, true), draw.expected) << draw.how << ": the opaque box";
                    }
                }
            }
            // DT_CALCRECT measures the same box.
            Rect calc { 0, 0, 400, 80 };
            // With left and top at 0, the right and bottom edges are the measured width and height
            // themselves.
            DrawText(dc, text, &calc, DT_SINGLELINE | DT_CALCRECT);
            EXPECT_EQ(calc, (Rect { 0, 0, width, height }));
        }
        SelectObject(dc, previous);
        DeleteObject(font);
    }
}

} // namespace
