// SPDX-License-Identifier: MIT
#include "foundation/gdi/pcMemDC.h"

#include "foundation/gdi/Gdi.h"

namespace KestControls {

using namespace gdi;

// Keeps one memory DC with its bitmap for reuse between frames. hdc() rebuilds it through pCreate
// when it is missing or too small, and Draw copies out of it. A nonzero m_hBmpOld marks a complete
// surface.
pcMemDC::pcMemDC() = default;

pcMemDC::~pcMemDC()
{
    pRelease();
}

HDC pcMemDC::hdc(int32_t width, int32_t height)
{
    // Rebuilding drops the old pixels and invalidates the DC returned earlier. With 100 x 50 held,
    // asking for 80 x 60 leaves 80 x 60, not 100 x 60.
    if (m_hDC == 0 || width > m_lWidth || height > m_lHeight)
        pCreate(width, height);
    return m_hDC;
}

void pcMemDC::Draw(
    HDC lngHdc, int32_t xSrc, int32_t ySrc, int32_t WidthSrc, int32_t HeightSrc, int32_t xDst, int32_t yDst)
{
    if (m_hDC == 0)
        return;
    if (WidthSrc <= 0)
        WidthSrc = m_lWidth;
    if (HeightSrc <= 0)
        HeightSrc = m_lHeight;
    BitBlt(lngHdc, xDst, yDst, WidthSrc, HeightSrc, m_hDC, xSrc, ySrc, SRCCOPY);
}

void pcMemDC::pCreate(int32_t width, int32_t height)
{
    pRelease();
    const HDC display = CreateDisplayDC();
    if (display == 0)
        return;
    m_hDC = CreateCompatibleDC(display);
    if (m_hDC != 0) {
        m_hBmp = CreateCompatibleBitmap(display, width, height);
        if (m_hBmp != 0) {
            m_hBmpOld = SelectObject(m_hDC, m_hBmp);
            if (m_hBmpOld != 0) {
                m_lWidth = width;
                m_lHeight = height;
            }
        }
    }
    DeleteDC(display);
    // Any failed step above leaves m_hBmpOld at 0, so a half-built surface is torn down here.
    if (m_hBmpOld == 0)
        pRelease();
}

void pcMemDC::pRelease()
{
    // The bitmap must be deselected before it can be deleted.
    if (m_hBmpOld != 0)
        SelectObject(m_hDC, m_hBmpOld);
    if (m_hBmp != 0)
        DeleteObject(m_hBmp);
    if (m_hDC != 0)
        DeleteDC(m_hDC);
    m_hDC = 0;
    m_hBmp = 0;
    m_hBmpOld = 0;
    m_lWidth = 0;
    m_lHeight = 0;
}

} // namespace KestControls
