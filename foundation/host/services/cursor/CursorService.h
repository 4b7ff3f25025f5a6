// SPDX-License-Identifier: MIT
// Where the mouse pointer is on the screen, in screen pixels (the platform's GetCursorPos).
#pragma once

#include <memory>

#include "kestcontrols_export.h"

#include <QPoint>

namespace KestControls {

class KESTCONTROLS_EXPORT CursorService {
public:
    using Service = CursorService;
    static std::unique_ptr<CursorService> makeDefault();

    virtual ~CursorService();

    virtual QPoint GetCursorPos() = 0;
};

} // namespace KestControls
