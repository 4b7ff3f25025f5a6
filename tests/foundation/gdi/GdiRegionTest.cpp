// SPDX-License-Identifier: MIT
// Regions: rectangles with exclusive edges, rounded corners, polygon fill modes, combining.
#include "foundation/gdi/Gdi.h"

#include "testkit/GoogleTest.h"
#include "testkit/LiveObjects.h"

#include <QRegion>
#include <gtest/gtest.h>

using namespace KestControls;
using namespace KestControls::gdi;
using KestControls::TestKit::LiveObjectsSnapshot;

namespace {

// Builds regions from rectangles, rounded rectangles and polygons, combines them, and checks which
// points they hold. Single points are probed with PtInRegion; where the exact shape matters,
// regionOf copies it into a QRegion that is compared as a whole. Regions are handles owned by the
// test, so each one it creates is deleted at the end.
TEST(GdiRegion, RectanglesExcludeTheirRightAndBottomEdges)
{
    const HRGN region = CreateRectRgn(8, 6, 2, 1); // corners in either order
    EXPECT_TRUE(PtInRegion(region, 2, 1));
    EXPECT_TRUE(PtInRegion(region, 7, 5));
    EXPECT_FALSE(PtInRegion(region, 8, 5));
    EXPECT_FALSE(PtInRegion(region, 7, 6));
    DeleteObject(region);
}

TEST(GdiRegion, CombineTable)
{
    // Taken before the first region exists and compared after the last one is deleted, so a region
    // left alive by any mode, including the refused one, is noticed.
    const LiveObjectsSnapshot snapshot;
    const HRGN a = CreateRectRgn(0, 0, 4, 4);
    const HRGN b = CreateRectRgn(2, 0, 6, 4);
    const HRGN far = CreateRectRgn(10, 10, 12, 12);
    // CombineRgn writes into an existing region rather than creating one, so the destination needs
    // a handle first, even an empty one.
    const HRGN out = CreateRectRgn(0, 0, 0, 0);
    struct Case {
        const char* what;
        HRGN second;
        int mode, result;
        QRegion expected;
    };
    // Here a covers columns 0 to 3 and b columns 2 to 5. Their intersection is 2 to 3; xor leaves
    // 0 to 1 and 4 to 5, two separate rectangles and therefore COMPLEXREGION.
    const Case cases[] = {
        { "and", b, RGN_AND, SIMPLEREGION, QRegion(2, 0, 2, 4) },
        { "or", b, RGN_OR, SIMPLEREGION, QRegion(0, 0, 6, 4) },
        { "xor", b, RGN_XOR, COMPLEXREGION, QRegion(0, 0, 2, 4) + QRegion(4, 0, 2, 4) },
        { "diff", b, RGN_DIFF, SIMPLEREGION, QRegion(0, 0, 2, 4) },
        { "copy", 0, RGN_COPY, SIMPLEREGION, QRegion(0, 0, 4, 4) },
        { "disjoint and", far, RGN_AND, NULLREGION, QRegion() },
        { "or of two apart", far, RGN_OR, COMPLEXREGION, QRegion(0, 0, 4, 4) + QRegion(10, 10, 2, 2) },
        { "unknown mode", b, 99, REGION_ERROR, QRegion() },
    };
    for (const Case& c : cases) {
        // Resets the destination to a shape that no case expects, so a result left over from the
        // previous round cannot pass.
        CombineRgn(out, far, 0, RGN_COPY);
        EXPECT_EQ(CombineRgn(out, a, c.second, c.mode), c.result) << c.what;
        QRegion actual;
        regionOf(out, &actual);
        if (c.result != REGION_ERROR) {
            EXPECT_EQ(actual, c.expected) << c.what;
        }
    }
    // The destination may be one of the sources.
    EXPECT_EQ(CombineRgn(a, a, b, RGN_OR), SIMPLEREGION);
    EXPECT_TRUE(PtInRegion(a, 5, 3));
    for (HRGN r : { a, b, far, out })
        DeleteObject(r);
    EXPECT_TRUE(TestKit::unchanged(snapshot));
}

TEST(GdiRegion, RoundedRectanglesCutTheirCornersSymmetrically)
{
    // The last two numbers are the full width and height of the corner ellipse, so each corner has
    // a radius of 4.
    const HRGN region = CreateRoundRectRgn(0, 0, 20, 10, 8, 8);
    QRegion shape;
    ASSERT_TRUE(regionOf(region, &shape));
    for (auto [x, y] : { std::pair { 0, 0 }, { 19, 0 }, { 0, 9 }, { 19, 9 } })
        EXPECT_FALSE(shape.contains(QPoint(x, y))) << x << "," << y;
    for (auto [x, y] : { std::pair { 10, 0 }, { 0, 5 }, { 19, 5 }, { 10, 9 }, { 10, 5 } })
        EXPECT_TRUE(shape.contains(QPoint(x, y))) << x << "," << y;
    EXPECT_EQ(shape.boundingRect(), QRect(0, 0, 20, 10));
    // Mirror symmetry: the shape equals itself flipped both ways.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(shape.contains(QPoint(x, y)), shape.contains(QPoint(19 - x, 9 - y))) << x << "," << y;
    DeleteObject(region);

    const HRGN square = CreateRoundRectRgn(0, 0, 5, 5, 0, 0);
    ASSERT_TRUE(regionOf(square, &shape));
    EXPECT_EQ(shape, QRegion(0, 0, 5, 5)) << "no ellipse: a plain rectangle";
    DeleteObject(square);
}

TEST(GdiRegion, PolygonFillModes)
{
    // A square traced twice: the winding rule fills it, the alternate rule leaves it empty.
    const Point twice[]
        = { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 }, { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } };
    // Around (5,5) the outline runs twice in the same direction. Counted by crossings that is
    // even, so outside; counted by turns it is 2, not zero, so inside.
    const HRGN alternate = CreatePolygonRgn(twice, 8, ALTERNATE);
    const HRGN winding = CreatePolygonRgn(twice, 8, WINDING);
    EXPECT_FALSE(PtInRegion(alternate, 5, 5));
    EXPECT_TRUE(PtInRegion(winding, 5, 5));
    EXPECT_FALSE(PtInRegion(winding, 10, 5));
    // One point is too few, and 7 is not a fill mode. Both give 0 instead of a handle, which
    // leaves nothing to delete.
    EXPECT_EQ(CreatePolygonRgn(twice, 1, WINDING), 0);
    EXPECT_EQ(CreatePolygonRgn(twice, 4, 7), 0);
    DeleteObject(alternate);
    DeleteObject(winding);
}

} // namespace
