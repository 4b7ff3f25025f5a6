// SPDX-License-Identifier: MIT
// Windows: handles, client rectangles, window DCs that report what they changed, and shapes
// owned by the window.
#include "foundation/gdi/Gdi.h"
#include "foundation/gdi/WindowTarget.h"

#include "testkit/GoogleTest.h"
#include "testkit/LiveObjects.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

using namespace KestControls;
using namespace KestControls::gdi;
using KestControls::TestKit::LiveObjectsSnapshot;

namespace {

class TestWindow : public WindowTarget {
public:
    TestWindow(int width, int height)
        : image(width, height, QImage::Format_RGB32)
    {
        widget.resize(width, height);
        image.fill(Qt::white);
        // Comes last, once the image and the widget's size are in place, because from here on the
        // handle leads to this object.
        hwnd = registerWindow(this);
    }
    // The body runs before the members are destroyed, so the handle is dead before the image and
    // widget go.
    ~TestWindow() override { unregisterWindow(hwnd); }

    QImage* targetImage() override { return &image; }
    void targetChanged(const QRect& area) override { changes.push_back(area); }
    QWidget* targetWidget() override { return &widget; }

    QWidget widget;
    QImage image;
    HWND hwnd = 0;
    std::vector<QRect> changes;
};

TEST(GdiWindow, HandlesClientRectanglesAndUnregistering)
{
    const LiveObjectsSnapshot snapshot;
    HWND stale = 0;
    {
        TestWindow window(30, 20);
        ASSERT_NE(window.hwnd, 0);
        EXPECT_TRUE(IsWindow(window.hwnd));
        EXPECT_EQ(widgetFromHandle(window.hwnd), &window.widget);
        Rect client;
        ASSERT_TRUE(GetClientRect(window.hwnd, &client));
        EXPECT_EQ(client, (Rect { 0, 0, 30, 20 }));
        EXPECT_FALSE(window.widget.testAttribute(Qt::WA_NativeWindow)) << "never a native window";
        stale = window.hwnd;
    }
    EXPECT_FALSE(IsWindow(stale));
    EXPECT_EQ(widgetFromHandle(stale), nullptr);
    Rect client;
    EXPECT_FALSE(GetClientRect(stale, &client));
    EXPECT_EQ(GetDC(stale), 0);
    EXPECT_EQ(registerWindow(nullptr), 0);
    EXPECT_TRUE(TestKit::unchanged(snapshot));
}

TEST(GdiWindow, WindowDcsDrawIntoTheImageAndReportTheArea)
{
    // Only DCs are compared here, because the window is still registered at the final check.
    const int snapshotDcs = liveObjects()[ObjectType::DC];
    TestWindow window(30, 20);
    const HDC dc = GetDC(window.hwnd);
    ASSERT_NE(dc, 0);
    EXPECT_EQ(dcImage(dc), &window.image);

    const HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
    // The rectangle holds edges, the reported QRect a size: the right edge 40 is cut to the
    // image's 30, giving 30 - 2 = 28 wide and 8 - 3 = 5 high.
    FillRect(dc, { 2, 3, 40, 8 }, brush);
    ASSERT_EQ(window.changes.size(), 1u);
    EXPECT_EQ(window.changes.back(), QRect(2, 3, 28, 5)) << "clipped to the image";
    EXPECT_PIXEL(window.image, 29, 7, RGB(255, 0, 0));

    MoveToEx(dc, 0, 15);
    LineTo(dc, 10, 15);
    // The end point is not drawn, so the line covers x = 0 to 9.
    EXPECT_EQ(window.changes.back(), QRect(0, 15, 10, 1));
    SetPixel(dc, 5, 5, 0);
    EXPECT_EQ(window.changes.back(), QRect(5, 5, 1, 1));
    const size_t before = window.changes.size();
    FillRect(dc, { 50, 50, 60, 60 }, brush);
    EXPECT_EQ(window.changes.size(), before) << "nothing visible changed";
    DeleteObject(brush);

    // A bitmap cannot be selected into a window's DC.
    const HBITMAP bitmap = CreateBitmap(2, 2, 32);
    EXPECT_EQ(SelectObject(dc, bitmap), 0);
    DeleteObject(bitmap);

    EXPECT_EQ(ReleaseDC(0, dc), 0) << "released by its own window only";
    EXPECT_EQ(ReleaseDC(window.hwnd, dc), 1);
    // A stock brush is used because `brush` is already deleted; the released DC alone makes the
    // call fail.
    EXPECT_FALSE(FillRect(dc, { 0, 0, 1, 1 }, GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(liveObjects()[ObjectType::DC], snapshotDcs) << "the DC is gone, the window stays";
}

TEST(GdiWindow, DcOfAnUnregisteredWindowFailsUntilReleased)
{
    const LiveObjectsSnapshot snapshot;
    HDC dc = 0;
    HWND hwnd = 0;
    {
        TestWindow window(10, 10);
        hwnd = window.hwnd;
        dc = GetDC(hwnd);
    }
    EXPECT_EQ(FillRect(dc, { 0, 0, 5, 5 }, GetStockObject(BLACK_BRUSH)), 0);
    EXPECT_EQ(dcImage(dc), nullptr);
    // Releasing still works with the dead window's handle, and is needed for the counts to match.
    EXPECT_EQ(ReleaseDC(hwnd, dc), 1);
    EXPECT_TRUE(TestKit::unchanged(snapshot));
}

TEST(GdiWindow, WindowsOwnTheirShapes)
{
    const LiveObjectsSnapshot snapshot;
    {
        TestWindow window(20, 20);
        const HRGN first = CreateRoundRectRgn(0, 0, 20, 20, 10, 10);
        ASSERT_EQ(SetWindowRgn(window.hwnd, first, true), 1);
        QRegion firstShape;
        ASSERT_TRUE(regionOf(first, &firstShape));
        EXPECT_FALSE(firstShape.isEmpty());
        EXPECT_EQ(window.widget.mask(), firstShape);
        EXPECT_FALSE(DeleteObject(first)) << "the window owns it now";
        EXPECT_TRUE(PtInRegion(first, 10, 10));

        // Replacing the shape deletes the old region; the new one belongs to the window.
        const HRGN second = CreateRectRgn(0, 0, 5, 5);
        ASSERT_EQ(SetWindowRgn(window.hwnd, second, true), 1);
        EXPECT_FALSE(PtInRegion(first, 10, 10)) << "the first region is gone";
        EXPECT_EQ(window.widget.mask(), QRegion(0, 0, 5, 5));
        EXPECT_EQ(SetWindowRgn(window.hwnd, second, true), 1) << "setting the same shape again keeps it";
        EXPECT_TRUE(PtInRegion(second, 1, 1));

        // Another window cannot take a shape that is already owned.
        TestWindow other(5, 5);
        // Refused, so `second` stays with `window`, which can still delete it below.
        EXPECT_EQ(SetWindowRgn(other.hwnd, second, true), 0);

        // Passing 0 takes the shape off and deletes the region the window held.
        ASSERT_EQ(SetWindowRgn(window.hwnd, 0, true), 1);
        EXPECT_TRUE(window.widget.mask().isEmpty());
        EXPECT_FALSE(PtInRegion(second, 1, 1));

        // The shape held when the window goes away goes with it.
        SetWindowRgn(window.hwnd, CreateRectRgn(0, 0, 3, 3), false);
    }
    // No variable holds the last region, so matching counts show that it went with the window.
    EXPECT_TRUE(TestKit::unchanged(snapshot));
}

} // namespace
