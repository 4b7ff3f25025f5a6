// SPDX-License-Identifier: MIT
// The host's text alignment numbers, for the children that draw their own caption.
#pragma once

#include "foundation/gdi/Gdi.h"
#include "foundation/host/contract/HostTypes.h"
#include <QColor>
#include <QtCore/qnamespace.h>
#include <cstdint>

namespace KestControls::ChildPaint {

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
