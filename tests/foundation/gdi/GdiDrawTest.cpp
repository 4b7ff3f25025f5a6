// SPDX-License-Identifier: MIT
// Fills, lines, shapes, edges, gradients, pixels and system colours, checked pixel by pixel.
#include "GdiTestSurface.h"

#include "foundation/gdi/ScopedObject.h"
#include "testkit/GoogleTest.h"
#include "testkit/PixelProbe.h"

#include <QApplication>
#include <QPalette>
#include <gtest/gtest.h>

using namespace KestControls;
using namespace KestControls::gdi;
using KestTest::TestSurface;

namespace {

// Checks the GDI-style drawing calls by painting on small memory surfaces and comparing the
// resulting pixels with exact colours. Most tests follow one path: a TestSurface starts in one
// plain colour, a pen, brush or clip region is set on its DC, a call draws, and image(),
// inkBounds() or colors() reads the result back. Expected system colours come from the
// application's palette or GetSysColor, so they hold under whatever palette the run starts with.
// That palette is shared by the whole process, so a test that replaces it puts the saved one back.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
// All bits set. RGB() leaves the top byte zero, so no real colour equals this value. The pixel
// calls are expected to return it for points they cannot reach, and translateColor() for colours
// it cannot translate.
constexpr COLORREF kInvalid = 0xFFFFFFFFu;

// Rebuilds the colour channel by channel because the two formats order their bytes differently:
// QColor(1, 2, 3) is 0xFF010203 as a QRgb but 0x00030201 as a COLORREF. The palette is read at the
// moment of the call, so a value taken before a palette change keeps the old colour.
COLORREF paletteColor(QPalette::ColorRole role, QPalette::ColorGroup group = QPalette::Active)
{
    const QRgb c = QApplication::palette().color(group, role).rgb();
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

// Draws one line with a fresh pen and puts the old pen back.
void drawLine(HDC dc, Point from, Point to, int style, COLORREF color)
{
    // This must be a named local: the pen has to stay selected until both calls below are done,
    // and an unnamed temporary would end with its own statement.
    const ScopedObject pen(dc, CreatePen(style, 1, color), Ownership::Owned);
    MoveToEx(dc, from.x, from.y);
    LineTo(dc, to.x, to.y);
}

// Draws the same spans in both directions, since the omitted pixel has to move with the direction:
// it is the point the line goes to, not the right or lower end. The last two cases add a shallow
// and a steep slope.
TEST(GdiLines, LeaveOutTheirEndPixel)
{
    struct Case {
        Point from, to;
    };
    const Case cases[] = {
        { { 1, 5 }, { 9, 5 } },
        { { 9, 5 }, { 1, 5 } },
        { { 5, 1 }, { 5, 9 } },
        { { 5, 9 }, { 5, 1 } },
        { { 1, 1 }, { 9, 9 } },
        { { 9, 1 }, { 1, 9 } },
        { { 1, 2 }, { 9, 5 } },
        { { 2, 9 }, { 4, 1 } },
    };
    for (const Case& c : cases) {
        // The coordinates run from 1 to 9 on a surface of 0 to 10, so a line that overshoots by
        // one pixel still lands on the surface and spoils the count below.
        TestSurface surface(11, 11);
        drawLine(surface.dc(), c.from, c.to, PS_SOLID, kRed);
        const QImage image = surface.image();
        SCOPED_TRACE(testing::Message()
            << "(" << c.from.x << "," << c.from.y << ") -> (" << c.to.x << "," << c.to.y << ")");
        EXPECT_PIXEL(image, c.from.x, c.from.y, kRed);
        EXPECT_PIXEL(image, c.to.x, c.to.y, kWhite);
        int drawn = 0;
        for (int y = 0; y < 11; ++y)
            for (int x = 0; x < 11; ++x)
                drawn += TestKit::pixelAt(image, x, y) == kRed;
        // A line has one pixel per step along its longer axis, counting the start and not the end.
        // For (1,2) to (9,5) that is max(8, 3) = 8, for (2,9) to (4,1) max(2, 8) = 8.
        EXPECT_EQ(drawn, std::max(std::abs(c.to.x - c.from.x), std::abs(c.to.y - c.from.y)));
        EXPECT_EQ(surface.colors(image.rect()), (std::set { kWhite, kRed })) << "never anti-aliased";
    }
}

// Turns the drawn row into a string and compares it with the expected pattern. A dot pen of length
// 8 draws columns 0 to 2, skips 3 to 5 and starts again at 6 and 7; column 8 is the end point,
// which stays untouched even in opaque mode.
TEST(GdiLines, StyledPensRepeatTheirPatternAndFillGapsOnlyWhenOpaque)
{
    // A dot is 3 pixels on, 3 off; a dash 18 on, 6 off.
    struct Case {
        int style;
        int length;
        int bkMode;
        // The strings run past the line's length on purpose, so their trailing '.' also proves
        // that the line stops where it should. A dash of length 26 is 18 on, 6 off and 2 on,
        // followed by two untouched pixels.
        const char*
            expected; // one character per pixel from x = 0: '#' pen, 'o' background colour, '.' untouched
    };
    const Case cases[] = {
        { PS_DOT, 12, TRANSPARENT, "###...###..." },
        { PS_DOT, 12, OPAQUE, "###ooo###ooo." },
        { PS_DOT, 8, TRANSPARENT, "###...##.." },
        { PS_DASH, 26, TRANSPARENT, "##################......##.." },
        { PS_DASH, 20, OPAQUE, "##################oo." },
    };
    // Differs from both the pen and the white surface, so a gap that was filled can be told from
    // one that was skipped.
    constexpr COLORREF kGap = RGB(0, 200, 0);
    for (const Case& c : cases) {
        TestSurface surface(30, 1);
        // Mode and background colour are state of the DC and are consulted when the line is drawn,
        // so both have to be set first.
        SetBkMode(surface.dc(), c.bkMode);
        SetBkColor(surface.dc(), kGap);
        drawLine(surface.dc(), { 0, 0 }, { c.length, 0 }, c.style, kRed);
        std::string actual;
        for (size_t x = 0; x < std::strlen(c.expected); ++x) {
            const COLORREF p = surface.at(int(x), 0);
            actual += p == kRed ? '#' : p == kGap ? 'o' : '.';
        }
        EXPECT_EQ(actual, c.expected) << "style " << c.style << ", length " << c.length;
    }
}

// A 3-pixel pen centred on row 4 covers rows 3 to 5. Flat ends add nothing beyond the line, so it
// still covers columns 2 to 11 and leaves out 12. The single colour in that area shows that the
// dash style has no effect at this width. QRect built from two points includes both of them.
TEST(GdiLines, WidePensAreSolidWithFlatEnds)
{
    TestSurface surface(20, 9);
    {
        const ScopedObject pen(surface.dc(), CreatePen(PS_DASH, 3, kBlue), Ownership::Owned);
        MoveToEx(surface.dc(), 2, 4);
        LineTo(surface.dc(), 12, 4);
    }
    EXPECT_EQ(surface.inkBounds(kWhite), QRect(QPoint(2, 3), QPoint(11, 5)));
    EXPECT_EQ(surface.colors(QRect(QPoint(2, 3), QPoint(11, 5))), std::set { kBlue });
}

// Draws the same rectangle three times, taking away first the pen and then the brush, to show
// which pixels each of them is responsible for.
TEST(GdiShapes, RectangleOutlinesWithThePenAndFillsWithTheBrush)
{
    TestSurface surface(12, 12);
    const HDC dc = surface.dc();
    const HPEN pen = CreatePen(PS_SOLID, 1, kRed);
    const HBRUSH brush = CreateSolidBrush(kBlue);
    const HGDIOBJ oldPen = SelectObject(dc, pen);
    const HGDIOBJ oldBrush = SelectObject(dc, brush);
    Rectangle(dc, 2, 3, 8, 10);
    const QImage image = surface.image();
    EXPECT_EQ(surface.inkBounds(kWhite), QRect(QPoint(2, 3), QPoint(7, 9)))
        << "right and bottom are exclusive";
    // The four corners, then one point inside the top edge and one inside the left edge. The last
    // included column and row are 7 and 9, one less than the 8 and 10 passed in.
    for (auto [x, y] : { std::pair { 2, 3 }, { 7, 3 }, { 7, 9 }, { 2, 9 }, { 4, 3 }, { 2, 6 } })
        EXPECT_PIXEL(image, x, y, kRed);
    // Leaving out the one-pixel outline on each side turns columns 2 to 7 into 3 to 6 and rows 3
    // to 9 into 4 to 8.
    EXPECT_EQ(surface.colors(QRect(QPoint(3, 4), QPoint(6, 8))), std::set { kBlue });

    // Without a pen the fill is one pixel narrower and shorter, as on the platform.
    surface.fill(kWhite);
    // The ink now ends at column 6 and row 8, where the outlined rectangle ended at 7 and 9.
    SelectObject(dc, GetStockObject(NULL_PEN));
    Rectangle(dc, 2, 3, 8, 10);
    EXPECT_EQ(surface.inkBounds(kWhite), QRect(QPoint(2, 3), QPoint(6, 8)));

    // Neither pen nor brush: nothing.
    surface.fill(kWhite);
    // The null pen from the step above is still selected, which is what leaves this call with
    // nothing to draw.
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, 2, 3, 8, 10);
    EXPECT_TRUE(surface.inkBounds(kWhite).isNull());

    // The objects kept from the first two SelectObject calls go back before the new pen and brush
    // are deleted, so the DC is not left holding a deleted handle.
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(pen);
    DeleteObject(brush);
}

// The four points are not closed by a repeated first point, so the edge from (2,9) back to (2,2)
// has to be added by the call. Unlike Rectangle, the outline includes the highest coordinates: the
// ink reaches 9, not 8. No pen is selected here, so the DC's initial black one draws the outline.
TEST(GdiShapes, PolygonFillsItsInsideAndOutlinesEveryEdge)
{
    TestSurface surface(12, 12);
    const HDC dc = surface.dc();
    const HBRUSH brush = CreateSolidBrush(kBlue);
    const HGDIOBJ oldBrush = SelectObject(dc, brush);
    const Point square[] = { { 2, 2 }, { 9, 2 }, { 9, 9 }, { 2, 9 } };
    EXPECT_TRUE(Polygon(dc, square, 4));
    // One point encloses no area and is refused. The call comes before the pixel checks, so it
    // must not disturb the square already drawn either.
    EXPECT_FALSE(Polygon(dc, square, 1));
    // The outline (black pen) passes through every vertex; the inside is the brush.
    EXPECT_EQ(surface.inkBounds(kWhite), QRect(QPoint(2, 2), QPoint(9, 9)));
    for (const Point& p : square)
        EXPECT_PIXEL(surface.image(), p.x, p.y, RGB(0, 0, 0));
    EXPECT_EQ(surface.colors(QRect(QPoint(3, 3), QPoint(8, 8))), std::set { kBlue });
    SelectObject(dc, oldBrush);
    DeleteObject(brush);
}

TEST(GdiFills, FillRectTakesSolidSystemAndNullBrushes)
{
    TestSurface surface(6, 6);
    const HDC dc = surface.dc();
    const HBRUSH solid = CreateSolidBrush(kRed);
    // The return value reports success, not whether anything was painted: the null brush and the
    // inverted rectangle below return 1 as well.
    EXPECT_EQ(FillRect(dc, { 1, 1, 3, 4 }, solid), 1);
    // This QRect takes x, y, width and height: the rectangle { 1, 1, 3, 4 } covers columns 1 and 2
    // and rows 1 to 3.
    EXPECT_EQ(surface.inkBounds(kWhite), QRect(1, 1, 2, 3));
    EXPECT_EQ(FillRect(dc, { 0, 0, 6, 6 }, GetStockObject(NULL_BRUSH)), 1);
    EXPECT_EQ(FillRect(dc, { 5, 5, 2, 2 }, solid), 1) << "an inverted rectangle fills nothing";
    // The bounds are the same as before, so neither of the two calls above painted. Had the
    // inverted rectangle been put in order, it would have filled columns and rows 2 to 4 and
    // enlarged them.
    EXPECT_EQ(surface.inkBounds(kWhite), QRect(1, 1, 2, 3));
    DeleteObject(solid);

    // A system-colour brush follows the application's palette at each use.
    const HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
    FillRect(dc, { 0, 0, 6, 6 }, face);
    EXPECT_PIXEL(surface.image(), 0, 0, paletteColor(QPalette::Button));
    const QPalette saved = QApplication::palette();
    QPalette changed = saved;
    changed.setColor(QPalette::Button, QColor(1, 2, 3));
    QApplication::setPalette(changed);
    // The handle is the one fetched before the palette changed, so the new colour can only come
    // from looking it up again while painting.
    FillRect(dc, { 0, 0, 6, 6 }, face);
    QApplication::setPalette(saved);
    EXPECT_PIXEL(surface.image(), 0, 0, RGB(1, 2, 3));
}

// An OLE_COLOR with 0x80 in its top byte carries a system colour index in its low byte; with a
// zero top byte it is already a colour. So 0x8000000F is index 15, the button face, while
// 0x00123456 passes through unchanged.
TEST(GdiColors, SystemColorsComeFromThePaletteAndBadIndicesFail)
{
    struct Case {
        OLE_COLOR color;
        bool ok;
        COLORREF expected;
    };
    const Case cases[] = {
        { 0x8000000F, true, paletteColor(QPalette::Button) },
        { 0x80000012, true, paletteColor(QPalette::ButtonText) },
        { 0x80000005, true, paletteColor(QPalette::Base) },
        { 0x80000008, true, paletteColor(QPalette::Text) },
        { 0x80000010, true, paletteColor(QPalette::Dark) },
        { 0x80000014, true, paletteColor(QPalette::Light) },
        { 0x80000015, true, paletteColor(QPalette::Shadow) },
        { 0x80000016, true, paletteColor(QPalette::Midlight) },
        { 0x8000000D, true, paletteColor(QPalette::Highlight) },
        { 0x80000018, true, paletteColor(QPalette::ToolTipBase) },
        { 0x80000011, true, paletteColor(QPalette::Text, QPalette::Disabled) },
        { 0x00123456, true, 0x00123456 },
        { 0x80000019, false, 0 }, // index 25: no colour
        { 0x8000001F, false, 0 }, // beyond the table
        { 0x800000FF, false, 0 },
    };
    for (const Case& c : cases) {
        // A recognisable start value: on failure the call must leave the caller's variable as it
        // was, and any write would show.
        COLORREF out = 0xABCDEF;
        EXPECT_EQ(OleTranslateColor(c.color, &out), c.ok) << std::hex << c.color;
        EXPECT_EQ(out, c.ok ? c.expected : 0xABCDEF) << std::hex << c.color;
        // The same translation in the forms the controls use: -1, an invalid QColor, or the
        // caller's own colour for what cannot be translated.
        EXPECT_EQ(translateColor(c.color), c.ok ? c.expected : kInvalid) << std::hex << c.color;
        EXPECT_EQ(translateColor(c.color, kRed), c.ok ? c.expected : kRed) << std::hex << c.color;
        EXPECT_EQ(toQColor(c.color).isValid(), c.ok) << std::hex << c.color;
        EXPECT_EQ(toQColor(c.color, Qt::blue), c.ok ? qColorOf(c.expected) : QColor(Qt::blue))
            << std::hex << c.color;
    }
    EXPECT_EQ(qColorOf(RGB(1, 2, 3)), QColor(1, 2, 3));
    EXPECT_FALSE(qColorOf(kInvalid).isValid());
    EXPECT_EQ(GetSysColor(COLOR_3DDKSHADOW), paletteColor(QPalette::Shadow));
    // An index outside the table gives 0, which is also black. The result alone cannot tell the
    // two apart, whereas OleTranslateColor reports success separately.
    EXPECT_EQ(GetSysColor(99), 0u);
}

// The classic 3D colours, read at each ring of a 10 x 10 edge: outer top-left, inner top-left,
// inner bottom-right, outer bottom-right.
TEST(GdiEdges, EdgesUseTheClassicColoursRingByRing)
{
    struct Case {
        const char* what;
        uint32_t edge, flags;
        // These hold COLOR_ indices, not colours. They are looked up only inside the loop, after
        // the test palette is in place, so they match what DrawEdge sees.
        int outerTopLeft, innerTopLeft, innerBottomRight, outerBottomRight;
    };
    // BF_SOFT swaps the two top-left rings and leaves the bottom-right ones alone: raised goes
    // from light outside and highlight inside to highlight outside and light inside. BF_FLAT and
    // BF_MONO replace the colours of all four rings.
    const Case cases[] = {
        { "raised", EDGE_RAISED, BF_RECT, COLOR_3DLIGHT, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW,
            COLOR_3DDKSHADOW },
        { "raised soft", EDGE_RAISED, BF_RECT | BF_SOFT, COLOR_BTNHIGHLIGHT, COLOR_3DLIGHT, COLOR_BTNSHADOW,
            COLOR_3DDKSHADOW },
        { "sunken", EDGE_SUNKEN, BF_RECT, COLOR_BTNSHADOW, COLOR_3DDKSHADOW, COLOR_3DLIGHT,
            COLOR_BTNHIGHLIGHT },
        { "sunken soft", EDGE_SUNKEN, BF_RECT | BF_SOFT, COLOR_3DDKSHADOW, COLOR_BTNSHADOW, COLOR_3DLIGHT,
            COLOR_BTNHIGHLIGHT },
        { "etched", EDGE_ETCHED, BF_RECT, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW,
            COLOR_BTNHIGHLIGHT },
        { "bump", EDGE_BUMP, BF_RECT, COLOR_3DLIGHT, COLOR_3DDKSHADOW, COLOR_3DLIGHT, COLOR_3DDKSHADOW },
        { "flat", EDGE_SUNKEN, BF_RECT | BF_FLAT, COLOR_BTNSHADOW, COLOR_BTNFACE, COLOR_BTNFACE,
            COLOR_BTNSHADOW },
        { "mono", EDGE_RAISED, BF_RECT | BF_MONO, COLOR_WINDOWFRAME, COLOR_WINDOW, COLOR_WINDOW,
            COLOR_WINDOWFRAME },
    };
    // A palette where every role differs, so no colour can stand in for another.
    const QPalette saved = QApplication::palette();
    QPalette distinct = saved;
    int shade = 10;
    // The seven roles get red values 40, 70, 100 and so on up to 220, all different and within a
    // byte. With green at zero, none of them can match the green surface used below.
    for (auto role : { QPalette::Button, QPalette::Light, QPalette::Midlight, QPalette::Dark,
             QPalette::Shadow, QPalette::Base, QPalette::WindowText })
        distinct.setColor(role, QColor(shade += 30, 0, 0));
    QApplication::setPalette(distinct);
    for (const Case& c : cases) {
        TestSurface surface(10, 10, RGB(0, 255, 0));
        Rect rect { 0, 0, 10, 10 };
        ASSERT_TRUE(DrawEdge(surface.dc(), &rect, c.edge, c.flags));
        const QImage image = surface.image();
        SCOPED_TRACE(c.what);
        // Each ring is one pixel wide. Row 0 and column 0 belong to the outer top-left, row 1 to
        // the inner top-left, column 8 to the inner bottom-right and row 9 to the outer
        // bottom-right. Probing at 4 keeps clear of the corners, where two sides meet.
        EXPECT_PIXEL(image, 4, 0, GetSysColor(c.outerTopLeft));
        EXPECT_PIXEL(image, 0, 4, GetSysColor(c.outerTopLeft));
        EXPECT_PIXEL(image, 4, 1, GetSysColor(c.innerTopLeft));
        EXPECT_PIXEL(image, 8, 4, GetSysColor(c.innerBottomRight));
        EXPECT_PIXEL(image, 4, 9, GetSysColor(c.outerBottomRight));
        // The bottom-right colour owns the top-right and bottom-left corners.
        EXPECT_PIXEL(image, 9, 0, GetSysColor(c.outerBottomRight));
        EXPECT_PIXEL(image, 0, 9, GetSysColor(c.outerBottomRight));
        EXPECT_PIXEL(image, 4, 4, RGB(0, 255, 0)) << "the middle is left alone";
        EXPECT_EQ(rect, (Rect { 0, 0, 10, 10 })) << "unchanged without BF_ADJUST";
    }
    QApplication::setPalette(saved);
}

// Only the left and top sides are drawn. Each has two rings, so BF_ADJUST moves left and top in by
// 2 and leaves right and bottom at 10.
TEST(GdiEdges, SidesMiddleAndAdjust)
{
    TestSurface surface(10, 10, RGB(0, 255, 0));
    Rect rect { 0, 0, 10, 10 };
    DrawEdge(surface.dc(), &rect, EDGE_SUNKEN, BF_LEFT | BF_TOP | BF_MIDDLE | BF_ADJUST);
    EXPECT_EQ(rect, (Rect { 2, 2, 10, 10 }));
    const QImage image = surface.image();
    EXPECT_PIXEL(image, 9, 0, GetSysColor(COLOR_BTNSHADOW)) << "no right side: the top runs to the end";
    EXPECT_PIXEL(image, 5, 5, GetSysColor(COLOR_BTNFACE));
    // With no right or bottom side, the middle fill runs all the way into this corner.
    EXPECT_PIXEL(image, 9, 9, GetSysColor(COLOR_BTNFACE));

    // Two rings on each side need more room than one pixel offers. Shrinking by the full border
    // would push left past right, so the adjusted rectangle must stop before it inverts.
    Rect tiny { 0, 0, 1, 1 };
    EXPECT_TRUE(DrawEdge(surface.dc(), &tiny, EDGE_RAISED, BF_RECT | BF_ADJUST));
    EXPECT_LE(tiny.left, tiny.right);
    EXPECT_FALSE(DrawEdge(surface.dc(), nullptr, EDGE_RAISED, BF_RECT));
}

TEST(GdiFills, GradientsRunExactlyFromTheFirstToTheLastColour)
{
    // Red rises, blue falls and green stays at 100, so a swapped channel or a reversed direction
    // changes the result.
    const COLORREF from = RGB(0, 100, 255), to = RGB(255, 100, 0);
    for (bool vertical : { false, true }) {
        TestSurface surface(11, 11);
        ASSERT_TRUE(GradientFillRect(surface.dc(), { 0, 0, 11, 11 }, from, to, vertical));
        const QImage image = surface.image();
        // Here i counts along the gradient and across counts at right angles to it, so the same
        // checks serve both directions.
        auto at = [&](int i, int across) {
            return vertical ? TestKit::pixelAt(image, across, i) : TestKit::pixelAt(image, i, across);
        };
        SCOPED_TRACE(vertical ? "vertical" : "horizontal");
        EXPECT_EQ(at(0, 3), from);
        EXPECT_EQ(at(10, 7), to);
        // Halfway, 127.5 rounds to the even 128.
        EXPECT_EQ(at(5, 0), RGB(128, 100, 128));
        EXPECT_EQ(at(5, 0), at(5, 10)) << "each column (row) is one colour";
    }
    // With 11 columns the last colour sits at index 10. With a single column the first and last
    // index are the same, and the first colour has to win.
    TestSurface one(1, 3);
    GradientFillRect(one.dc(), { 0, 0, 1, 3 }, from, to, false);
    EXPECT_PIXEL(one.image(), 0, 2, from) << "a one-column gradient is the first colour";
}

TEST(GdiClipping, ClipRegionsLimitEveryDrawingCall)
{
    TestSurface surface(10, 10);
    const HDC dc = surface.dc();
    // Right and bottom are exclusive, so the clip covers columns and rows 2 to 5, a 4 by 4 square.
    const HRGN clip = CreateRectRgn(2, 2, 6, 6);
    EXPECT_EQ(SelectClipRgn(dc, clip), SIMPLEREGION);
    DeleteObject(clip); // the DC keeps its own copy

    const HBRUSH brush = CreateSolidBrush(kRed);
    FillRect(dc, { 0, 0, 10, 10 }, brush);
    EXPECT_EQ(surface.inkBounds(kWhite), QRect(2, 2, 4, 4));

    surface.fill(kWhite); // clipped as well: only the clip area turns white again
    // The line crosses the clip and keeps only columns 2 to 5 of row 4. The gradient in row 0 and
    // the pixel at (8,8) lie wholly outside it, so neither may add to the bounds checked below.
    drawLine(dc, { 0, 4 }, { 10, 4 }, PS_SOLID, kBlue);
    GradientFillRect(dc, { 0, 0, 10, 1 }, kBlue, kBlue, false);
    SetPixel(dc, 8, 8, kBlue);
    EXPECT_EQ(surface.inkBounds(kWhite), QRect(2, 4, 4, 1));
    EXPECT_EQ(GetPixel(dc, 8, 8), kInvalid) << "outside the clip region";
    EXPECT_EQ(SetPixel(dc, 8, 8, kBlue), kInvalid);

    // Passing no region removes the clip. The result is still SIMPLEREGION, and the fill that
    // follows reaches the whole surface again.
    EXPECT_EQ(SelectClipRgn(dc, 0), SIMPLEREGION);
    FillRect(dc, { 0, 0, 10, 10 }, brush);
    EXPECT_EQ(surface.inkBounds(kWhite), QRect(0, 0, 10, 10));
    DeleteObject(brush);
}

// Builds its DC by hand because TestSurface makes 32-bit bitmaps. A 1-bit surface can hold only
// black and white, so each colour is reduced to one of them: grey 200 reads back as white, grey 40
// as black.
TEST(GdiPixels, OneBitSurfacesTakeLightColoursAsOne)
{
    const HDC dc = CreateCompatibleDC(0);
    const HBITMAP mask = CreateBitmap(8, 8, 1);
    const HGDIOBJ old = SelectObject(dc, mask);
    const HBRUSH light = CreateSolidBrush(RGB(200, 200, 200));
    FillRect(dc, { 0, 0, 8, 8 }, light);
    EXPECT_EQ(GetPixel(dc, 7, 7), kWhite);
    // Shapes painted through Qt land in the 1-bit image too, and only where they belong.
    const HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(BLACK_BRUSH));
    // The long side runs from (7,0) to (0,7). Pixel (1,1) is on the inner side and turns black;
    // (7,7) is on the far side and must keep the white of the fill.
    const Point triangle[] = { { 0, 0 }, { 7, 0 }, { 0, 7 } };
    Polygon(dc, triangle, 3);
    EXPECT_EQ(GetPixel(dc, 1, 1), kBlack);
    EXPECT_EQ(GetPixel(dc, 7, 7), kWhite);
    // The return value is the colour actually stored, not the one asked for.
    EXPECT_EQ(SetPixel(dc, 7, 7, RGB(40, 40, 40)), kBlack);
    // Painting must not have replaced the bitmap's image with one of greater depth.
    EXPECT_EQ(dcImage(dc)->depth(), 1);
    // The original brush and bitmap go back first, so nothing deleted below is still selected, and
    // the DC goes last.
    SelectObject(dc, oldBrush);
    SelectObject(dc, old);
    DeleteObject(light);
    DeleteObject(mask);
    DeleteDC(dc);
}

