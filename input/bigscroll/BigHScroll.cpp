// SPDX-License-Identifier: MIT
#include "input/bigscroll/BigHScroll.h"

namespace KestControls {

BigHScroll::BigHScroll(QWidget* parent, Creation how)
    : BigScrollBar(Qt::Horizontal, parent)
{
    initialize(how);
}

BigHScroll::~BigHScroll()
{
    terminate();
}

} // namespace KestControls
