// SPDX-License-Identifier: MIT
// The growing off-screen surface: reuse, growth, exact size when remade, and copies.
#include "foundation/gdi/pcMemDC.h"

#include "GdiTestSurface.h"
#include "testkit/GoogleTest.h"
#include "testkit/LiveObjects.h"

#include <gtest/gtest.h>

using namespace KestControls;
using namespace KestControls::gdi;
using KestControls::TestKit::LiveObjectsSnapshot;
using KestTest::TestSurface;

namespace {

// Measures the bitmap selected into the DC, not the size that was asked for. If the lookup fails
// it returns a default QSize, which is -1 x -1 and so matches no size the tests expect.
QSize bitmapSize(HDC dc)
{
    int w = 0, h = 0;
    if (!GetBitmapSize(GetCurrentObject(dc, ObjectType::Bitmap), &w, &h))
        return {};
    return { w, h };
}

// A type without an entry in the map counts as zero.
int liveCount(ObjectType type)
{
    const auto live = liveObjects();
    const auto it = live.find(type);
    return it == live.end() ? 0 : it->second;
}

TEST(pcMemDC, GrowsOnlyWhenALargerSurfaceIsAskedFor)
{
    const LiveObjectsSnapshot snapshot;
    // Taken before the object exists, so the later checks count only what it adds to whatever is
    // already alive.
    const int dcsBefore = liveCount(ObjectType::DC), bitmapsBefore = liveCount(ObjectType::Bitmap);
    {
        pcMemDC memory;
        const HDC first = memory.hdc(100, 20);
        ASSERT_NE(first, 0);
        EXPECT_EQ(bitmapSize(first), QSize(100, 20));
        EXPECT_EQ(dcImage(first)->format(), QImage::Format_RGB32) << "compatible with the display, not 1-bit";

        // A reused surface keeps its pixels.
        SetPixel(first, 99, 19, RGB(1, 2, 3));
        EXPECT_EQ(memory.hdc(80, 20), first);
        EXPECT_EQ(memory.hdc(100, 20), first);
        EXPECT_EQ(bitmapSize(first), QSize(100, 20));
        EXPECT_EQ(GetPixel(first, 99, 19), RGB(1, 2, 3));

        struct Step {
            int width, height;
            QSize expected;
        };
        // Each step starts from the surface the step before left, so their order matters: 51 x 40
        // forces a remake only because the width was already down to 50.
        const Step steps[] = {
            { 100, 21, { 100, 21 } }, // one row more: remade at exactly the size asked for
            { 50, 40, { 50, 40 } }, // taller but narrower: 50 x 40, not 100 x 40
            { 50, 10, { 50, 40 } }, // smaller: kept
            { 51, 40, { 51, 40 } },
        };
        for (const Step& step : steps) {
            const HDC dc = memory.hdc(step.width, step.height);
            ASSERT_NE(dc, 0);
            EXPECT_EQ(bitmapSize(dc), step.expected) << step.width << " x " << step.height;
        }
        // Counted while the object is still alive: after the first surface and three remakes, one
        // DC and one bitmap may remain.
        EXPECT_EQ(liveCount(ObjectType::DC), dcsBefore + 1) << "the display surface is released";
        EXPECT_EQ(liveCount(ObjectType::Bitmap), bitmapsBefore + 1) << "the old bitmaps are deleted";
    }
    EXPECT_TRUE(TestKit::unchanged(snapshot)) << "released with the object";
}

TEST(pcMemDC, ReturnsZeroWhenNoSurfaceCanBeMade)
{
    const LiveObjectsSnapshot snapshot;
    pcMemDC memory;
    EXPECT_EQ(memory.hdc(0, 10), 0);
    EXPECT_EQ(memory.hdc(-5, -5), 0);
    // The object still exists here, so the refused sizes must not leave a handle inside it either.
    EXPECT_TRUE(TestKit::unchanged(snapshot)) << "a failed attempt leaves nothing behind";
    memory.Draw(0); // no surface: nothing to copy, no failure
    EXPECT_NE(memory.hdc(4, 4), 0) << "a later request still works";
}

TEST(pcMemDC, DrawCopiesTheStoredSurface)
{
    pcMemDC memory;
    const HDC dc = memory.hdc(6, 4);
    const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    const HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    FillRect(dc, { 0, 0, 6, 4 }, red);
    // FillRect leaves out the right and bottom edges, so blue covers x 4 to 5 and y 2 to 3, the
    // bottom right corner of the 6 x 4 surface.
    FillRect(dc, { 4, 2, 6, 4 }, blue);
    DeleteObject(red);
    DeleteObject(blue);

    struct Case {
        const char* what;
        int xSrc, ySrc, width, height, xDst, yDst;
        QRect expected;
    };
    const Case cases[] = {
        { "0 x 0: the whole surface", 0, 0, 0, 0, 0, 0, QRect(0, 0, 6, 4) },
        { "negative sizes too", 0, 0, -1, -7, 1, 1, QRect(1, 1, 6, 4) },
        { "a part, moved", 4, 2, 2, 2, 7, 0, QRect(7, 0, 2, 2) },
    };
    for (const Case& c : cases) {
        // A new target for each case, so that ink from an earlier copy cannot widen the bounds.
        TestSurface target(10, 6);
        memory.Draw(target.dc(), c.xSrc, c.ySrc, c.width, c.height, c.xDst, c.yDst);
        EXPECT_EQ(target.inkBounds(RGB(255, 255, 255)), c.expected) << c.what;
        // QRect's right() and bottom() name the last pixel inside: (6, 4) for QRect(1, 1, 6, 4).
        // Each case's source area ends in the blue corner, so blue here shows that the right part
        // was copied.
        EXPECT_PIXEL(target.image(), c.expected.right(), c.expected.bottom(), RGB(0, 0, 255)) << c.what;
    }
}

} // namespace
