// SPDX-License-Identifier: MIT
// Stay-on-top through the window's own flag.
#pragma once

#include "foundation/host/services/stayontop/StayOnTopService.h"

namespace KestControls {

class QtStayOnTop final : public StayOnTopService {
public:
    void setTopMost(QWidget& window, bool onTop) override;
};

} // namespace KestControls
