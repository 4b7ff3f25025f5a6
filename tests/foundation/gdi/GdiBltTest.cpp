// SPDX-License-Identifier: MIT
// Rectangle copies: raster operations, masks, clipping to both surfaces and stretching.
#include "GdiTestSurface.h"

#include "testkit/GoogleTest.h"

#include <gtest/gtest.h>

using namespace KestControls;
using namespace KestControls::gdi;
using KestTest::TestSurface;

namespace {

// Draws on small in-memory surfaces, copies rectangles between them with BitBlt and StretchBlt,
// and checks single pixels or the bounds of what was painted. Colour surfaces come from
// TestSurface and 1-bit masks from the class below. Each test makes its own surfaces, but the
// steps within a test depend on their order: a white fill resets the target between copies, and
// the background and text colours must be set before a copy between a mask and a colour surface.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// A 1-bit surface, released with its bitmap.
class MaskSurface {
public:
    MaskSurface(int width, int height)
        : m_dc(CreateCompatibleDC(0))
        , m_bitmap(CreateBitmap(width, height, 1))
        , m_old(SelectObject(m_dc, m_bitmap))
    {
    }
    ~MaskSurface()
    {
        // The first bitmap goes back in before the new one is deleted, because a bitmap must not
        // be deleted while it is selected into a device context.
        SelectObject(m_dc, m_old);
        DeleteObject(m_bitmap);
        DeleteDC(m_dc);
    }
    HDC dc() const { return m_dc; }

private:
    // The constructor initialises the members in this order, and m_old needs it: SelectObject uses
    // both the context and the bitmap.
    HDC m_dc;
    HBITMAP m_bitmap;
    HGDIOBJ m_old;
};

TEST(GdiBlt, RasterOperationsCombineSourceAndDestination)
{
    const COLORREF s = RGB(0x0F, 0xF0, 0x55), d = RGB(0x33, 0x3C, 0xAA);
    struct Case {
        const char* what;
        uint32_t rop;
        COLORREF expected;
    };
    // Worked on the red channel, source 0x0F and destination 0x33: OR gives 0x3F, AND 0x03, XOR
    // 0x3C. DSna keeps the destination bits where the source has none, 0x33 & 0xF0 = 0x30.
    const Case cases[] = {
        { "SRCCOPY", SRCCOPY, s },
        { "SRCPAINT", SRCPAINT, RGB(0x3F, 0xFC, 0xFF) },
        { "SRCAND", SRCAND, RGB(0x03, 0x30, 0x00) },
        { "SRCINVERT", SRCINVERT, RGB(0x3C, 0xCC, 0xFF) },
        { "NOTSRCCOPY", NOTSRCCOPY, RGB(0xF0, 0x0F, 0xAA) },
        { "DSna", DSna, RGB(0x30, 0x0C, 0xAA) },
    };
    TestSurface source(3, 3, s);
    for (const Case& c : cases) {
        TestSurface target(3, 3, d);
        ASSERT_TRUE(BitBlt(target.dc(), 1, 1, 1, 1, source.dc(), 0, 0, c.rop)) << c.what;
        EXPECT_PIXEL(target.image(), 1, 1, c.expected) << c.what;
        // The copy covers the middle pixel of a 3 x 3 surface, so the corners must keep the old
        // colour.
        EXPECT_PIXEL(target.image(), 0, 0, d) << c.what;
        EXPECT_PIXEL(target.image(), 2, 2, d) << c.what;
        // The same through StretchBlt at scale 1.
        TestSurface stretched(3, 3, d);
        ASSERT_TRUE(StretchBlt(stretched.dc(), 1, 1, 1, 1, source.dc(), 0, 0, 1, 1, c.rop)) << c.what;
        EXPECT_PIXEL(stretched.image(), 1, 1, c.expected) << c.what;
    }
}

TEST(GdiBlt, MasksMakeTransparentCopies)
{
    // A sprite: blue with a red "transparent" colour in its left half, over a green scene.
    constexpr COLORREF kKey = kRed, kScene = RGB(0, 160, 0);
    TestSurface sprite(4, 2, kBlue);
    const HBRUSH key = CreateSolidBrush(kKey);
    FillRect(sprite.dc(), { 0, 0, 2, 2 }, key);
    DeleteObject(key);

    // Colour to 1 bit: pixels of the source's background colour become 1 (white).
    MaskSurface mask(4, 2);
    SetBkColor(sprite.dc(), kKey);
    ASSERT_TRUE(BitBlt(mask.dc(), 0, 0, 4, 2, sprite.dc(), 0, 0, SRCCOPY));
    EXPECT_EQ(GetPixel(mask.dc(), 0, 0), kWhite);
    EXPECT_EQ(GetPixel(mask.dc(), 3, 1), kBlack);

    // 1 bit to colour: 1 takes the destination's background colour, 0 its text colour.
    TestSurface shown(4, 2);
    SetBkColor(shown.dc(), RGB(1, 2, 3));
    SetTextColor(shown.dc(), RGB(4, 5, 6));
    BitBlt(shown.dc(), 0, 0, 4, 2, mask.dc(), 0, 0, SRCCOPY);
    EXPECT_PIXEL(shown.image(), 0, 0, RGB(1, 2, 3));
    EXPECT_PIXEL(shown.image(), 3, 0, RGB(4, 5, 6));

    // The classic sequence: cut the shape out of the scene, blank the key colour out of the
    // sprite, and combine.
    TestSurface scene(4, 2, kScene);
    // White and black turn the mask into all ones and all zeros. The AND then keeps the scene in
    // the left half, where the mask is 1, and blackens the right half, where the sprite will go.
    SetBkColor(scene.dc(), kWhite);
    SetTextColor(scene.dc(), kBlack);
    ASSERT_TRUE(BitBlt(scene.dc(), 0, 0, 4, 2, mask.dc(), 0, 0, SRCAND));
    // The sprite's background colour chose the mask's pixels above, so it may change now that the
    // mask has been made.
    SetBkColor(sprite.dc(), kWhite);
    SetTextColor(sprite.dc(), kBlack);
    // Clears the sprite where the mask is white: the red half turns black and the blue half stays.
    ASSERT_TRUE(BitBlt(sprite.dc(), 0, 0, 4, 2, mask.dc(), 0, 0, DSna));
    // At each pixel either the scene or the sprite is now black, so the OR puts them together
    // without mixing colours.
    ASSERT_TRUE(BitBlt(scene.dc(), 0, 0, 4, 2, sprite.dc(), 0, 0, SRCPAINT));
    for (int y = 0; y < 2; ++y) {
        EXPECT_PIXEL(scene.image(), 0, y, kScene);
        EXPECT_PIXEL(scene.image(), 1, y, kScene);
        EXPECT_PIXEL(scene.image(), 2, y, kBlue);
        EXPECT_PIXEL(scene.image(), 3, y, kBlue);
    }
}

TEST(GdiBlt, CopiesAreClippedToBothSurfacesAndTheClipRegion)
{
    TestSurface source(4, 4, kRed);
    TestSurface target(8, 8);
    // The source runs out after 4 pixels: the rest of the destination is left alone.
    ASSERT_TRUE(BitBlt(target.dc(), 2, 2, 6, 6, source.dc(), 0, 0, SRCCOPY));
    EXPECT_EQ(target.inkBounds(kWhite), QRect(2, 2, 4, 4));

    // Negative positions on either side, and a destination that runs off the surface.
    target.fill(kWhite);
    BitBlt(target.dc(), -2, -2, 4, 4, source.dc(), 0, 0, SRCCOPY);
    EXPECT_EQ(target.inkBounds(kWhite), QRect(0, 0, 2, 2));
    target.fill(kWhite);
    // Destination columns 4 to 7 map to source columns -2 to 1, so 6 and 7 are the ones that get a
    // pixel.
    BitBlt(target.dc(), 4, 0, 4, 2, source.dc(), -2, 0, SRCCOPY);
    EXPECT_EQ(target.inkBounds(kWhite), QRect(6, 0, 2, 2)) << "source pixels -2 and -1 do not exist";
    target.fill(kWhite);
    BitBlt(target.dc(), 6, 6, 4, 4, source.dc(), 0, 0, SRCCOPY);
    EXPECT_EQ(target.inkBounds(kWhite), QRect(6, 6, 2, 2));

    target.fill(kWhite);
    const HRGN clip = CreateRectRgn(3, 0, 4, 8);
    SelectClipRgn(target.dc(), clip);
    // The context holds its own copy of the region, so the clip stays in force after the handle is
    // deleted.
    DeleteObject(clip);
    BitBlt(target.dc(), 0, 0, 8, 8, source.dc(), 0, 0, SRCCOPY);
    // One column wide from the clip region, and four rows high because the source ends there.
    EXPECT_EQ(target.inkBounds(kWhite), QRect(3, 0, 1, 4));

    EXPECT_TRUE(BitBlt(target.dc(), 0, 0, 0, 5, source.dc(), 0, 0, SRCCOPY))
        << "nothing to copy is no failure";
    // Position plus size exceeds 32 bits here, so the clipping must not overflow; no pixel is left
    // to copy, and the call still reports success.
    EXPECT_TRUE(
        BitBlt(target.dc(), INT32_MAX, INT32_MIN, INT32_MAX, INT32_MAX, source.dc(), INT32_MIN, 0, SRCCOPY));
}

TEST(GdiBlt, CopiesWithinOneSurfaceMayOverlap)
{
    TestSurface surface(10, 2);
    for (int x = 0; x < 10; ++x)
        SetPixel(surface.dc(), x, 0, RGB(x * 20, 0, 0));
    // Source and destination overlap by all but one pixel. Copying in place from left to right
    // would spread pixel 0 along the row, so the result must be as if the source had been read
    // first.
    ASSERT_TRUE(BitBlt(surface.dc(), 1, 0, 9, 1, surface.dc(), 0, 0, SRCCOPY));
    for (int x = 1; x < 10; ++x)
        EXPECT_PIXEL(surface.image(), x, 0, RGB((x - 1) * 20, 0, 0));
    // After the shift the row holds 0, 0, 20, 40 and so on. Pixel 2 is therefore 20 combined with
    // its right neighbour's 40, which must still be its value from before this copy.
    ASSERT_TRUE(BitBlt(surface.dc(), 0, 0, 9, 1, surface.dc(), 1, 0, SRCINVERT));
    EXPECT_PIXEL(surface.image(), 0, 0, RGB(0 ^ 0, 0, 0));
    EXPECT_PIXEL(surface.image(), 2, 0, RGB(40 ^ 20, 0, 0));
}

TEST(GdiBlt, StretchingTakesTheNearestPixelWithoutSmoothing)
{
    TestSurface source(4, 1);
    const COLORREF colors[] = { kRed, kBlue, RGB(0, 200, 0), RGB(9, 9, 9) };
    for (int x = 0; x < 4; ++x)
        SetPixel(source.dc(), x, 0, colors[x]);

    struct Case {
        const char* what;
        int x, width, srcX, srcWidth;
        std::vector<COLORREF> expected;
    };
    // When halving, the centre of destination pixel 0 falls at 0.5 * 4 / 2 = 1 and that of pixel 1
    // at 1.5 * 4 / 2 = 3, so source pixels 1 and 3 are taken. Width -4 from column 3 runs
    // leftwards to column 0.
    const Case cases[] = {
        { "doubled", 0, 8, 0, 4, { kRed, kRed, kBlue, kBlue, colors[2], colors[2], colors[3], colors[3] } },
        { "halved: the pixel under each centre", 0, 2, 0, 4, { kBlue, colors[3] } },
        { "mirrored by a negative width", 3, -4, 0, 4, { colors[3], colors[2], kBlue, kRed } },
        { "part of the source", 0, 3, 1, 1, { kBlue, kBlue, kBlue } },
    };
    for (const Case& c : cases) {
        TestSurface target(8, 1);
        ASSERT_TRUE(
            StretchBlt(target.dc(), c.x, 0, c.width, 1, source.dc(), c.srcX, 0, c.srcWidth, 1, SRCCOPY))
            << c.what;
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_PIXEL(target.image(), int(i), 0, c.expected[i]) << c.what;
    }
    // A source of zero width is a failure, unlike the BitBlt with a zero-width destination above,
    // which succeeds.
    TestSurface target(2, 1);
    EXPECT_FALSE(StretchBlt(target.dc(), 0, 0, 2, 1, source.dc(), 0, 0, 0, 1, SRCCOPY)) << "an empty source";
}

} // namespace
