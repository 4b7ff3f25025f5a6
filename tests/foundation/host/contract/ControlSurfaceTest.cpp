// SPDX-License-Identifier: MIT
// The host surface: a persistent image behind hDC, sizes and scales in twips and other units,
// erasing with BackColor and Picture, text extents from the font, and its checks.
#include "foundation/host/contract/ControlSurface.h"

#include "RecordingControl.h"

#include "foundation/core/KestError.h"
#include "foundation/gdi/Gdi.h"
#include "foundation/gdi/ScopedObject.h"
#include "foundation/host/contract/StdFont.h"
#include "foundation/host/contract/StdPicture.h"
#include "support/ExpectError.h"
#include "testkit/GoogleTest.h"
#include "testkit/LiveObjects.h"
#include "testkit/PixelProbe.h"

#include <QFont>
#include <QFontMetrics>
#include <QWidget>
#include <gtest/gtest.h>

using namespace KestControls;
using KestTest::RecordingControl;

namespace {

// Draws through a surface's hDC and reads the pixels back from its image, so painting, erasing,
// scaling and text measuring are checked without showing a window. Each test makes its own
// RecordingControl, takes its Surface() and compares properties or single pixels with values
// worked out from 15 twips per pixel. This helper paints the solid areas and deletes its brush
// before returning, so it leaves no GDI object behind. Handles are good only while their control
// lives, and changes to size, border, font or colour act on the same surface at once.
void fill(HDC hdc, const Rect& rect, COLORREF color)
{
    const HBRUSH brush = gdi::CreateSolidBrush(color);
    gdi::FillRect(hdc, rect, brush);
    gdi::DeleteObject(brush);
}

// A COLORREF keeps red in the low byte and blue in the third, the reverse of Qt's QRgb, so these
// constants must not be passed to QColor or compared with QRgb values.
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kGreen = 0x00FF00;
constexpr COLORREF kBlue = 0xFF0000;

} // namespace

TEST(ControlSurface, DrawingOnHdcLandsInThePersistentImageAtAnyMoment)
{
    RecordingControl control; // never shown
    control.resize(30, 20);
    ControlSurface& surface = control.Surface();
    ASSERT_NE(surface.hDC(), 0);
    // The right and bottom edges are exclusive: 5 to 10 paints pixels 5 to 9, so (9, 9) is red and
    // (10, 10) still has the button-face colour.
    fill(surface.hDC(), Rect { 5, 5, 10, 10 }, kRed);

    const QImage& image = surface.image();
    EXPECT_EQ(image.size(), QSize(30, 20)); // followed the hidden resize
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_EQ(image.devicePixelRatio(), 1.0);
    EXPECT_PIXEL(image, 5, 5, kRed);
    EXPECT_PIXEL(image, 9, 9, kRed);
    EXPECT_PIXEL(image, 10, 10, gdi::GetSysColor(gdi::COLOR_BTNFACE));
    EXPECT_TRUE(gdi::IsWindow(surface.hWnd()));
    EXPECT_EQ(gdi::widgetFromHandle(surface.hWnd()), &control);
    // Asking for hWnd must not turn the widget into a native window; the handle leads back to the
    // widget through widgetFromHandle instead.
    EXPECT_FALSE(control.testAttribute(Qt::WA_NativeWindow));
}

TEST(ControlSurface, TheWindowHandleDiesWithTheSurface)
{
    HWND hwnd = 0;
    HDC hdc = 0;
    {
        RecordingControl control;
        hwnd = control.Surface().hWnd();
        hdc = control.Surface().hDC();
    }
    // The handles were copied out of the block, so they are now stale numbers. Both lookups must
    // report that nothing is there instead of reaching the destroyed control.
    EXPECT_FALSE(gdi::IsWindow(hwnd));
    EXPECT_EQ(gdi::dcImage(hdc), nullptr);
}

