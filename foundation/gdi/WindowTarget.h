// SPDX-License-Identifier: MIT
// What the drawing layer needs from a window: the image its drawing goes into.
#pragma once

#include "kestcontrols_export.h"

class QImage;
class QRect;
class QWidget;

namespace KestControls::gdi {

// A window registered with the handle table (its hWnd). The host's surfaces implement it: each
// keeps a persistent image, and drawing through the window's DC lands in that image.
class KESTCONTROLS_EXPORT WindowTarget {
public:
    virtual ~WindowTarget();

    // The persistent image (Format_RGB32, device-pixel ratio 1) sized to the client area.
    virtual QImage* targetImage() = 0;
    // Called after a drawing call changed `area` of the image: schedule a screen update.
    virtual void targetChanged(const QRect& area) = 0;
    // The widget behind the window, for client rectangles and window shapes.
    virtual QWidget* targetWidget() = 0;
};

} // namespace KestControls::gdi
