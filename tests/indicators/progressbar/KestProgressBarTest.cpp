// SPDX-License-Identifier: MIT
#include "indicators/progressbar/KestProgressBar.h"

#include "support/ExpectError.h"
#include "testkit/GoogleTest.h"
#include "testkit/LiveObjects.h"
#include "testkit/PixelProbe.h"

#include "foundation/core/KestError.h"
#include "foundation/gdi/Gdi.h"
#include "foundation/host/children/PictureBox.h"
#include "foundation/host/contract/ControlSurface.h"
#include "foundation/host/contract/Form.h"
#include "foundation/host/contract/StdFont.h"
#include "foundation/host/contract/StdPicture.h"
#include "foundation/host/pages/PropertySheet.h"
#include "foundation/host/pages/StandardColorPage.h"
#include "foundation/host/persistence/FormFile.h"
#include "foundation/host/services/Services.h"
#include "foundation/host/services/visualstyles/VisualStylesService.h"

#include <QFontMetrics>
#include <QListWidget>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <utility>

using namespace KestControls;
using namespace KestControls::gdi;
using KestControls::TestKit::imageOf;
using KestControls::TestKit::pixelAt;

namespace {

// COLORREF literals read blue, green, red from the high byte down, so 0x0000FF is red. The four
// colours are pure and distinct, so an exact match on a pixel tells which part of the drawing
// produced it.
constexpr COLORREF kBack = 0x00FF00; // green
constexpr COLORREF kBar = 0x0000FF; // red
constexpr COLORREF kFore = 0xFF0000; // blue
constexpr COLORREF kBarFore = 0x00FFFF; // yellow

// Shows a progress bar of a given pixel size in the test colours. The border keeps its default,
// which insets the bar by one pixel, so tests that count from column 0 switch to epbsNone first.
struct Bar {
    explicit Bar(int width, int height)
    {
        control.resize(width, height);
        control.BackColor(kBack);
        control.BarColor(kBar);
        control.show();
    }
    // Surface() is not a const method, hence the cast; the image is only read.
    QImage image() const { return imageOf(const_cast<KestProgressBar&>(control).Surface().hDC()); }

    KestProgressBar control;
};

// The bounding box of the pixels of one colour, right and bottom exclusive.
std::optional<Rect> boxOf(const QImage& image, COLORREF color)
{
    // Stays empty until the first match, which keeps "colour not found" apart from a box at the
    // origin. The box spans the outermost matches, so gaps between segments do not show in it;
    // SegmentGaps checks those pixel by pixel.
    std::optional<Rect> box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (pixelAt(image, x, y) != color)
                continue;
            if (!box)
                box = Rect { x, y, x + 1, y + 1 };
            box->left = std::min(box->left, x);
            box->top = std::min(box->top, y);
            box->right = std::max(box->right, x + 1);
            box->bottom = std::max(box->bottom, y + 1);
        }
    return box;
}

// Turns both sides of a comparison into text, so a missing bar can be compared with a real one and
// a failure prints readable coordinates.
std::string text(const std::optional<Rect>& r)
{
    if (!r)
        return "no bar";
    return "(" + std::to_string(r->left) + ", " + std::to_string(r->top) + ", " + std::to_string(r->right)
        + ", " + std::to_string(r->bottom) + ")";
}

// One bar set-up and the box its colour must fill. An empty box means that no pixel of the bar
// colour may appear.
struct GeometryCase {
    const char* name;
    int width, height;
    EVPRGBorderStyleConstants border;
    EVPRGAppearanceConstants appearance;
    bool segments;
    int32_t max, value;
    std::optional<Rect> bar; // where the bar colour shows
};

using B = EVPRGBorderStyleConstants;
using A = EVPRGAppearanceConstants;

