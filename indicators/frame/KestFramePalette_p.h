// SPDX-License-Identifier: MIT
// The ten colours KestFrame draws with when it uses a theme, the twelve built-in themes, and the
// colour blend two of them are made with.
#pragma once

#include "foundation/core/Enums.h"
#include "foundation/core/Types.h"
#include "foundation/host/contract/HostTypes.h"
#include "kestcontrols_export.h"

namespace KestControls {

struct FramePalette {
    COLORREF headerBack = 0;
    COLORREF headerFade = 0;
    COLORREF headerText = 0;
    COLORREF chevron = 0;
    COLORREF footerBack = 0;
    COLORREF footerFade = 0;
    COLORREF footerText = 0;
    COLORREF bodyBack = 0;
    COLORREF bodyFade = 0;
    COLORREF border = 0;
    friend bool operator==(const FramePalette&, const FramePalette&) = default;
};

// Each channel (255 - weight) * b / 255 + weight * a / 255, rounded halves to even, after both
// colours are translated to plain RGB.
KESTCONTROLS_EXPORT COLORREF blendColor(OLE_COLOR a, OLE_COLOR b, int weight);

// The palette of `theme` into `palette`; false, and `palette` unchanged, for a value outside
// the twelve themes.
KESTCONTROLS_EXPORT bool selectPalette(Theme theme, FramePalette& palette);

} // namespace KestControls
