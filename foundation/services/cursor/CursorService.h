// Where the mouse pointer is on the screen, in screen pixels (the platform's GetCursorPos).
#pragma once

#include "kestcontrols_export.h"

#include <QPoint>

namespace KestControls {

class KESTCONTROLS_EXPORT CursorService {
public:
    virtual ~CursorService();

    virtual QPoint GetCursorPos() = 0;
};

} // namespace KestControls
