// The real host message box on QMessageBox, and the real beep.
#pragma once

#include "foundation/host/BeepService.h"
#include "foundation/host/MessageBoxService.h"

namespace KestControls {

class QtMessageBox final : public MessageBoxService
{
public:
    int32_t Show(const QString& prompt, int32_t style, const QString& title) override;
};

class QtBeep final : public BeepService
{
public:
    void Beep() override;
};

} // namespace KestControls
