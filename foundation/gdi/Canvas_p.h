// SPDX-License-Identifier: MIT
// A device context resolved for one drawing call: the image it draws into, its clipping, and
// the area the call touched (reported to the window when the DC is a window's). Not installed.
#pragma once

#include "foundation/gdi/GdiObjects_p.h"

#include <QRect>
#include <QRegion>
#include <functional>
#include <optional>

class QPainter;

namespace KestControls::gdi {

class Canvas {
public:
    // Resolves `hdc`; the canvas is invalid (false) for a stale DC or a stale window.
    explicit Canvas(HDC hdc);
    // Tells the window which area changed.
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    explicit operator bool() const { return m_image != nullptr; }

    DcObject& dc() const { return *m_dc; }
    QImage& image() const { return *m_image; }
    bool mono() const { return m_image->depth() == 1; }
    // The image rectangle intersected with the DC's clip region.
    const QRegion& clip() const { return m_clip; }

    // Pixel access, clipped. Colours are converted for 1-bit images.
    void fill(const QRect& rect, QRgb color);
    void fill(const QRegion& region, QRgb color);
    void plot(int x, int y, QRgb color);

    // Runs `draw` with a painter on the image (on a 32-bit scratch copy for 1-bit images),
    // clipped to clip() & `limit`, never anti-aliased. `area` bounds what may change.
    void paint(const QRect& area, const std::function<void(QPainter&)>& draw,
        const std::optional<QRegion>& limit = std::nullopt);

    // Records a changed area (clipped to what could change).
    void touched(const QRect& area);

    // The DC's pen, brush and font, falling back to the stock defaults for stale handles.
    PenObject pen() const;
    std::optional<COLORREF> brush() const;
    QFont font() const;

private:
    // Fills `r`, which lies inside the image and the clip.
    void fillRect(const QRect& r, QRgb color);

    DcObject* m_dc = nullptr;
    QImage* m_image = nullptr;
    WindowTarget* m_window = nullptr;
    QRegion m_clip;
    // The clip when it is one rectangle (the usual case), so fills and pixels need no region
    // arithmetic; unset for a clip of several rectangles.
    std::optional<QRect> m_clipRect;
    QRect m_touched;
};

} // namespace KestControls::gdi
