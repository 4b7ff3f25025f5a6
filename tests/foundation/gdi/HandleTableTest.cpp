// SPDX-License-Identifier: MIT
// Handles: stale and wrong-type handles fail like the platform's calls, stock objects are
// neither counted nor deleted, selected objects stay alive, counts return to zero, and the scoped holder puts
// back and deletes what it holds.
#include "GdiTestSurface.h"

#include "foundation/gdi/ScopedObject.h"
#include "testkit/GoogleTest.h"
#include "testkit/LiveObjects.h"

#include <QFont>
#include <QImage>
#include <QRegion>
#include <functional>
#include <gtest/gtest.h>

using namespace KestControls;
using namespace KestControls::gdi;
using KestControls::TestKit::LiveObjectsSnapshot;
using KestTest::TestSurface;

namespace {

// Checks how GDI handles live and die: what calls return for dead or wrongly typed handles, which
// call ends which object, and how being selected into a DC protects an object from deletion. Where
// a test takes a snapshot of the live objects first, everything it creates has to be given back
// through DeleteObject, DeleteDC or ReleaseDC before the final comparison. ScopedObject does the
// selecting, restoring and deleting by itself, and the last test follows that through failed
// selections and a move.
constexpr COLORREF kInvalid = 0xFFFFFFFFu;

// Uses find because the map is const and a type may have no entry; a missing entry counts as 0.
int countOf(const std::map<ObjectType, int>& live, ObjectType type)
{
    const auto it = live.find(type);
    return it == live.end() ? 0 : it->second;
}

// Live objects are made next to dead ones of the same kinds, so that a call can be given one bad
// handle among good arguments and fail for that reason alone.
TEST(HandleTable, StaleAndWrongHandlesFailWithoutCrashing)
{
    TestSurface surface(4, 4);
    const HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
    const HBRUSH brush = CreateSolidBrush(RGB(9, 9, 9));
    const HRGN region = CreateRectRgn(0, 0, 2, 2);
    const HDC deadDc = CreateCompatibleDC(0);
    const HBITMAP deadBitmap = CreateBitmap(2, 2, 32);
    const HPEN deadPen = CreatePen(PS_SOLID, 1, 0);
    const HRGN deadRegion = CreateRectRgn(0, 0, 1, 1);
    ASSERT_TRUE(DeleteDC(deadDc));
    ASSERT_TRUE(DeleteObject(deadBitmap));
    ASSERT_TRUE(DeleteObject(deadPen));
    ASSERT_TRUE(DeleteObject(deadRegion));
    // A new object may take a freed slot, but never the old handle.
    const HPEN newPen = CreatePen(PS_SOLID, 1, 0);
    EXPECT_NE(newPen, deadPen);

    const HDC dc = surface.dc();
    const Rect all { 0, 0, 4, 4 };
    const QImage before = surface.image();
    // `fails` returns true when all the calls in it failed. The && chain stops at the first one
    // that succeeds, so a failure names the group, not the call.
    struct Case {
        const char* what;
        std::function<bool()> fails;
    };
    const Case cases[] = {
        { "garbage handles",
            [&] { return !SelectObject(dc, -5) && !SelectObject(dc, 0x7FFFFFFF) && !DeleteObject(12345); } },
        { "stale DC",
            [&] {
                // The failure value depends on the call: 0, false, null, REGION_ERROR or, for
                // colours, kInvalid. RGB fills only the low 24 bits, so no colour it builds can
                // equal kInvalid.
                return FillRect(deadDc, all, brush) == 0 && !LineTo(deadDc, 3, 3)
                    && GetPixel(deadDc, 0, 0) == kInvalid && SelectObject(deadDc, pen) == 0
                    && dcImage(deadDc) == nullptr && !DeleteDC(deadDc)
                    && DrawText(deadDc, QStringLiteral("x"), nullptr, 0) == 0
                    && SelectClipRgn(deadDc, region) == REGION_ERROR && SetTextColor(deadDc, 0) == kInvalid;
            } },
        { "stale bitmap",
            [&] {
                int w = 0;
                return SelectObject(dc, deadBitmap) == 0 && !GetBitmapSize(deadBitmap, &w, nullptr)
                    && bitmapImage(deadBitmap) == nullptr && !DeleteObject(deadBitmap);
            } },
        { "stale pen", [&] { return SelectObject(dc, deadPen) == 0 && !DeleteObject(deadPen); } },
        { "stale region",
            [&] {
                // In CombineRgn the target and the other source are the live `region`, so only the
                // dead source can cause the error.
                return SelectClipRgn(dc, deadRegion) == REGION_ERROR && !PtInRegion(deadRegion, 0, 0)
                    && CombineRgn(region, deadRegion, region, RGN_OR) == REGION_ERROR
                    && !regionOf(deadRegion, nullptr);
            } },
        { "wrong types",
            [&] {
                // The handles here are alive but of the wrong kind, such as a pen passed as a
                // brush or a DC given to DeleteObject. Checking that a handle exists is not
                // enough; its type has to match too.
                return FillRect(dc, all, pen) == 0 && FillRect(brush, all, brush) == 0 && !DeleteObject(dc)
                    && SelectObject(dc, dc) == 0 && BitBlt(dc, 0, 0, 1, 1, pen, 0, 0, SRCCOPY) == false
                    && !PtInRegion(brush, 0, 0) && !DeleteDC(pen) && !IsWindow(dc);
            } },
        { "unknown raster operation", [&] { return !BitBlt(dc, 0, 0, 1, 1, dc, 0, 0, 0x00AA0029); } },
    };
    for (const Case& c : cases)
        EXPECT_TRUE(c.fails()) << c.what;
    EXPECT_EQ(surface.image(), before) << "a failing call drew something";

    // With bit 31 set, a signed 32-bit handle would be negative, so comparing with 0 is enough.
    for (HGDIOBJ h :
        { HGDIOBJ(pen), HGDIOBJ(brush), HGDIOBJ(region), HGDIOBJ(newPen), HGDIOBJ(surface.dc()) })
        EXPECT_GT(h, 0) << "bit 31 stays clear";
    DeleteObject(pen);
    DeleteObject(brush);
    DeleteObject(region);
    DeleteObject(newPen);
}

TEST(HandleTable, StockAndSystemColorObjectsAreNeitherCountedNorDeleted)
{
    const LiveObjectsSnapshot snapshot;
    // The order matters: entries 0 and 5 are compared with freshly fetched handles below.
    const HGDIOBJ stock[]
        = { GetStockObject(WHITE_BRUSH), GetStockObject(NULL_BRUSH), GetStockObject(BLACK_PEN),
              GetStockObject(NULL_PEN), GetStockObject(DEFAULT_GUI_FONT), GetSysColorBrush(COLOR_BTNFACE) };
    for (HGDIOBJ object : stock) {
        ASSERT_NE(object, 0);
        EXPECT_TRUE(DeleteObject(object)) << "deleting a stock object is harmless";
    }
    // Six objects were fetched and "deleted", yet the counts moved neither up nor down.
    EXPECT_TRUE(TestKit::unchanged(snapshot));
    EXPECT_EQ(GetStockObject(WHITE_BRUSH), stock[0]) << "stock objects are permanent";
    EXPECT_EQ(GetSysColorBrush(COLOR_BTNFACE), stock[5]);
    EXPECT_EQ(GetStockObject(9999), 0);
    EXPECT_EQ(GetSysColorBrush(25), 0) << "index 25 has no colour";

    // Made after the snapshot comparison, so the surface's own DC and bitmap do not disturb it.
    TestSurface surface(2, 2);
    EXPECT_EQ(FillRect(surface.dc(), { 0, 0, 2, 2 }, GetStockObject(BLACK_BRUSH)), 1);
    EXPECT_PIXEL(surface.image(), 1, 1, RGB(0, 0, 0));
}

TEST(HandleTable, SelectObjectSwapsAndSelectedObjectsStayAlive)
{
    const HDC dc = CreateCompatibleDC(0);
    const HDC other = CreateCompatibleDC(0);
    // A new memory DC holds a 1 x 1 monochrome bitmap.
    int w = 0, h = 0;
    const HBITMAP stockBitmap = GetCurrentObject(dc, ObjectType::Bitmap);
    ASSERT_TRUE(GetBitmapSize(stockBitmap, &w, &h));
    EXPECT_EQ(w, 1);
    EXPECT_EQ(h, 1);
    EXPECT_EQ(dcImage(dc)->depth(), 1);

    const HBITMAP bitmap = CreateBitmap(3, 3, 32);
    // SelectObject returns the object it replaces, which the caller needs to put back later.
    EXPECT_EQ(SelectObject(dc, bitmap), stockBitmap);
    EXPECT_EQ(SelectObject(other, bitmap), 0) << "a bitmap lives in one DC at a time";
    EXPECT_FALSE(DeleteObject(bitmap)) << "still selected";

    const HPEN pen = CreatePen(PS_DASH, 1, RGB(255, 0, 0));
    const HGDIOBJ defaultPen = SelectObject(dc, pen);
    EXPECT_EQ(defaultPen, GetStockObject(BLACK_PEN));
    EXPECT_FALSE(DeleteObject(pen));
    // Putting the default pen back hands `pen` out again and frees it, so the DeleteObject that
    // was just refused now succeeds.
    EXPECT_EQ(SelectObject(dc, defaultPen), pen);
    EXPECT_TRUE(DeleteObject(pen));

    // Deleting the DC lets go of its bitmap.
    EXPECT_TRUE(DeleteDC(dc));
    // The handle returned is the one `dc` started with: both memory DCs began with the same 1 x 1
    // bitmap, so the one-DC rule does not apply to it.
    EXPECT_EQ(SelectObject(other, bitmap), stockBitmap);
    // The bitmap has to leave the DC before it can be deleted.
    EXPECT_EQ(SelectObject(other, stockBitmap), bitmap);
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_TRUE(DeleteDC(other));
    EXPECT_FALSE(DeleteDC(other));
}

TEST(HandleTable, LiveCountsReturnToZeroWhenEverythingIsReleased)
{
    const LiveObjectsSnapshot snapshot;
    // The snapshot only tells whether anything changed; this map allows a comparison for each
    // type.
    const auto before = liveObjects();
    {
        TestSurface surface(8, 8); // a DC and a bitmap
        const HPEN pen = CreatePen(PS_SOLID, 2, 0);
        const HBRUSH brush = CreateSolidBrush(0);
        const HFONT font = createFontFromQFont(QFont(QStringLiteral("DejaVu Sans"), 12));
        const HRGN region = CreateRoundRectRgn(0, 0, 8, 8, 4, 4);
        const HDC screen = GetDC(0);
        const auto live = liveObjects();
        // DCs rise by two, the surface's and the screen's. The one bitmap belongs to the surface.
        for (auto [type, added] :
            { std::pair { ObjectType::DC, 2 }, { ObjectType::Bitmap, 1 }, { ObjectType::Pen, 1 },
                { ObjectType::Brush, 1 }, { ObjectType::Font, 1 }, { ObjectType::Region, 1 } })
            EXPECT_EQ(countOf(live, type), countOf(before, type) + added) << objectTypeName(type);
        // Shows that the snapshot does notice live objects, so the match at the end means
        // something.
        EXPECT_FALSE(TestKit::unchanged(snapshot));
        EXPECT_EQ(ReleaseDC(0, screen), 1);
        EXPECT_FALSE(DeleteDC(screen)) << "already released";
        for (HGDIOBJ object : { HGDIOBJ(pen), HGDIOBJ(brush), HGDIOBJ(font), HGDIOBJ(region) })
            EXPECT_TRUE(DeleteObject(object));
    }
    EXPECT_TRUE(TestKit::unchanged(snapshot));
}

TEST(HandleTable, ScreenAndWindowDcsAreReleasedNotDeleted)
{
    const LiveObjectsSnapshot snapshot;
    // Two DCs with different ends: CreateDisplayDC pairs with DeleteDC, GetDC with ReleaseDC. The
    // wrong call fails and leaves the DC alive, as the right calls at the end confirm.
    const HDC display = CreateDisplayDC();
    const HDC screen = GetDC(0);
    EXPECT_EQ(ReleaseDC(0, display), 0) << "a display DC is deleted";
    EXPECT_FALSE(DeleteDC(screen)) << "a screen DC is released";
    // Bitmaps made compatible with a memory DC take the format of its bitmap: 1-bit here.
    const HDC memory = CreateCompatibleDC(display);
    // `memory` was made from the display but still holds its initial monochrome bitmap, and that
    // bitmap decides the format.
    const HBITMAP mono = CreateCompatibleBitmap(memory, 4, 4);
    const HBITMAP color = CreateCompatibleBitmap(display, 4, 4);
    EXPECT_EQ(bitmapImage(mono)->depth(), 1);
    EXPECT_EQ(bitmapImage(color)->format(), QImage::Format_RGB32);
    EXPECT_EQ(CreateCompatibleBitmap(display, 0, 4), 0);
    DeleteObject(mono);
    DeleteObject(color);
    DeleteDC(memory);
    EXPECT_TRUE(DeleteDC(display));
    EXPECT_EQ(ReleaseDC(0, screen), 1);
    EXPECT_TRUE(TestKit::unchanged(snapshot));
}

TEST(HandleTable, BridgesHandOutTheLiveObjects)
{
    const LiveObjectsSnapshot snapshot;
    // The source has an alpha channel on purpose: the bitmap comes out as RGB32 with the colours
    // kept.
    QImage picture(3, 2, QImage::Format_ARGB32);
    picture.fill(qRgb(10, 20, 30));
    const HBITMAP bitmap = createBitmapFromImage(picture);
    ASSERT_NE(bitmap, 0);
    EXPECT_EQ(bitmapImage(bitmap)->format(), QImage::Format_RGB32);
    EXPECT_EQ(bitmapImage(bitmap)->pixel(2, 1), qRgb(10, 20, 30));
    EXPECT_EQ(createBitmapFromImage(QImage()), 0);

    QFont font(QStringLiteral("DejaVu Sans"), 14);
    // The font goes in without NoAntialias and comes back with it, so the round trip adds the flag
    // and keeps the size.
    const HFONT hfont = createFontFromQFont(font);
    QFont back;
    ASSERT_TRUE(fontOf(hfont, &back));
    EXPECT_EQ(back.pointSize(), 14);
    EXPECT_TRUE(back.styleStrategy() & QFont::NoAntialias) << "text is never anti-aliased";

    const HRGN region = CreateRectRgn(1, 1, 3, 4);
    QRegion qregion;
    ASSERT_TRUE(regionOf(region, &qregion));
    // CreateRectRgn takes edges, QRegion a position and size: 3 - 1 = 2 wide, 4 - 1 = 3 high.
    EXPECT_EQ(qregion, QRegion(1, 1, 2, 3));

    DeleteObject(bitmap);
    DeleteObject(hfont);
    DeleteObject(region);
    EXPECT_TRUE(TestKit::unchanged(snapshot));
}

} // namespace

