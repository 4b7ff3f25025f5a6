// SPDX-License-Identifier: MIT
#include "foundation/gdi/Canvas_p.h"

#include "foundation/gdi/WindowTarget.h"

#include <QPainter>
#include <algorithm>

namespace KestControls::gdi {

Canvas::Canvas(HDC hdc)
{
    auto& table = HandleTable::instance();
    m_dc = table.get<DcObject>(hdc);
    if (!m_dc)
        return;
    switch (m_dc->kind) {
    case DcObject::Kind::Memory:
        if (auto* bitmap = table.get<BitmapObject>(m_dc->bitmap))
            m_image = &bitmap->image;
        break;
    case DcObject::Kind::Screen:
        m_image = &m_dc->screenImage;
        break;
    case DcObject::Kind::Window:
        if (auto* window = table.get<WindowObject>(m_dc->window)) {
            m_window = window->target;
            m_image = m_window ? m_window->targetImage() : nullptr;
        }
        break;
    }
    if (m_image && m_image->isNull())
        m_image = nullptr;
    if (!m_image)
        return;
    m_clip = QRegion(m_image->rect());
    if (m_dc->clip)
        m_clip &= *m_dc->clip;
    if (m_clip.rectCount() <= 1)
        m_clipRect = m_clip.boundingRect();
}

Canvas::~Canvas()
{
    if (m_window && !m_touched.isEmpty())
        m_window->targetChanged(m_touched);
}

void Canvas::touched(const QRect& area)
{
    // The touched area is a single rectangle, so two small changes far apart are reported as the
    // rectangle enclosing both.
    const QRect changed = area & m_clip.boundingRect();
    if (!changed.isEmpty())
        m_touched |= changed;
}

void Canvas::fill(const QRect& rect, QRgb color)
{
    if (!m_clipRect) {
        fill(QRegion(rect), color);
        return;
    }
    const QRect area = rect & *m_clipRect;
    if (area.isEmpty())
        return;
    fillRect(area, color);
    touched(area);
}

void Canvas::fill(const QRegion& region, QRgb color)
{
    const QRegion area = region & m_clip;
    if (area.isEmpty())
        return;
    for (const QRect& r : area)
        fillRect(r, color);
    touched(area.boundingRect());
}

void Canvas::fillRect(const QRect& r, QRgb color)
{
    if (mono()) {
        const uint bit = monoBitOf(color) ? 1u : 0u;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x)
                m_image->setPixel(x, y, bit);
        }
        return;
    }
    const QRgb value = 0xFF000000u | color;
    uchar* bits = m_image->bits();
    const qsizetype stride = m_image->bytesPerLine();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(bits + y * stride);
        std::fill(line + r.left(), line + r.right() + 1, value);
    }
}

void Canvas::plot(int x, int y, QRgb color)
{
    if (m_clipRect ? !m_clipRect->contains(x, y) : !m_clip.contains(QPoint(x, y)))
        return;
    if (mono())
        m_image->setPixel(x, y, monoBitOf(color) ? 1u : 0u);
    else
        reinterpret_cast<QRgb*>(m_image->scanLine(y))[x] = 0xFF000000u | color;
    touched(QRect(x, y, 1, 1));
}

void Canvas::paint(
    const QRect& area, const std::function<void(QPainter&)>& draw, const std::optional<QRegion>& limit)
{
    QRegion clip = m_clip;
    if (limit)
        clip &= *limit;
    clip &= area;
    // With nothing left to change, draw is not called at all, so callers must not rely on its side
    // effects.
    if (clip.isEmpty())
        return;
    auto run = [&](QImage& target) {
        QPainter painter(&target);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.setClipRegion(clip);
        draw(painter);
    };
    if (!mono()) {
        run(*m_image);
    } else {
        // Qt does not paint into 1-bit images the way masks need: paint a 32-bit copy of the
        // area and fold it back, light pixels to 1.
        const QRect box = clip.boundingRect();
        QImage scratch = m_image->copy(box).convertToFormat(QImage::Format_RGB32);
        scratch.setOffset(QPoint());
        {
            QPainter painter(&scratch);
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setRenderHint(QPainter::TextAntialiasing, false);
            // The translation lets draw keep using image coordinates: with the box at (10, 20),
            // pixel (12, 25) lands at (2, 5) of the scratch image. The clip is set afterwards
            // because the painter reads it in its current coordinates.
            painter.translate(-box.topLeft());
            painter.setClipRegion(clip);
            draw(painter);
        }
        for (const QRect& r : clip) {
            for (int y = r.top(); y <= r.bottom(); ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(scratch.constScanLine(y - box.top()));
                for (int x = r.left(); x <= r.right(); ++x)
                    m_image->setPixel(x, y, monoBitOf(line[x - box.left()]) ? 1u : 0u);
            }
        }
    }
    touched(clip.boundingRect());
}

PenObject Canvas::pen() const
{
    // The DC holds a handle, not the pen itself, so the pen is looked up on each call and returned
    // as a copy.
    if (const auto* pen = HandleTable::instance().get<PenObject>(m_dc->pen))
        return *pen;
    return PenObject {};
}

std::optional<COLORREF> Canvas::brush() const
{
    if (const auto* brush = HandleTable::instance().get<BrushObject>(m_dc->brush))
        return brushColor(*brush);
    return COLORREF(0xFFFFFF);
}

QFont Canvas::font() const
{
    if (const auto* font = HandleTable::instance().get<FontObject>(m_dc->font))
        return fontOf(*font);
    return fontOf(FontObject {});
}

} // namespace KestControls::gdi