// Min keeps its default of 0, so value / max is the filled share. The rounding rows use 400 steps
// over 200 pixels: value 1 gives 0.5 pixels and rounds to 0, value 3 gives 1.5 and rounds to 2. A
// bar is horizontal only when it is wider than high, which is why the square one fills from the
// bottom.
const GeometryCase kGeometry[] = {
    { "horizontal half, no border", 200, 20, B::epbsNone, A::epbaFlat, false, 100, 50,
        Rect { 0, 0, 100, 20 } },
    { "inset thin 3D insets by one", 200, 20, B::epbsInset, A::epba3DThin, false, 100, 100,
        Rect { 1, 1, 199, 19 } },
    { "inset 3D insets by two", 200, 20, B::epbsInset, A::epba3D, false, 100, 100, Rect { 2, 2, 198, 18 } },
    { "inset flat insets by one", 200, 20, B::epbsInset, A::epbaFlat, false, 100, 100,
        Rect { 1, 1, 199, 19 } },
    // The raised thin border is drawn on the inner rectangle, over the bar's outer pixels.
    { "raised thin 3D", 200, 20, B::epbsRaised, A::epba3DThin, false, 100, 100, Rect { 2, 2, 198, 18 } },
    { "value above max is full", 200, 20, B::epbsNone, A::epbaFlat, false, 100, 150, Rect { 0, 0, 200, 20 } },
    { "value below min is empty", 200, 20, B::epbsNone, A::epbaFlat, false, 100, -5, std::nullopt },
    { "taller than wide grows upwards", 20, 100, B::epbsNone, A::epbaFlat, false, 100, 50,
        Rect { 0, 50, 20, 100 } },
    { "a square is vertical", 100, 100, B::epbsNone, A::epbaFlat, false, 100, 30, Rect { 0, 70, 100, 100 } },
    { "half a pixel rounds to even (down)", 200, 20, B::epbsNone, A::epbaFlat, false, 400, 1, std::nullopt },
    { "one and a half pixels round to even (up)", 200, 20, B::epbsNone, A::epbaFlat, false, 400, 3,
        Rect { 0, 0, 2, 20 } },
    // 1 + 0.57 * 198 = 113.86 -> 114, cut to 111; the last chunk ends at 108, its gap is 109-110.
    { "57 % in segments", 200, 20, B::epbsInset, A::epba3DThin, true, 100, 57, Rect { 1, 1, 109, 19 } },
    // 55 % of 100 rows -> top 45, cut to a multiple of ten -> top 50; the top chunk is 10 high.
    { "vertical segments", 20, 100, B::epbsNone, A::epbaFlat, true, 100, 55, Rect { 0, 50, 20, 100 } },
};

} // namespace

TEST(KestProgressBar, Geometry)
{
    for (const GeometryCase& c : kGeometry) {
        SCOPED_TRACE(c.name);
        Bar bar(c.width, c.height);
        bar.control.BorderStyle(c.border);
        bar.control.Appearance(c.appearance);
        bar.control.Segments(c.segments);
        bar.control.Max(c.max);
        bar.control.Value(c.value);
        // Compares the box of pixels that are still red in the finished frame, so a border painted
        // over the bar makes the expected box smaller.
        EXPECT_EQ(text(boxOf(bar.image(), kBar)), text(c.bar));
    }
}

TEST(KestProgressBar, SegmentGaps)
{
    {
        SCOPED_TRACE("horizontal: 8-pixel chunks, each followed by a 2-pixel gap");
        Bar bar(200, 20);
        bar.control.Segments(true);
        bar.control.Value(57);
        const QImage image = bar.image();
        for (int x = 1; x < 111; ++x) {
            // With the one-pixel inset, columns 1 to 8 are the first chunk and 9 and 10 its gap,
            // then the pattern repeats every ten columns. The last gap is 109 and 110.
            const bool gap = (x - 1) % 10 >= 8;
            EXPECT_EQ(pixelAt(image, x, 10), gap ? kBack : kBar) << "column " << x;
        }
        // 57 % would reach column 113 without segments. Column 111 must be background because the
        // bar is cut back to whole steps of ten.
        EXPECT_EQ(pixelAt(image, 111, 10), kBack);
    }
    {
        SCOPED_TRACE("vertical: chunks above gaps from the bottom up, the top chunk 10 high");
        Bar bar(20, 100);
        bar.control.BorderStyle(B::epbsNone);
        bar.control.Segments(true);
        bar.control.Value(55);
        const QImage image = bar.image();
        for (int y = 50; y < 100; ++y) {
            // The gaps fall on rows 60-61, 70-71, 80-81 and 90-91, which leaves chunks such as
            // 92-99 and 82-89. Rows 50 to 59 have no gap, so the topmost chunk is ten rows high
            // instead of eight.
            const bool gap = y < 98 && y >= 60 && (y % 10 == 0 || y % 10 == 1);
            EXPECT_EQ(pixelAt(image, 10, y), gap ? kBack : kBar) << "row " << y;
        }
        // Row 49 lies just above the cut: 55 % would start at row 45, but the top is moved down to
        // 50.
        EXPECT_EQ(pixelAt(image, 10, 49), kBack);
    }
}

