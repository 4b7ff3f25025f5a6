// SPDX-License-Identifier: MIT
#include "indicators/logobar/ILogo_p.h"

#include "foundation/gdi/Gdi.h"
#include "foundation/gdi/ScopedObject.h"
#include "foundation/host/children/PictureBox.h"
#include "foundation/host/contract/Screen.h"
#include "foundation/host/contract/StdFont.h"

#include <QPainter>
#include <cmath>

namespace KestControls {

using namespace gdi;

namespace {

// Paints a colour gradient and an upright caption onto a picture box that it points to but does
// not own. Each colour is held twice, as the OLE value the caller set and as the components the
// gradient blends, and the constructor and setters keep the two in step. The drawing is done in
// paint(), reached from the colour setters and ShowLogoBar(), and nothing is drawn until a box has
// been set.
constexpr OLE_COLOR kButtonFace = 0x8000000Fu;
constexpr int kPixelsPerInchY = 96;

int whole(double v)
{
    return int(std::nearbyint(v));
}

// a * b / c rounded half away from zero, as the platform's MulDiv does.
int mulDiv(int a, int b, int c)
{
    // The product is taken in 64 bits so that it cannot overflow. With 10 points, 96 and 72 this
    // gives (960 + 36) / 72 = 13.
    const long long p = (long long)a * b;
    const long long half = c / 2;
    return int(p >= 0 ? (p + half) / c : -((-p + half) / c));
}

} // namespace

// The end components must be worked out here, because EndColor() returns early for the colour
// already held and would leave them at zero. The start pair agrees as it is: colour 0 and zero
// components.
ILogo::ILogo()
    : m_endColor(kButtonFace)
    , m_end(componentsOf(kButtonFace))
{
}

ILogo::Rgb ILogo::componentsOf(OLE_COLOR color)
{
    const COLORREF rgb = translateColor(color, 0);
    return { int16_t(rgb & 0xFF), int16_t((rgb >> 8) & 0xFF), int16_t((rgb >> 16) & 0xFF) };
}

void ILogo::StartColor(OLE_COLOR color)
{
    if (color == m_startColor)
        return;
    m_startColor = color;
    m_start = componentsOf(color);
    if (m_box)
        paint();
}

void ILogo::EndColor(OLE_COLOR color)
{
    if (color == m_endColor)
        return;
    m_endColor = color;
    m_end = componentsOf(color);
    if (m_box)
        paint();
}

void ILogo::ShowLogoBar(PictureBox* box, const QString& caption)
{
    if (box)
        m_box = box;
    if (!caption.isEmpty())
        m_caption = caption;
    paint();
}

void ILogo::paint()
{
    if (!m_box)
        return;
    PictureBox& box = *m_box;
    // The vertical factor for both, as the bar has always measured itself.
    const int perPixel = whole(Screen::TwipsPerPixelY());
    const int h = whole(box.Height()) / perPixel;
    const int w = whole(box.Width()) / perPixel;
    const HDC hdc = box.hDC();
    if (h > 0) {
        const int b = std::max(1, h / 255);
        Rect band { 0, h - b, w, h };
        Rgb colour = m_start;
        const auto channel = [h](int16_t start, int16_t end, int y) {
            // The difference may be negative, hence the signed components. From 255 to 0 with h =
            // 600, y = 300 gives 127.5, which rounds to 128.
            return int16_t(std::nearbyint(start + double(h - y) * double(end - start) / double(h)));
        };
        // Each pass fills its band, then works out the colour for the next one up. Running down to
        // y = 0 covers a top remainder too: with h = 601 and b = 2 the last band spans -1 to 1.
        for (int y = h; y >= 0; y -= b) {
            const ScopedObject brush(
                CreateSolidBrush(RGB(colour.red, colour.green, colour.blue)), Ownership::Owned);
            FillRect(hdc, band, brush.get());
            band.bottom = band.top;
            band.top -= b;
            colour = { channel(m_start.red, m_end.red, y), channel(m_start.green, m_end.green, y),
                channel(m_start.blue, m_end.blue, y) };
        }
    }

    // The caption runs upwards from near the bottom, at the font's size rounded to whole points.
    if (!m_caption.isEmpty()) {
        const auto stdFont = box.Font();
        QFont font = stdFont ? stdFont->toQFont() : QFont();
        const float points = stdFont ? stdFont->Size() : 8.0f;
        font.setPixelSize(std::max(1, mulDiv(whole(points), kPixelsPerInchY, 72)));
        font.setWeight(stdFont && stdFont->Bold() ? QFont::Bold : QFont::Normal);
        const QColor colour = toQColor(box.ForeColor(), Qt::white);
        const QString caption = m_caption;
        const int y = h - 16;
        paintOnDC(hdc, [&](QPainter& painter) {
            painter.setFont(font);
            painter.setPen(colour);
            painter.translate(0, y);
            painter.rotate(-90);
            // After the turn, local x runs up the box and local y runs right, so the ascent puts
            // the tops of the letters at the left edge.
            painter.drawText(0, painter.fontMetrics().ascent(), caption);
        });
    }
    box.Refresh();
}

} // namespace KestControls
