// SPDX-License-Identifier: MIT
#include "foundation/host/contract/HostGeometry.h"

#include <QCoreApplication>
#include <QResizeEvent>
#include <QWidget>

namespace KestControls {

void setHostGeometry(QWidget* widget, const QRect& geometry)
{
    if (!widget)
        return;
    const QSize before = widget->size();
    widget->setGeometry(geometry);
    if (!widget->isVisible() && widget->size() != before) {
        QResizeEvent event(widget->size(), before);
        QCoreApplication::sendEvent(widget, &event);
    }
}

} // namespace KestControls