TEST(GdiPixels, GetAndSetPixelStayInsideTheSurface)
{
    TestSurface surface(3, 3);
    EXPECT_EQ(SetPixel(surface.dc(), 1, 2, RGB(7, 8, 9)), RGB(7, 8, 9));
    EXPECT_EQ(GetPixel(surface.dc(), 1, 2), RGB(7, 8, 9));
    // The first three points lie just one step outside. The last would overflow if a pixel offset
    // were computed from it before the range check.
    for (auto [x, y] : { std::pair { -1, 0 }, { 3, 0 }, { 0, 3 }, { INT32_MIN, INT32_MAX } }) {
        EXPECT_EQ(GetPixel(surface.dc(), x, y), kInvalid);
        EXPECT_EQ(SetPixel(surface.dc(), x, y, 0), kInvalid);
    }
}

// The spans used here, such as INT32_MAX minus INT32_MIN, do not fit in 32 bits, so sizes have to
// be limited to the surface or computed in a wider type. Looping over the unclipped range would
// also take billions of steps.
TEST(GdiShapes, ExtremeCoordinatesAreSafe)
{
    TestSurface surface(8, 8);
    const HDC dc = surface.dc();
    const HBRUSH brush = CreateSolidBrush(kRed);
    FillRect(dc, { INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX }, brush);
    EXPECT_EQ(surface.inkBounds(kWhite), QRect(0, 0, 8, 8));
    surface.fill(kWhite);
    // A line across the whole coordinate space still crosses the surface's middle row.
    drawLine(dc, { INT32_MIN, 4 }, { INT32_MAX, 4 }, PS_DOT, kBlue);
    EXPECT_EQ(surface.inkBounds(kWhite).top(), 4);
    // From here on nothing is compared: these calls only have to come back without crashing or
    // running on for ages.
    Rectangle(dc, INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX);
    const Point far[] = { { INT32_MIN, 0 }, { INT32_MAX, 0 }, { 0, INT32_MAX } };
    Polygon(dc, far, 3);
    GradientFillRect(dc, { INT32_MIN, 0, INT32_MAX, 8 }, kRed, kBlue, false);
    Rect edge { INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX };
    DrawEdge(dc, &edge, EDGE_RAISED, BF_RECT | BF_ADJUST);
    DeleteObject(brush);
}

} // namespace
