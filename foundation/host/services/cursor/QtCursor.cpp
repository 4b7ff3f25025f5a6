// SPDX-License-Identifier: MIT
#include "foundation/host/services/cursor/QtCursor_p.h"

#include <QCursor>

namespace KestControls {

// Answers pointer queries from QCursor and makes that implementation the default one for the
// service.
QPoint QtCursor::GetCursorPos()
{
    return QCursor::pos();
}

std::unique_ptr<CursorService> CursorService::makeDefault()
{
    return std::make_unique<QtCursor>();
}

} // namespace KestControls
