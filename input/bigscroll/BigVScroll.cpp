// SPDX-License-Identifier: MIT
#include "input/bigscroll/BigVScroll.h"

namespace KestControls {

BigVScroll::BigVScroll(QWidget* parent, Creation how)
    : BigScrollBar(Qt::Vertical, parent)
{
    initialize(how);
}

BigVScroll::~BigVScroll()
{
    terminate();
}

} // namespace KestControls
