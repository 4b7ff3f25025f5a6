// SPDX-License-Identifier: MIT
// A 32-bit memory surface for drawing tests, released with all it holds when it goes away.
#pragma once

#include "foundation/gdi/Gdi.h"
#include "testkit/GoogleTest.h"
#include "testkit/PixelProbe.h"

#include <QImage>
#include <set>

namespace KestTest {

// Owns a memory DC with a 32-bit bitmap selected into it, and reads back what was drawn there. The
// constructor keeps the bitmap the DC held before and paints the background; the destructor puts
// that bitmap back, then deletes its own and the DC. Tests draw through dc(), while colors() and
// inkBounds() each take a fresh image and scan it. Copying is disabled because two copies would
// release the same handles.
class TestSurface {
public:
    TestSurface(
        int width, int height, KestControls::COLORREF background = KestControls::gdi::RGB(255, 255, 255))
        : m_width(width)
        , m_height(height)
    {
        using namespace KestControls;
        using namespace KestControls::gdi;
        m_dc = CreateCompatibleDC(0);
        m_bitmap = CreateBitmap(width, height, 32);
        m_old = SelectObject(m_dc, m_bitmap);
        fill(background);
    }
    ~TestSurface()
    {
        using namespace KestControls;
        using namespace KestControls::gdi;
        // The old bitmap goes back first, so that m_bitmap is no longer selected when it is
        // deleted.
        SelectObject(m_dc, m_old);
        DeleteObject(m_bitmap);
        DeleteDC(m_dc);
    }
    TestSurface(const TestSurface&) = delete;
    TestSurface& operator=(const TestSurface&) = delete;

    KestControls::HDC dc() const { return m_dc; }
    KestControls::HBITMAP bitmap() const { return m_bitmap; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    QImage image() const { return KestControls::TestKit::imageOf(m_dc); }
    KestControls::COLORREF at(int x, int y) const { return KestControls::TestKit::pixelAt(m_dc, x, y); }

    void fill(KestControls::COLORREF color)
    {
        using namespace KestControls;
        using namespace KestControls::gdi;
        // The fill is an ordinary drawing call on the DC, so a clip region set there limits it
        // too.
        const HBRUSH brush = CreateSolidBrush(color);
        FillRect(m_dc, { 0, 0, m_width, m_height }, brush);
        DeleteObject(brush);
    }

    // The colours present in the rectangle.
    std::set<KestControls::COLORREF> colors(const QRect& area) const
    {
        std::set<KestControls::COLORREF> colors;
        const QImage img = image();
        // A QRect's bottom() and right() are its last row and column, hence the inclusive
        // comparisons.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                colors.insert(KestControls::TestKit::pixelAt(img, x, y));
        return colors;
    }

    // The smallest rectangle holding every pixel that is not `background` (null when none).
    QRect inkBounds(KestControls::COLORREF background) const
    {
        // Starts as a null rectangle; uniting it with the first pixel found gives just that pixel,
        // so the origin is not drawn in by mistake.
        QRect bounds;
        const QImage img = image();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (KestControls::TestKit::pixelAt(img, x, y) != background)
                    bounds |= QRect(x, y, 1, 1);
        return bounds;
    }

private:
    int m_width;
    int m_height;
    KestControls::HDC m_dc = 0;
    KestControls::HBITMAP m_bitmap = 0;
    KestControls::HGDIOBJ m_old = 0;
};

} // namespace KestTest
