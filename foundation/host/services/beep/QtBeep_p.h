// SPDX-License-Identifier: MIT
// The real beep.
#pragma once

#include "foundation/host/services/beep/BeepService.h"

namespace KestControls {

class QtBeep final : public BeepService {
public:
    void beep() override;
};

} // namespace KestControls