TEST(KestProgressBar, Borders)
{
    // The 3D border colours are read from the system colour table, so the expectations follow
    // whatever scheme the test runs under.
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
    struct Probe {
        int x, y;
        COLORREF color;
    };
    struct Case {
        const char* name;
        B border;
        A appearance;
        std::vector<Probe> probes;
    };
    // The corner probes fix which edge owns a shared corner. In the thin sunken border, (99, 0)
    // and (0, 19) belong to the top and left edges and are in shadow, while (1, 19) and (99, 1)
    // already belong to the highlighted sides. No value is set, so probes inside the border see
    // the background.
    const std::vector<Case> cases = {
        { "flat outline", B::epbsInset, A::epbaFlat,
            { { 0, 0, 0 }, { 99, 0, 0 }, { 99, 19, 0 }, { 0, 19, 0 }, { 1, 1, kBack } } },
        { "thin sunken", B::epbsInset, A::epba3DThin,
            { { 0, 0, shadow }, { 99, 0, shadow }, { 0, 19, shadow }, { 1, 19, highlight },
                { 99, 1, highlight }, { 99, 19, highlight }, { 1, 1, kBack } } },
        // Raised thin: on the inner rectangle (1, 1)-(99, 19); the outer ring keeps the background.
        { "thin raised", B::epbsRaised, A::epba3DThin,
            { { 0, 0, kBack }, { 1, 1, highlight }, { 1, 16, highlight }, { 97, 1, highlight },
                { 98, 1, shadow }, { 98, 17, shadow }, { 1, 18, shadow }, { 98, 18, shadow },
                { 2, 2, kBack } } },
        { "none", B::epbsNone, A::epba3D, { { 0, 0, kBack }, { 99, 19, kBack } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bar bar(100, 20);
        bar.control.BorderStyle(c.border);
        bar.control.Appearance(c.appearance);
        const QImage image = bar.image();
        for (const Probe& p : c.probes)
            EXPECT_PIXEL(image, p.x, p.y, p.color);
    }
    {
        SCOPED_TRACE("3D edges: sunken and raised mirror each other");
        // This bar keeps the default border style, which is the inset one; only the other bar
        // changes it.
        Bar sunken(100, 20);
        sunken.control.Appearance(A::epba3D);
        Bar raised(100, 20);
        raised.control.Appearance(A::epba3D);
        raised.control.BorderStyle(B::epbsRaised);
        const QImage s = sunken.image();
        const QImage r = raised.image();
        // The top left corner must differ from both the background and the opposite corner.
        // Without this the mirror checks below could pass on a bar that has no border or one of a
        // single colour.
        EXPECT_NE(pixelAt(s, 0, 0), kBack);
        EXPECT_NE(pixelAt(s, 0, 0), pixelAt(s, 99, 19));
        // The left edge of one is compared with the right edge of the other, then the bottom with
        // the top, so no fixed edge colours are needed.
        EXPECT_EQ(pixelAt(s, 0, 10), pixelAt(r, 99, 10));
        EXPECT_EQ(pixelAt(s, 50, 19), pixelAt(r, 50, 0));
        // The 3D border is two pixels thick, so column 2 is the first one inside it.
        EXPECT_PIXEL(s, 2, 10, kBack);
    }
}

namespace {

struct Columns {
    int first = -1; // -1: the colour is nowhere
    int last = -1;
};

// The first and last columns holding `color`.
Columns columnsOf(const QImage& image, COLORREF color)
{
    Columns columns;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (pixelAt(image, x, y) == color) {
                // Columns are scanned from left to right, so the first hit fixes first and each
                // later hit moves last. One matching pixel settles a column, so the scan then
                // leaves it.
                if (columns.first < 0)
                    columns.first = x;
                columns.last = x;
                break;
            }
    return columns;
}

} // namespace

TEST(KestProgressBar, TextPassesLineUp)
{
    // Renders the same word with a chosen alignment and value. At 0 there is no bar and the text
    // appears in ForeColor; at 100 the bar lies under all of it and the text appears in
    // BarForeColor. Comparing the two frames shows how the two text passes are placed relative to
    // each other.
    const auto rendered = [](EVPRGHorizontalTextAlignConstants align, int32_t value) {
        Bar bar(200, 24);
        bar.control.ForeColor(kFore);
        bar.control.BarForeColor(kBarFore);
        bar.control.Text(QStringLiteral("Hello"));
        bar.control.ShowText(true);
        bar.control.TextAlignX(align);
        bar.control.Value(value);
        return bar.image();
    };
    // Measured with the font of a fresh control, which matches the rendered bars because they do
    // not change theirs.
    const int space = QFontMetrics(KestProgressBar().Font()->toQFont()).horizontalAdvance(QLatin1Char(' '));

    // Left: the part over the bar starts one space further in.
    const auto overBackground = columnsOf(rendered(EVPRGHorizontalTextAlignConstants::epbthLeft, 0), kFore);
    const auto overBar = columnsOf(rendered(EVPRGHorizontalTextAlignConstants::epbthLeft, 100), kBarFore);
    // Without this check, two frames with no text would both give -1 and the comparison could
    // mislead.
    ASSERT_GE(overBackground.first, 0);
    EXPECT_EQ(overBar.first - overBackground.first, space);

    // Right: both end at the same place.
    const auto rightBackground = columnsOf(rendered(EVPRGHorizontalTextAlignConstants::epbthRight, 0), kFore);
    const auto rightBar = columnsOf(rendered(EVPRGHorizontalTextAlignConstants::epbthRight, 100), kBarFore);
    ASSERT_GE(rightBackground.last, 0);
    EXPECT_EQ(rightBar.last, rightBackground.last);

    // Half way: background colour text left of the bar edge only, bar text right of it never.
    const QImage half = rendered(EVPRGHorizontalTextAlignConstants::epbthCenter, 50);
    const auto blue = columnsOf(half, kFore);
    const auto yellow = columnsOf(half, kBarFore);
    ASSERT_GE(blue.first, 0);
    ASSERT_GE(yellow.first, 0);
    // Half of the 198 inner columns is 99, so the bar covers columns 1 to 99. Text in the bar's
    // colour must therefore end before column 100.
    EXPECT_LT(yellow.last, 100);
    EXPECT_GE(blue.first, 100 - space * 10); // sanity: the text sits around the middle
}

TEST(KestProgressBar, ShowTextWithoutTextDrawsNothing)
{
    Bar bar(100, 20);
    bar.control.ForeColor(kFore);
    bar.control.ShowText(true);
    // A first column of -1 means that no pixel has the text colour.
    EXPECT_EQ(columnsOf(bar.image(), kFore).first, -1);
}

TEST(KestProgressBar, DrawHandlerReplacesTheDrawing)
{
    Bar bar(120, 30);
    std::vector<HDC> surfaces;
    // The rectangle passed to the handler must be the whole control in pixels, starting at the
    // origin. Clearing doDefault keeps the control's own drawing off the frame, so the grey fill
    // is all that remains.
    QObject::connect(&bar.control, &KestProgressBar::Draw,
        [&](int32_t hdc, int32_t left, int32_t top, int32_t width, int32_t height, bool& doDefault) {
            EXPECT_EQ(left, 0);
            EXPECT_EQ(top, 0);
            EXPECT_EQ(width, 120);
            EXPECT_EQ(height, 30);
            const HBRUSH brush = CreateSolidBrush(0x808080);
            FillRect(hdc, Rect { 0, 0, width, height }, brush);
            // The handler created the brush, so it must delete it; otherwise one would be left
            // over from each frame.
            DeleteObject(brush);
            doDefault = false;
            surfaces.push_back(hdc);
        });
    // Each new value repaints at once, so four assignments give at least four recorded surfaces.
    for (int32_t v : { 10, 20, 30, 40 })
        bar.control.Value(v);
    const QImage image = bar.image();
    // The image is read from the control's own surface, while the handler drew on a different one.
    // Finding the grey there shows that the finished frame is copied across after the handler
    // returns.
    EXPECT_EQ(boxOf(image, 0x808080), (Rect { 0, 0, 120, 30 }));

    // The steady state allocates no new surface: every frame is the same memory surface.
    ASSERT_GE(surfaces.size(), 4u);
    for (HDC hdc : surfaces)
        EXPECT_EQ(hdc, surfaces.front());
    EXPECT_NE(surfaces.front(), bar.control.Surface().hDC());
}

TEST(KestProgressBar, ADrawHandlerThatSetsTheBarIsFollowedByOneMoreFrameNotANestedOne)
{
    // Each case gives a handler, the number of frames one request may cost and the text left at
    // the end. The frame argument counts from 1, which lets a handler set a different text each
    // time.
    struct Case {
        const char* name;
        std::function<void(KestProgressBar&, int frame)> handler;
        int framesPerRequest;
        QString text; // what the bar holds and shows afterwards
    };
    // A change made inside the handler asks for one follow-up frame, and changes made during that
    // follow-up ask for no more. In the last case frame 1 sets "1" and frame 2 sets "2", and then
    // painting stops with "2" in place.
    const Case cases[] = {
        { "a handler that sets nothing", [](KestProgressBar&, int) {}, 1, QStringLiteral("Ready") },
        { "the percentage on every frame",
            [](KestProgressBar& bar, int) { bar.Text(QString::number(bar.Percent()) + QLatin1Char('%')); }, 2,
            QStringLiteral("37%") },
        // A new text on every frame still settles, on the text of the last frame.
        { "a new text on every frame",
            [](KestProgressBar& bar, int frame) { bar.Text(QString::number(frame)); }, 2,
            QStringLiteral("2") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bar bar(200, 24);
        bar.control.BorderStyle(B::epbsNone);
        bar.control.ForeColor(kFore);
        bar.control.BarForeColor(kBarFore);
        bar.control.ShowText(true);
        bar.control.Text(QStringLiteral("Ready"));
        int frames = 0;
        int depth = 0;
        bool nested = false;
        // Connected after the setters above, which repaint as well, so frames counts only what
        // Value(37) causes.
        QObject::connect(
            &bar.control, &KestProgressBar::Draw, [&](int32_t, int32_t, int32_t, int32_t, int32_t, bool&) {
                ++frames;
                // The signal is delivered directly, so entering here while depth is above 0 means
                // that a repaint began inside the handler of another.
                nested = nested || depth > 0;
                // Without the rule a nested frame would nest again without end: stop at the first.
                if (depth == 0) {
                    ++depth;
                    c.handler(bar.control, frames);
                    --depth;
                }
            });
        bar.control.Value(37);
        EXPECT_FALSE(nested);
        EXPECT_EQ(frames, c.framesPerRequest);
        EXPECT_EQ(bar.control.Text(), c.text);

        // The surface shows the bar as it now stands: as a bar given that text directly.
        Bar same(200, 24);
        same.control.BorderStyle(B::epbsNone);
        same.control.ForeColor(kFore);
        same.control.BarForeColor(kBarFore);
        same.control.ShowText(true);
        same.control.Text(c.text);
        same.control.Value(37);
        EXPECT_TRUE(bar.image() == same.image());
        // Guards against two frames that match only because neither shows any text.
        EXPECT_GE(columnsOf(bar.image(), kFore).first, 0);
    }

    // A handler that fails ends its repaint; the next one paints as usual.
    Bar bar(100, 20);
    bool fail = true;
    int frames = 0;
    QObject::connect(
        &bar.control, &KestProgressBar::Draw, [&](int32_t, int32_t, int32_t, int32_t, int32_t, bool&) {
            ++frames;
            // Clears the flag as it reads it, so only the first frame fails. The text is set
            // before the throw so that a follow-up frame is already requested when the repaint
            // breaks off.
            if (std::exchange(fail, false)) {
                bar.control.Text(QStringLiteral("x"));
                throw KestError(ErrorNumber::Overflow);
            }
        });
    // The error raised in the handler must pass through the signal and the repaint to whoever set
    // the value.
    EXPECT_THROW(bar.control.Value(10), KestError);
    frames = 0;
    bar.control.Value(20);
    // Exactly one frame: the request left over from the failed repaint must not add a second one,
    // and the repaint must not still count as running, which would suppress the frame.
    EXPECT_EQ(frames, 1);
    // At 20 the bar ends at 1 + 0.2 * 98 = 20.6, rounded to 21, so column 19 is covered. At 10 it
    // would have ended at column 10, so this pixel proves that the new value was painted.
    EXPECT_EQ(pixelAt(bar.image(), 19, 10), kBar);
}

TEST(KestProgressBar, PercentAndEmptyRange)
{
    KestProgressBar bar;
    bar.resize(100, 20);
    bar.Value(150);
    // The percentage is held between 0 and 100 even when the value lies outside the range: 150
    // gives 100 and -5 gives 0.
    EXPECT_DOUBLE_EQ(bar.Percent(), 100.0);
    bar.Value(-5);
    EXPECT_DOUBLE_EQ(bar.Percent(), 0.0);
    bar.Value(25);
    EXPECT_DOUBLE_EQ(bar.Percent(), 25.0);

    // An empty range fails only when asked for the percentage, never while painting.
    bar.Max(0);
    bar.Value(5);
    // The two failures differ by numerator: 5 over an empty range is a division by zero, while 0
    // over an empty range raises overflow.
    EXPECT_RAISES(ErrorNumber::DivisionByZero, (void)bar.Percent());
    bar.Value(0);
    EXPECT_RAISES(ErrorNumber::Overflow, (void)bar.Percent());
}

TEST(KestProgressBar, SettersRepaintThenNotify)
{
    Bar bar(100, 20);
    bar.control.BorderStyle(B::epbsNone);
    std::vector<QString> keys;
    QObject::connect(&bar.control, &UserControl::PropertyChanged, [&](const QString& key) {
        keys.push_back(key);
        if (key == QLatin1String("Value")) { // the surface already shows the new value
            // Half of 100 columns without a border covers 0 to 49, so column 49 is the last one to
            // turn red. It is red only if the repaint came before the notification.
            EXPECT_EQ(pixelAt(bar.image(), 49, 10), kBar);
        }
    });
    bar.control.Value(50);
    bar.control.Picture(nullptr);
    bar.control.BarPicture(nullptr);
    // Three assignments give five notifications, with both picture keys reported twice. Both are
    // reported although no picture was set before, so assigning an empty picture counts as a
    // change.
    EXPECT_EQ(keys, (std::vector<QString> { "Value", "Picture", "BarPicture", "Picture", "BarPicture" }));
}

namespace {

// Makes a small two-coloured picture in which neighbouring pixels differ. Pixel (0, 0) has an even
// sum and is therefore the blue one, (40, 40, 200).
std::shared_ptr<StdPicture> checkerPicture(int size)
{
    QImage image(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            image.setPixel(x, y, (x + y) % 2 ? qRgb(200, 40, 40) : qRgb(40, 40, 200));
    return StdPicture::fromImage(image);
}

} // namespace

TEST(KestProgressBar, BackgroundPictureTilesOrStretches)
{
    Bar bar(40, 20);
    bar.control.BorderStyle(B::epbsNone);
    // Each tile is five white columns followed by five black ones, so a tiled column x is white
    // when x % 10 is below 5.
    QImage stripes(10, 10, QImage::Format_RGB32);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            stripes.setPixel(x, y, x < 5 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    bar.control.Picture(StdPicture::fromImage(stripes));

    // Tiling is the mode in force when none is set. Row 15 lies in the second row of tiles, so the
    // picture must repeat downwards as well as across.
    QImage image = bar.image();
    for (int x : { 0, 4, 10, 14, 30 })
        EXPECT_PIXEL(image, x, 15, 0xFFFFFF);
    for (int x : { 5, 9, 15, 39 })
        EXPECT_PIXEL(image, x, 15, 0x000000);

    // Stretched from 10 to 40 columns, each source column becomes four wide and the colour changes
    // at column 20. Columns 19 and 20 must still be pure white and black, so nothing may be
    // blended at the seam.
    bar.control.BackPictureMode(EVPRGPictureModeConstants::epbpStretch);
    image = bar.image();
    EXPECT_PIXEL(image, 0, 0, 0xFFFFFF);
    EXPECT_PIXEL(image, 19, 19, 0xFFFFFF);
    EXPECT_PIXEL(image, 20, 0, 0x000000);
    EXPECT_PIXEL(image, 39, 19, 0x000000);
}

TEST(KestProgressBar, ModifyBarPictureDoesNotAccumulate)
{
    Bar bar(60, 20);
    bar.control.BarPicture(checkerPicture(8));
    // picBar holds the working copy that the effect alters, while the BarPicture property keeps
    // the picture as it was assigned.
    const QImage original = imageOf(bar.control.picBar().hDC());

    bar.control.ModifyBarPicture(1.5, 0);
    const QImage once = imageOf(bar.control.picBar().hDC());
    // The same factors a second time must give the same pixels, which holds only if each call
    // starts from the stored picture and not from the result of the last one.
    bar.control.ModifyBarPicture(1.5, 0);
    const QImage twice = imageOf(bar.control.picBar().hDC());

    EXPECT_NE(once, original);
    EXPECT_EQ(twice, once);
    // A second factor of 0 removes the colour, so the three channels must be equal. This pixel
    // started as (40, 40, 200), so its red has to rise above 40.
    const QRgb grey = once.pixel(0, 0);
    EXPECT_EQ(qRed(grey), qGreen(grey));
    EXPECT_EQ(qGreen(grey), qBlue(grey));
    EXPECT_GT(qRed(grey), qRed(QColor(40, 40, 200).rgb())); // lightened

    // The stored picture is untouched: assigning it again discards the effect.
    bar.control.BarPicture(bar.control.BarPicture());
    EXPECT_EQ(imageOf(bar.control.picBar().hDC()), original);
}

// Both picture effects: nothing happens without a picture, whatever the factors; a factor that
// takes a channel below 0 raises overflow to the caller.
TEST(KestProgressBar, PictureEffectsNeedAPictureAndRaiseOverflowOnANegativeFactor)
{
    using Modify = void (KestProgressBar::*)(double, double);
    // BarPicture and Picture name both a getter and a setter. The exact type of the assign pointer
    // selects the setter for each.
    const struct {
        const char* name;
        Modify modify;
        void (KestProgressBar::*assign)(const std::shared_ptr<StdPicture>&);
    } cases[] = {
        { "ModifyBarPicture", &KestProgressBar::ModifyBarPicture, &KestProgressBar::BarPicture },
        { "ModifyPicture", &KestProgressBar::ModifyPicture, &KestProgressBar::Picture },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bar bar(60, 20);
        // Both factors are negative here, yet nothing may be raised while there is no picture to
        // work on.
        EXPECT_FALSE(KestTest::raisedError([&] { (bar.control.*c.modify)(-1.0, -1.0); }));
        (bar.control.*c.assign)(checkerPicture(8));
        // Each factor is made negative in turn, with the other left at 1, so either one alone must
        // be enough to raise the error.
        EXPECT_RAISES(ErrorNumber::Overflow, (bar.control.*c.modify)(-1.0, 1.0));
        EXPECT_RAISES(ErrorNumber::Overflow, (bar.control.*c.modify)(1.0, -2.0));
    }
}

TEST(KestProgressBar, ReleasesEveryDrawingObject)
{
    // Taken before the bar exists. The inner block destroys the bar before the comparison, so
    // whatever it releases in its destructor counts too.
    const TestKit::LiveObjectsSnapshot before;
    {
        Bar bar(120, 24);
        bar.control.Picture(checkerPicture(6));
        bar.control.BarPicture(checkerPicture(5));
        bar.control.Segments(true);
        bar.control.Text(QStringLiteral("50 %"));
        bar.control.ShowText(true);
        bar.control.Appearance(A::epba3D);
        bar.control.Value(50);
        // Covers the picture effect, which works on the drawing copy, after both pictures, the
        // segments, the text and the border have been painted.
        bar.control.ModifyPicture(0.5, 1.0);
        bar.control.Refresh();
    }
    EXPECT_TRUE(TestKit::unchanged(before));
}

namespace {

// A theme that draws nothing itself and records what it was asked for.
class ScriptedStyles final : public VisualStylesService {
public:
    // Any handle other than 0 means that a theme was found. The fixed 7 lets the test recognise
    // the same handle when it is closed, and turning available off makes later calls report no
    // theme.
    HTHEME OpenThemeData(HWND, const QString& cls) override
    {
        opened.push_back(cls);
        return available ? 7 : 0;
    }
    bool CloseThemeData(HTHEME theme) override
    {
        closed.push_back(theme);
        return true;
    }
    // Answers 6 for the chunk size and 2 for any other number asked for, which the expected chunk
    // rectangle below is worked out from.
    bool GetThemeInt(HTHEME, int, int, int id, int* value) override
    {
        *value = id == TMT_PROGRESSCHUNKSIZE ? 6 : 2;
        return true;
    }
    // Keeps the part and rectangle instead of painting. Returning true reports success, so the
    // caller has no reason to fall back.
    bool DrawThemeBackground(HTHEME, HDC, int part, int, const Rect& rect, const Rect*) override
    {
        chunks.push_back({ part, rect });
        return true;
    }
    bool GetThemeBackgroundContentRect(HTHEME, HDC, int, int, const Rect& bounds, Rect* content) override
    {
        *content = bounds;
        return true;
    }
    bool DrawThemeText(HTHEME, HDC, int, int, const QString& text, uint32_t, const Rect&) override
    {
        texts.push_back(text);
        return true;
    }

    bool available = true;
    std::vector<QString> opened;
    std::vector<HTHEME> closed;
    std::vector<std::pair<int, Rect>> chunks;
    std::vector<QString> texts;
};

} // namespace

TEST(KestProgressBar, XpStyleDrawsThemedChunks)
{
    // The service is handed over to Services, and the plain pointer is kept only to read its
    // records and to switch it off later.
    ScriptedStyles* styles = &Services::install(std::make_unique<ScriptedStyles>());
    Bar bar(200, 20);
    bar.control.Appearance(A::epba3D); // themed bars ignore the 3D inset: one pixel
    bar.control.Text(QStringLiteral("Busy"));
    bar.control.ShowText(true);
    bar.control.Value(50);
    // Setting up the bar may already have asked for a theme, so these records are emptied to leave
    // only what the switch to XpStyle causes. The opened list is not emptied, which is why only
    // its last entry is checked.
    styles->chunks.clear();
    styles->closed.clear();
    styles->texts.clear();

    bar.control.XpStyle(true);
    ASSERT_FALSE(styles->opened.empty());
    EXPECT_EQ(styles->opened.back(), QStringLiteral("Progress"));
    // chunk = 6 + 2, space 2, so steps of 10: right = 1 + 99 = 100, cut by 99 mod 10 = 9 -> 91;
    // then shrunk by 2 and widened by one to the right and down.
    ASSERT_EQ(styles->chunks.size(), 1u);
    EXPECT_EQ(styles->chunks[0].first, VisualStylesService::PP_CHUNK);
    // Worked through, the cut bar is (1, 1, 91, 19). Shrinking it by 2 gives (3, 3, 89, 17), and
    // the extra pixel to the right and below gives (3, 3, 90, 18).
    EXPECT_EQ(styles->chunks[0].second, (Rect { 3, 3, 90, 18 }));
    EXPECT_EQ(styles->texts, std::vector<QString> { QStringLiteral("Busy") });
    // The one handle opened for the frame must be closed once, with the value that OpenThemeData
    // returned.
    EXPECT_EQ(styles->closed, std::vector<HTHEME> { 7 });

    // Without a theme the classic drawing applies.
    styles->available = false;
    styles->chunks.clear();
    bar.control.Value(60);
    EXPECT_TRUE(styles->chunks.empty());
    EXPECT_PIXEL(bar.image(), 50, 10, kBar);
}

TEST(KestProgressBar, PersistedRoundTripThroughAFormFile)
{
    // Both results are kept outside the block, because the form and its bar are gone before the
    // saved data is loaded.
    QByteArray saved;
    QImage shown;
    {
        Form form;
        auto* bar = static_cast<KestProgressBar*>(
            form.Add(QStringLiteral("KestProgressBar"), QStringLiteral("Bar1")));
        ASSERT_NE(bar, nullptr);
        bar->resize(160, 30);
        bar->Picture(checkerPicture(4));
        bar->BackColor(0x123456);
        // A system colour, which must come back as the same index and not as the RGB value it
        // stands for at the time.
        bar->ForeColor(0x80000012);
        bar->Appearance(A::epba3D);
        bar->BorderStyle(B::epbsRaised);
        bar->BarColor(0x00AA00);
        bar->BarForeColor(0x0000AA);
        bar->BarPicture(checkerPicture(3));
        bar->BarPictureMode(EVPRGPictureModeConstants::epbpStretch);
        bar->BackPictureMode(EVPRGPictureModeConstants::epbpStretch);
        // A negative Min puts the value at 125 of 300 steps, so a lost or reordered limit would
        // change both the numbers and the frame.
        bar->Min(-50);
        bar->Max(250);
        bar->Value(75);
        bar->ShowText(true);
        bar->TextAlignX(EVPRGHorizontalTextAlignConstants::epbthRight);
        bar->TextAlignY(EVPRGVerticalTextAlignConstants::epbtvBottom);
        bar->Text(QStringLiteral("Saved"));
        // Changes the control's font object in place instead of assigning a new font, and the
        // change must still be saved.
        bar->Font()->Bold(true);
        bar->Segments(true);
        bar->XpStyle(true);
        saved = FormFile::saveToData(form);
        shown = imageOf(bar->Surface().hDC());
    }

    const auto form = FormFile::loadFromData(saved, QStringLiteral("roundtrip.kfm"));
    // The control is found by the name given when it was added, so the name has to survive the
    // file as well.
    auto* bar = form->findChild<KestProgressBar*>(QStringLiteral("Bar1"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->BackColor(), 0x123456u);
    EXPECT_EQ(bar->ForeColor(), 0x80000012u);
    EXPECT_EQ(bar->Appearance(), A::epba3D);
    EXPECT_EQ(bar->BorderStyle(), B::epbsRaised);
    EXPECT_EQ(bar->BarColor(), 0x00AA00u);
    EXPECT_EQ(bar->BarForeColor(), 0x0000AAu);
    EXPECT_EQ(bar->BarPictureMode(), EVPRGPictureModeConstants::epbpStretch);
    EXPECT_EQ(bar->BackPictureMode(), EVPRGPictureModeConstants::epbpStretch);
    EXPECT_EQ(bar->Min(), -50);
    EXPECT_EQ(bar->Max(), 250);
    EXPECT_EQ(bar->Value(), 75);
    EXPECT_TRUE(bar->ShowText());
    EXPECT_EQ(bar->TextAlignX(), EVPRGHorizontalTextAlignConstants::epbthRight);
    EXPECT_EQ(bar->TextAlignY(), EVPRGVerticalTextAlignConstants::epbtvBottom);
    EXPECT_EQ(bar->Text(), QStringLiteral("Saved"));
    EXPECT_TRUE(bar->Font()->Bold());
    EXPECT_TRUE(bar->Segments());
    EXPECT_TRUE(bar->XpStyle());
    // Both pictures must exist before their images are read; the test stops here instead of
    // dereferencing an empty pointer.
    ASSERT_TRUE(bar->Picture() && bar->BarPicture());
    // Images of different pixel formats do not compare equal, so both sides are converted to one
    // format first. That leaves a comparison of the pixels alone.
    EXPECT_EQ(bar->Picture()->image().convertToFormat(QImage::Format_RGB32),
        checkerPicture(4)->image().convertToFormat(QImage::Format_RGB32));
    // The same frame again.
    EXPECT_EQ(imageOf(bar->Surface().hDC()), shown);
}

TEST(KestProgressBar, TheRunningFusionStyleHasNoChunkedBar)
{
    // The test world keeps visual styles on the running style: Fusion draws a smooth bar, so
    // the themed drawing is not offered and XpStyle falls back to the classic one.
    Bar bar(100, 20);
    EXPECT_EQ(Services::get<VisualStylesService>().OpenThemeData(
                  bar.control.Surface().hWnd(), QStringLiteral("Progress")),
        0);
    bar.control.XpStyle(true);
    bar.control.Value(100);
    // The scene has no theme to draw chunks with, so the exact BarColor in the middle of a full
    // bar shows that the classic drawing ran although XpStyle is on.
    EXPECT_PIXEL(bar.image(), 50, 10, kBar);
}

TEST(KestProgressBar, TheColorPageEditsItsColours)
{
    Bar bar(100, 20);
    PropertySheet sheet({ &bar.control });
    // The sheet holds the colour page first and the About page last. The count is asserted because
    // the pages are then taken from both ends of the list.
    ASSERT_EQ(sheet.pages().size(), 2u);
    EXPECT_EQ(sheet.pages().back()->Caption(), QStringLiteral("About"));
    auto* page = qobject_cast<StandardColorPage*>(sheet.pages().front());
    ASSERT_NE(page, nullptr);
    QStringList names;
    // Reads the list in display order, so the comparison below fixes the order of the names as
    // well as which properties are offered.
    for (int i = 0; i < page->propertyList()->count(); ++i)
        names << page->propertyList()->item(i)->text();
    EXPECT_EQ(names, (QStringList { "BackColor", "BarColor", "BarForeColor", "ForeColor" }));

    // The row is looked up by name, then the colour is chosen for the property selected there.
    page->propertyList()->setCurrentRow(int(names.indexOf(QStringLiteral("BarColor"))));
    page->systemColorList()->setCurrentRow(13); // Highlight
    ASSERT_TRUE(sheet.applyChanges());
    // Row 13 of the list stands for system colour index 13, which is 0x0D, stored with the high
    // bit set: 0x8000000D.
    EXPECT_EQ(bar.control.BarColor(), 0x8000000Du);
}
