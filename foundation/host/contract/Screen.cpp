// SPDX-License-Identifier: MIT
#include "foundation/host/contract/Screen.h"

#include "foundation/core/KestError.h"
#include "foundation/host/contract/MousePointer.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace KestControls {

namespace {

int16_t g_pointer = MousePointer::Default;
bool g_overriding = false;

QSize primarySize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize();
}

} // namespace

float Screen::Width()
{
    return twipsX(primarySize().width());
}
float Screen::Height()
{
    return twipsY(primarySize().height());
}

int16_t Screen::MousePointer()
{
    return g_pointer;
}

void Screen::MousePointer(int16_t pointer)
{
    if (!MousePointer::isValid(pointer))
        throw KestError(ErrorNumber::InvalidPropertyValue);
    g_pointer = pointer;
    // The screen has no custom icon of its own: 99 shows the default pointers, as 0 does.
    const bool wanted = pointer != MousePointer::Default && pointer != MousePointer::Custom;
    if (wanted) {
        const QCursor cursor(MousePointer::shapeOf(pointer));
        if (g_overriding)
            QGuiApplication::changeOverrideCursor(cursor);
        else
            QGuiApplication::setOverrideCursor(cursor);
        g_overriding = true;
    } else if (g_overriding) {
        QGuiApplication::restoreOverrideCursor();
        g_overriding = false;
    }
}

namespace {

// Whole pixels within what a widget can measure; NaN gives 0.
int wholePixels(double pixels)
{
    constexpr double limit = 16777215.0;
    if (std::isnan(pixels))
        return 0;
    return int(std::nearbyint(std::clamp(pixels, -limit, limit)));
}

} // namespace

int Screen::pixelsX(double twips)
{
    return wholePixels(twips / TwipsPerPixelX());
}
int Screen::pixelsY(double twips)
{
    return wholePixels(twips / TwipsPerPixelY());
}

} // namespace KestControls