namespace {

// The scoped holder puts the previous object back before it deletes the one it owns, so an
// owned pen selected into a DC is really gone afterwards; a borrowed object stays alive, and a
// selection that failed restores nothing.
TEST(ScopedObjectTest, RestoresThePreviousObjectThenDeletesWhatItOwns)
{
    const LiveObjectsSnapshot before;
    const HDC dc = CreateCompatibleDC(0);
    const HGDIOBJ defaultPen = GetCurrentObject(dc, ObjectType::Pen);
    // Declared outside the block so that the handle can still be tried after its holder is gone.
    HPEN ownedPen = 0;
    {
        // The holder needs a name: an unnamed temporary would end with the statement and undo the
        // selection at once.
        const ScopedObject pen(dc, CreatePen(PS_SOLID, 1, RGB(255, 0, 0)), Ownership::Owned);
        ownedPen = pen.get();
        EXPECT_TRUE(pen.isSelected());
        EXPECT_EQ(GetCurrentObject(dc, ObjectType::Pen), ownedPen);
    }
    EXPECT_EQ(GetCurrentObject(dc, ObjectType::Pen), defaultPen);
    // DeleteObject also refuses a selected pen, but the line above rules that out, so the pen is
    // really gone.
    EXPECT_FALSE(DeleteObject(ownedPen)) << "already deleted";

    const HBRUSH borrowed = CreateSolidBrush(RGB(0, 0, 255));
    {
        const ScopedObject brush(dc, borrowed, Ownership::Borrowed);
        EXPECT_EQ(GetCurrentObject(dc, ObjectType::Brush), borrowed);
    }
    EXPECT_NE(GetCurrentObject(dc, ObjectType::Brush), borrowed);
    EXPECT_TRUE(DeleteObject(borrowed)) << "still alive, and no longer selected";

    // A bitmap held by another DC cannot be selected: nothing is put back, the owned one still goes.
    const HDC other = CreateCompatibleDC(0);
    const HBITMAP held = CreateBitmap(2, 2, 32);
    const HGDIOBJ stockBitmap = SelectObject(other, held);
    const HGDIOBJ dcBitmap = GetCurrentObject(dc, ObjectType::Bitmap);
    {
        const ScopedObject bitmap(dc, held, Ownership::Borrowed);
        EXPECT_FALSE(bitmap.isSelected());
    }
    // The failed selection neither changed this DC nor pulled the bitmap out of the other one.
    EXPECT_EQ(GetCurrentObject(dc, ObjectType::Bitmap), dcBitmap);
    EXPECT_EQ(GetCurrentObject(other, ObjectType::Bitmap), held);
    SelectObject(other, stockBitmap);
    {
        // This number names no live object, so the holder has nothing to restore, and its end must
        // leave the counts alone.
        const ScopedObject stale(dc, 12345, Ownership::Owned);
        EXPECT_FALSE(stale.isSelected());
    }

    // Moving hands the restore and the deletion on; the moved-from holder does neither.
    {
        // Starts with a brush that is owned but not selected anywhere. The move assignment below
        // has to delete it, or the final snapshot would show one brush too many.
        ScopedObject outer(CreateSolidBrush(0), Ownership::Owned);
        {
            ScopedObject inner(dc, CreatePen(PS_DOT, 1, 0), Ownership::Owned);
            const HPEN pen = inner.get();
            outer = std::move(inner);
            EXPECT_EQ(outer.get(), pen);
            // The move leaves the DC untouched: the pen stays selected and only the duty to
            // restore it changes hands.
            EXPECT_EQ(GetCurrentObject(dc, ObjectType::Pen), pen);
        }
        // `inner` has ended by now, and `outer` still has the default pen to put back when its own
        // block ends.
        EXPECT_TRUE(outer.isSelected());
    }
    EXPECT_EQ(GetCurrentObject(dc, ObjectType::Pen), defaultPen);

    // Works only because `held` was taken out of `other` above; a selected bitmap cannot be
    // deleted.
    DeleteObject(held);
    DeleteDC(other);
    DeleteDC(dc);
    EXPECT_TRUE(TestKit::unchanged(before));
}

} // namespace
