// SPDX-License-Identifier: MIT
#include "input/checkbox/SwitchPictures_p.h"

#include "foundation/gdi/Gdi.h"
#include "foundation/host/contract/StdPicture.h"

#include <QImage>

namespace KestControls::SwitchPictures {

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

} // namespace

std::shared_ptr<StdPicture> picture(Kind kind)
{
    QImage image(25, 23, QImage::Format_RGB32);
    image.fill(sysColor(gdi::COLOR_BTNFACE));
    const bool grey = kind == Kind::Disabled;
    const QRgb metal = grey ? sysColor(gdi::COLOR_BTNSHADOW) : qRgb(196, 150, 32);
    const QRgb edge = grey ? sysColor(gdi::COLOR_BTNSHADOW) : qRgb(112, 80, 8);
    const QRgb shackle = grey ? sysColor(gdi::COLOR_BTNSHADOW) : qRgb(96, 96, 104);
    const QRgb hole = grey ? sysColor(gdi::COLOR_BTNHIGHLIGHT) : qRgb(40, 28, 0);

    // The shackle: a bow two pixels thick whose legs reach into the body; open, it stands
    // raised with its right leg free of the body.
    const bool open = kind == Kind::Unlocked;
    const int top = open ? 0 : 3;
    fill(image, 8, top, 9, 2, shackle);
    fill(image, 8, top, 2, 10 - top, shackle);
    fill(image, 15, top, 2, open ? 5 : 10 - top, shackle);

    // The body, with its key hole.
    fill(image, 5, 10, 15, 11, metal);
    fill(image, 5, 10, 15, 1, edge);
    fill(image, 5, 20, 15, 1, edge);
    fill(image, 5, 10, 1, 11, edge);
    fill(image, 19, 10, 1, 11, edge);
    fill(image, 12, 13, 2, 3, hole);
    fill(image, 12, 16, 1, 2, hole);
    return StdPicture::fromImage(image);
}

} // namespace KestControls::SwitchPictures
