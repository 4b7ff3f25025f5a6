// SPDX-License-Identifier: MIT
#include "foundation/host/services/stayontop/QtStayOnTop_p.h"

#include <QWidget>

namespace KestControls {

StayOnTopService::~StayOnTopService() = default;

std::unique_ptr<StayOnTopService> StayOnTopService::makeDefault()
{
    return std::make_unique<QtStayOnTop>();
}

void QtStayOnTop::setTopMost(QWidget& window, bool onTop)
{
    if (window.windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop)
        return;
    // Changing a window flag hides the window; show it again where it was, without activating.
    const bool shown = window.isVisible();
    const bool noActivate = window.testAttribute(Qt::WA_ShowWithoutActivating);
    window.setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (shown) {
        window.setAttribute(Qt::WA_ShowWithoutActivating, true);
        window.show();
        window.setAttribute(Qt::WA_ShowWithoutActivating, noActivate);
    }
}

} // namespace KestControls
