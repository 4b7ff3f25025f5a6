// SPDX-License-Identifier: MIT
// Keeping a window above all others (or letting it go back among them).
#pragma once

#include "kestcontrols_export.h"

#include <memory>

class QWidget;

namespace KestControls {

class KESTCONTROLS_EXPORT StayOnTopService {
public:
    using Service = StayOnTopService;
    static std::unique_ptr<StayOnTopService> makeDefault(); // the window's stay-on-top flag

    virtual ~StayOnTopService();
    // Neither moves, resizes nor activates the window; a shown window stays shown.
    virtual void setTopMost(QWidget& window, bool onTop) = 0;
};

} // namespace KestControls
