// SPDX-License-Identifier: MIT
// Placing a host widget. Qt sends no resize event to a hidden widget until it is shown, but the
// host's children size their images and raise Resize at once: this sends the event itself.
#pragma once

#include "kestcontrols_export.h"

#include <QRect>

class QWidget;

namespace KestControls {

KESTCONTROLS_TEST_EXPORT void setHostGeometry(QWidget* widget, const QRect& geometry);

} // namespace KestControls
