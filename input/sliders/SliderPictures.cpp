// SPDX-License-Identifier: MIT
#include "input/sliders/SliderPictures_p.h"

#include "foundation/gdi/Gdi.h"
#include "foundation/host/contract/StdPicture.h"

#include <QImage>

namespace KestControls::SliderPictures {

namespace {

QRgb sysColor(int index)
{
    const COLORREF c = gdi::GetSysColor(index);
    return qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

void fill(QImage& image, int x, int y, int w, int h, QRgb color)
{
    for (int row = y; row < y + h; ++row)
        for (int column = x; column < x + w; ++column)
            if (image.valid(column, row))
                image.setPixel(column, row, color);
}

// A raised (or, with `sunken`, pressed) 3-D edge two pixels wide around the whole image.
void edge(QImage& image, bool sunken)
{
    const int w = image.width(), h = image.height();
    const QRgb light = sysColor(gdi::COLOR_BTNHIGHLIGHT), shadow = sysColor(gdi::COLOR_BTNSHADOW),
               dark = sysColor(gdi::COLOR_3DDKSHADOW), face = sysColor(gdi::COLOR_3DLIGHT);
    const QRgb outerTopLeft = sunken ? shadow : light, outerBottomRight = sunken ? light : dark;
    const QRgb innerTopLeft = sunken ? dark : face, innerBottomRight = sunken ? face : shadow;
    fill(image, 0, 0, w, 1, outerTopLeft);
    fill(image, 0, 0, 1, h, outerTopLeft);
    fill(image, 0, h - 1, w, 1, outerBottomRight);
    fill(image, w - 1, 0, 1, h, outerBottomRight);
    fill(image, 1, 1, w - 2, 1, innerTopLeft);
    fill(image, 1, 1, 1, h - 2, innerTopLeft);
    fill(image, 1, h - 2, w - 2, 1, innerBottomRight);
    fill(image, w - 2, 1, 1, h - 2, innerBottomRight);
}

} // namespace

std::shared_ptr<StdPicture> knob(bool upright, bool locked)
{
    // 28 x 16 pixels lying, 16 x 28 upright (15 twips a pixel).
    const int w = upright ? 16 : 28, h = upright ? 28 : 16;
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(sysColor(gdi::COLOR_BTNFACE));
    const QRgb light = sysColor(gdi::COLOR_BTNHIGHLIGHT), shadow = sysColor(gdi::COLOR_BTNSHADOW);
    if (locked) {
        // Flat, outlined, with a single bar: nothing to grip.
        fill(image, 0, 0, w, 1, shadow);
        fill(image, 0, h - 1, w, 1, shadow);
        fill(image, 0, 0, 1, h, shadow);
        fill(image, w - 1, 0, 1, h, shadow);
        if (upright)
            fill(image, 4, h / 2 - 1, w - 8, 2, shadow);
        else
            fill(image, w / 2 - 1, 4, 2, h - 8, shadow);
    } else {
        edge(image, false);
        // Three grip ridges across the axis, each a shadow line with a light line beside it.
        for (int i = -1; i <= 1; ++i) {
            if (upright) {
                const int y = h / 2 - 1 + 3 * i;
                fill(image, 4, y, w - 8, 1, shadow);
                fill(image, 4, y + 1, w - 8, 1, light);
            } else {
                const int x = w / 2 - 1 + 3 * i;
                fill(image, x, 4, 1, h - 8, shadow);
                fill(image, x + 1, 4, 1, h - 8, light);
            }
        }
    }
    return StdPicture::fromImage(image);
}

std::shared_ptr<StdPicture> button(bool plus, Look look)
{
    constexpr int size = 17; // 255 twips
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(sysColor(gdi::COLOR_BTNFACE));
    edge(image, look == Look::Down);
    // A pressed button's sign moves one pixel to the right and down, as a pushed button's does.
    const int shift = look == Look::Down ? 1 : 0;
    const auto sign = [&](int offset, QRgb color) {
        const int o = offset + shift;
        fill(image, 4 + o, 8 + o, 9, 1, color);
        if (plus)
            fill(image, 8 + o, 4 + o, 1, 9, color);
    };
    if (look == Look::Disabled) {
        sign(1, sysColor(gdi::COLOR_BTNHIGHLIGHT));
        sign(0, sysColor(gdi::COLOR_GRAYTEXT));
    } else {
        sign(0, sysColor(gdi::COLOR_BTNTEXT));
    }
    return StdPicture::fromImage(image);
}

} // namespace KestControls::SliderPictures
