// SPDX-License-Identifier: MIT
#include "foundation/host/services/beep/QtBeep_p.h"

#include <QApplication>

namespace KestControls {

// Makes QApplication's beep the default sound and gives the interface's virtual destructor its one
// definition.
BeepService::~BeepService() = default;

std::unique_ptr<BeepService> BeepService::makeDefault()
{
    return std::make_unique<QtBeep>();
}

void QtBeep::beep()
{
    QApplication::beep();
}

} // namespace KestControls