TEST(ControlSurface, BackColorAndClsEraseToTheColourAndThePicture)
{
    RecordingControl control;
    control.resize(20, 20);
    ControlSurface& surface = control.Surface();
    QImage pattern(4, 4, QImage::Format_RGB32);
    pattern.fill(QColor(255, 0, 0));
    surface.Picture(StdPicture::fromImage(pattern));
    // The picture is drawn unstretched from the top left corner: (3, 3) is its last pixel and (4,
    // 4) the first one outside it. Assigning it shows it at once, without Cls.
    EXPECT_PIXEL(surface.image(), 3, 3, kRed);

    // Covering everything with blue first proves that the next call really erases; the old picture
    // and colour would otherwise satisfy the checks.
    fill(surface.hDC(), Rect { 0, 0, 20, 20 }, kBlue);
    surface.BackColor(kGreen); // setting the colour erases
    EXPECT_PIXEL(surface.image(), 0, 0, kRed);
    EXPECT_PIXEL(surface.image(), 4, 4, kGreen);

    fill(surface.hDC(), Rect { 0, 0, 20, 20 }, kBlue);
    surface.Cls();
    EXPECT_PIXEL(surface.image(), 0, 0, kRed);
    EXPECT_PIXEL(surface.image(), 19, 19, kGreen);
}

TEST(ControlSurface, ResizingKeepsTheDrawingOnlyWithAutoRedraw)
{
    for (bool autoRedraw : { false, true }) {
        RecordingControl control;
        control.resize(10, 10);
        ControlSurface& surface = control.Surface();
        surface.BackColor(kGreen);
        surface.AutoRedraw(autoRedraw);
        fill(surface.hDC(), Rect { 0, 0, 10, 10 }, kBlue);
        // 300 twips / 15 gives 20 pixels, twice the old width. Without AutoRedraw the whole image
        // is erased to BackColor; with it the old 10 columns stay blue and only the new ones are
        // filled with green.
        surface.Width(300); // 20 pixels
        EXPECT_EQ(surface.image().size(), QSize(20, 10));
        EXPECT_PIXEL(surface.image(), 5, 5, autoRedraw ? kBlue : kGreen);
        EXPECT_PIXEL(surface.image(), 15, 5, kGreen);
    }
}

TEST(ControlSurface, SizesAndScalesAreInTwipsUntilAnotherModeIsChosen)
{
    RecordingControl control;
    control.resize(100, 40);
    ControlSurface& surface = control.Surface();
    EXPECT_EQ(surface.ScaleMode(), ControlSurface::vbTwips);
    // 100 pixels x 15 is 1500 twips, and 40 x 15 is 600. With no border the client area is as
    // large as the control.
    EXPECT_FLOAT_EQ(surface.Width(), 1500);
    EXPECT_FLOAT_EQ(surface.ScaleWidth(), 1500);
    EXPECT_FLOAT_EQ(surface.ScaleHeight(), 600);

    // A border takes its pixels from the client area, not from the extent.
    surface.BorderStyle(1);
    EXPECT_FLOAT_EQ(surface.Width(), 1500);
    // The default Appearance of 1 gives a border of 2 pixels on each side, so 100 x 40 leaves 96 x
    // 36. The flat Appearance of 0 takes 1 pixel a side and leaves 98 x 38.
    EXPECT_FLOAT_EQ(surface.ScaleWidth(), 96 * 15);
    EXPECT_EQ(surface.image().size(), QSize(96, 36));
    surface.Appearance(0);
    EXPECT_EQ(surface.image().size(), QSize(98, 38));
    // Without the border the client area is 100 pixels wide again, which the widths in the table
    // below rely on.
    surface.BorderStyle(0);

    struct Case {
        int16_t mode;
        float width; // of the 100-pixel client area
    };
    // The widths follow from 96 pixels to the inch. 100 pixels are 1500 twips: at 20 twips a point
    // that is 75 points, and at 120 twips a character 12.5 characters. The order matters, because
    // centimetres come last and stay in force for the checks after the loop.
    for (const Case& c : { Case { ControlSurface::vbPoints, 75 }, Case { ControlSurface::vbPixels, 100 },
             Case { ControlSurface::vbCharacters, 12.5f }, Case { ControlSurface::vbInches, 100.0f / 96 },
             Case { ControlSurface::vbMillimeters, 2540.0f / 96 },
             Case { ControlSurface::vbCentimeters, 254.0f / 96 } }) {
        surface.ScaleMode(c.mode);
        EXPECT_FLOAT_EQ(surface.ScaleWidth(), c.width) << c.mode;
    }
    EXPECT_FLOAT_EQ(surface.ScaleX(1500, ControlSurface::vbTwips, ControlSurface::vbPixels), 100);
    EXPECT_FLOAT_EQ(surface.ScaleY(40, ControlSurface::vbPixels, ControlSurface::vbTwips), 600);
    // 2540 HiMetric units of 0.01 mm are one inch, or 2.54 cm.
    EXPECT_FLOAT_EQ(surface.ScaleX(2540), 2.54f); // from HiMetric to the mode in force (cm)
    // An unknown unit in a conversion is a bad argument, so it raises another error than an
    // unknown value assigned to ScaleMode.
    EXPECT_RAISES(ErrorNumber::InvalidProcedureCall, (void)surface.ScaleX(1, 11, 1));

    // A user scale: the client area is as wide as the program says.
    surface.ScaleWidth(10);
    EXPECT_EQ(surface.ScaleMode(), ControlSurface::vbUser);
    EXPECT_FLOAT_EQ(surface.ScaleWidth(), 10);
    EXPECT_FLOAT_EQ(surface.ScaleHeight(), 40.0f * 2.54f / 96); // kept from centimetres
    EXPECT_FLOAT_EQ(surface.ScaleX(50, ControlSurface::vbPixels, ControlSurface::vbUser), 5);
}

