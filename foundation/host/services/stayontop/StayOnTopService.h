// Keeping a window above all others (or letting it go back among them).
#pragma once

#include "kestcontrols_export.h"

class QWidget;

namespace KestControls {

class KESTCONTROLS_EXPORT StayOnTopService
{
public:
    virtual ~StayOnTopService();
    // Neither moves, resizes nor activates the window; a shown window stays shown.
    virtual void SetTopMost(QWidget& window, bool onTop) = 0;
};

} // namespace KestControls
