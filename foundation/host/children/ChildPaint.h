// Shared by the windowless-looking children (label, frame, image, line, option button): colour
// translation and the host's text alignment numbers.
#pragma once

#include "foundation/gdi/Gdi.h"
#include "foundation/host/contract/HostTypes.h"

#include <QColor>

namespace KestControls::ChildPaint {

// A system colour through the running palette; an unknown system index draws black.
inline QColor toQColor(OLE_COLOR color)
{
    COLORREF rgb = 0;
    if (!gdi::OleTranslateColor(color, &rgb))
        rgb = 0;
    return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
}

// 0 left, 1 right, 2 centre.
inline Qt::Alignment horizontalOf(int16_t alignment)
{
    switch (alignment) {
    case 1:
        return Qt::AlignRight;
    case 2:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

} // namespace KestControls::ChildPaint
