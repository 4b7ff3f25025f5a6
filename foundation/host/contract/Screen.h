// SPDX-License-Identifier: MIT
// The host's Screen object. Twips per pixel are 15 on every screen (96 logical dots per inch):
// positions the host receives in twips are converted once, here in the host.
#pragma once

#include "kestcontrols_export.h"

#include <cstdint>

namespace KestControls {

class KESTCONTROLS_EXPORT Screen {
public:
    static float TwipsPerPixelX() { return 15.0f; }
    static float TwipsPerPixelY() { return 15.0f; }
    // The primary screen's size in twips.
    static float Width();
    static float Height();
    // The pointer shown over the whole application (0 gives each window its own back). Values
    // the host does not know raise error 380.
    static int16_t MousePointer();
    static void MousePointer(int16_t pointer);

    // Conversions for the host layer: twips to whole pixels (halves to even) and back.
    static int pixelsX(double twips);
    static int pixelsY(double twips);
    static float twipsX(double pixels) { return float(pixels * TwipsPerPixelX()); }
    static float twipsY(double pixels) { return float(pixels * TwipsPerPixelY()); }

    Screen() = delete;
};

} // namespace KestControls
