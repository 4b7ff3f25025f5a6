// SPDX-License-Identifier: MIT
// The visual-styles service on the running QStyle.
#pragma once

#include "foundation/host/services/visualstyles/VisualStylesService.h"

#include <QPointer>
#include <QStyle>
#include <set>

namespace KestControls {

class QStyleVisualStyles final : public VisualStylesService {
public:
    HTHEME OpenThemeData(HWND hwnd, const QString& classList) override;
    bool CloseThemeData(HTHEME theme) override;
    bool GetThemeInt(HTHEME theme, int part, int state, int propertyId, int* value) override;
    bool DrawThemeBackground(
        HTHEME theme, HDC hdc, int part, int state, const Rect& rect, const Rect* clip) override;
    bool GetThemeBackgroundContentRect(
        HTHEME theme, HDC hdc, int part, int state, const Rect& bounds, Rect* content) override;
    bool DrawThemeText(HTHEME theme, HDC hdc, int part, int state, const QString& text, uint32_t flags,
        const Rect& rect) override;

private:
    // How the running style draws a progress bar's contents, measured once per style.
    struct Chunks {
        int chunk = 0; // width of one drawn block
        int space = 0; // gap after it
    };
    Chunks chunksOf(QStyle* style);
    QStyle* styleFor(HTHEME theme) const;

    QPointer<QStyle> m_measuredStyle;
    Chunks m_measured;
    std::set<HTHEME> m_open;
    HTHEME m_next = 1;
};

} // namespace KestControls