TEST(ControlSurface, RejectedValuesRaise380AndChangeNothing)
{
    RecordingControl control;
    ControlSurface& surface = control.Surface();
    const std::function<void()> attempts[] = {
        [&] { surface.ScaleMode(8); },
        [&] { surface.ScaleMode(-1); },
        [&] { surface.ScaleWidth(0); },
        [&] { surface.BorderStyle(2); },
        [&] { surface.Appearance(3); },
        [&] { surface.MousePointer(16); },
        [&] { surface.MousePointer(-1); },
    };
    for (const auto& attempt : attempts)
        EXPECT_RAISES(ErrorNumber::InvalidPropertyValue, attempt());
    // Read after all the attempts, these are still the defaults. The mode also shows that the
    // refused ScaleWidth(0) did not switch to vbUser on its way out.
    EXPECT_EQ(surface.ScaleMode(), ControlSurface::vbTwips);
    EXPECT_EQ(surface.BorderStyle(), 0);
    EXPECT_EQ(surface.Appearance(), 1);
    EXPECT_EQ(surface.MousePointer(), 0);

    surface.MousePointer(11);
    // The pointer is set on the control's own cursor, and 0 brings the arrow back.
    EXPECT_EQ(control.cursor().shape(), Qt::WaitCursor);
    surface.MousePointer(0);
    EXPECT_EQ(control.cursor().shape(), Qt::ArrowCursor);
}

TEST(ControlSurface, AReplacedFontObjectTakesItsHandleAlong)
{
    // Taken before the control exists, so that everything the surface creates is counted and must
    // be gone when the block ends.
    const TestKit::LiveObjectsSnapshot before;
    {
        RecordingControl control;
        // Each assignment lets the previous font object go while its handle is selected.
        control.Surface().Font(std::make_shared<StdFont>());
        control.Surface().Font(std::make_shared<StdFont>());
    }
    EXPECT_TRUE(TestKit::unchanged(before));
}

TEST(ControlSurface, TextExtentsComeFromTheFontInTheScaleMode)
{
    RecordingControl control;
    ControlSurface& surface = control.Surface();
    auto font = std::make_shared<StdFont>();
    font->Size(12);
    surface.Font(font);
    const QString text = QStringLiteral("Kestrel");
    int width = 0;
    int height = 0;
    ASSERT_TRUE(gdi::GetTextExtentPoint32(surface.hDC(), text, &width, &height));
    EXPECT_FLOAT_EQ(surface.TextWidth(text), width * 15.0f);
    EXPECT_FLOAT_EQ(surface.TextHeight(text), height * 15.0f);
    // The width is that of the widest line, and "ab" is narrower than "Kestrel". Two lines double
    // the height, hence the factor 30, and both kinds of line break count.
    EXPECT_FLOAT_EQ(surface.TextWidth(QStringLiteral("ab\r\nKestrel")), width * 15.0f);
    EXPECT_FLOAT_EQ(surface.TextHeight(QStringLiteral("ab\nKestrel")), height * 30.0f);
    surface.ScaleMode(ControlSurface::vbPixels);
    EXPECT_FLOAT_EQ(surface.TextWidth(text), float(width));

    // The surface's own font, whatever a drawing routine left selected in hDC.
    {
        const gdi::ScopedObject other(surface.hDC(),
            gdi::createFontFromQFont(QFont(QStringLiteral("DejaVu Sans"), 30)), gdi::Ownership::Owned);
        EXPECT_FLOAT_EQ(surface.TextWidth(text), float(width));
        // Measuring must leave the caller's font selected, or the drawing routine would go on in
        // the wrong font.
        EXPECT_EQ(gdi::GetCurrentObject(surface.hDC(), gdi::ObjectType::Font), other.get());
    }

    // A change of the font object reaches hDC: text drawn there uses the new font.
    font->Size(24);
    QFont selected;
    ASSERT_TRUE(gdi::fontOf(HFONT(gdi::GetCurrentObject(surface.hDC(), gdi::ObjectType::Font)), &selected));
    EXPECT_EQ(selected.pointSizeF(), 24.0);
}

