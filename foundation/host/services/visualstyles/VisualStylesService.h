// SPDX-License-Identifier: MIT
// The visual-styles service: themed drawing of standard parts, as controls ask for it by theme
// class, part and state. The real implementation draws with the running QStyle; where the style
// has no such part the service reports no theme and controls fall back to their classic drawing.
#pragma once

#include "foundation/core/Types.h"
#include "kestcontrols_export.h"

#include <QString>
#include <memory>

namespace KestControls {

using HTHEME = int32_t;

class KESTCONTROLS_EXPORT VisualStylesService {
public:
    using Service = VisualStylesService;
    static std::unique_ptr<VisualStylesService> makeDefault(); // the running QStyle

    // Integer properties a theme can be asked for.
    static constexpr int TMT_PROGRESSCHUNKSIZE = 2411;
    static constexpr int TMT_PROGRESSSPACESIZE = 2412;
    // Parts of the "Progress" class.
    static constexpr int PP_BAR = 1, PP_BARVERT = 2, PP_CHUNK = 3, PP_CHUNKVERT = 4;

    virtual ~VisualStylesService();

    // 0 when the class has no theme (no visual styles, or the style lacks the part).
    virtual HTHEME OpenThemeData(HWND hwnd, const QString& classList) = 0;
    virtual bool CloseThemeData(HTHEME theme) = 0;
    virtual bool GetThemeInt(HTHEME theme, int part, int state, int propertyId, int* value) = 0;
    virtual bool DrawThemeBackground(
        HTHEME theme, HDC hdc, int part, int state, const Rect& rect, const Rect* clip)
        = 0;
    virtual bool GetThemeBackgroundContentRect(
        HTHEME theme, HDC hdc, int part, int state, const Rect& bounds, Rect* content)
        = 0;
    virtual bool DrawThemeText(
        HTHEME theme, HDC hdc, int part, int state, const QString& text, uint32_t flags, const Rect& rect)
        = 0;
};

} // namespace KestControls
