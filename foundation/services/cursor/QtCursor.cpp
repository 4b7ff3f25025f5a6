/*
 * Answers the pointer position from QCursor::pos(), in global screen coordinates.
 */
#include "foundation/services/cursor/QtCursor_p.h"

#include <QCursor>

namespace KestControls {

QPoint QtCursor::GetCursorPos()
{
    return QCursor::pos();
}

} // namespace KestControls
