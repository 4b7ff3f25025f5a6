// SPDX-License-Identifier: MIT
// Twips to pixels at 15 per pixel, rounded to the nearest, then a copy to the origin.
#include "foundation/gdi/BltTwipsRegion.h"

#include "GdiTestSurface.h"
#include "testkit/GoogleTest.h"

#include <gtest/gtest.h>

using namespace KestControls;
using namespace KestControls::gdi;
using KestTest::TestSurface;

namespace {

TEST(BltTwipsRegion, RoundsEachMeasureToTheNearestPixel)
{
    // Column c and row r of the source hold RGB(40 c, 40 r, 1).
    TestSurface source(6, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            SetPixel(source.dc(), x, y, RGB(40 * x, 40 * y, 1));

    struct Case {
        int x, y, width, height; // twips
        int column, row; // expected source pixel at the destination's origin
        QSize copied;
    };
    const Case cases[] = {
        { 22, 0, 30, 15, 1, 0, { 2, 1 } }, // 22 / 15 = 1.47 -> 1
        { 23, 0, 30, 15, 2, 0, { 2, 1 } }, // 1.53 -> 2
        { 45, 7, 44, 22, 3, 0, { 3, 1 } }, // 3; 0.47 -> 0; 2.93 -> 3; 1.47 -> 1
        { 0, 8, 15, 23, 0, 1, { 1, 2 } }, // 0.53 -> 1; 1.53 -> 2
    };
    for (const Case& c : cases) {
        TestSurface target(6, 6, RGB(255, 255, 255));
        ASSERT_TRUE(BltTwipsRegion(source.dc(), target.dc(), c.x, c.y, c.width, c.height));
        EXPECT_PIXEL(target.image(), 0, 0, RGB(40 * c.column, 40 * c.row, 1)) << c.x << ", " << c.y;
        EXPECT_EQ(target.inkBounds(RGB(255, 255, 255)), QRect(QPoint(0, 0), c.copied))
            << c.width << " x " << c.height;
    }
    EXPECT_FALSE(BltTwipsRegion(source.dc(), 0, 0, 0, 15, 15));
}

} // namespace