TEST(ControlSurface, TextWidthIsTheWidthThatDrawnTextCovers)
{
    // Drawn in opaque mode, text fills its cell with the background colour: the cell is the
    // width drawing gives the text, which is what TextWidth must say.
    RecordingControl control;
    control.resize(400, 60);
    ControlSurface& surface = control.Surface();
    // In pixel mode TextWidth and TextHeight can be compared directly with counted pixels.
    surface.ScaleMode(ControlSurface::vbPixels);
    const struct {
        const char* name;
        float size;
        bool bold;
        bool italic;
    } fonts[] = {
        { "DejaVu Sans", 8, false, false },
        { "DejaVu Sans", 9.75f, false, false },
        { "Tahoma", 8.25f, false, false }, // not installed: the same fallback as drawing
        { "DejaVu Sans", 12, true, false },
        { "DejaVu Serif", 11, false, false },
        { "DejaVu Sans", 9, false, true },
        { "DejaVu Sans", 14, true, true },
        { "DejaVu Serif", 20, false, true },
    };
    const char* texts[] = { "DEF", "KestControls", "Wj, iff.", "AVAVA", "fff", "0123456789 %" };
    constexpr COLORREF kPaper = 0xFFFFFF;
    constexpr COLORREF kCell = 0x00FFFF;
    const HDC hdc = surface.hDC();
    for (const auto& f : fonts) {
        auto font = std::make_shared<StdFont>();
        font->Name(QString::fromLatin1(f.name));
        font->Size(f.size);
        font->Bold(f.bold);
        font->Italic(f.italic);
        surface.Font(font);
        for (const char* t : texts) {
            const QString text = QString::fromLatin1(t);
            SCOPED_TRACE(
                QStringLiteral("%1 %2%3%4: %5")
                    .arg(QLatin1String(f.name))
                    .arg(f.size)
                    .arg(QLatin1String(f.bold ? " bold" : ""), QLatin1String(f.italic ? " italic" : ""), text)
                    .toStdString());
            // The handle is reused for all fonts and texts, so the sheet is wiped each time;
            // leftovers of a longer text would widen the measured box.
            fill(hdc, Rect { 0, 0, 400, 60 }, kPaper);
            gdi::SetBkMode(hdc, gdi::OPAQUE);
            gdi::SetBkColor(hdc, kCell);
            ASSERT_TRUE(gdi::TextOut(hdc, 10, 5, text));
            const QImage image = TestKit::imageOf(hdc);
            int cellFrom = -1;
            int cellTo = -1;
            QRect drawn;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const COLORREF pixel = TestKit::pixelAt(image, x, y);
                    if (pixel != kPaper)
                        drawn |= QRect(x, y, 1, 1);
                    // On the cell's top row cellFrom keeps the first cell-coloured column and
                    // cellTo ends one past the last, so their difference is a width: columns 10 to
                    // 49 give 40. Meanwhile drawn grows around every pixel that is not paper,
                    // letters included.
                    if (pixel == kCell && y == 5) {
                        cellFrom = cellFrom < 0 ? x : cellFrom;
                        cellTo = x + 1;
                    }
                }
            }
            const float measured = surface.TextWidth(text);
            EXPECT_EQ(cellFrom, 10);
            EXPECT_EQ(float(cellTo - cellFrom), measured);
            EXPECT_EQ(float(drawn.height()), surface.TextHeight(text));
            // The letters stay inside the cell, italics and a serif "f" too.
            EXPECT_EQ(drawn.left(), 10);
            EXPECT_EQ(float(drawn.width()), measured);
        }
    }
}
