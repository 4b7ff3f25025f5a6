// SPDX-License-Identifier: MIT
// The host's beep.
#pragma once

#include "kestcontrols_export.h"

#include <cstdint>
#include <memory>

namespace KestControls {

class KESTCONTROLS_EXPORT BeepService {
public:
    using Service = BeepService;
    static std::unique_ptr<BeepService> makeDefault(); // QApplication::beep

    virtual ~BeepService();
    virtual void beep() = 0;
    // The system's message sound of a type (0 default, 16 critical, 32 question, 48
    // exclamation, 64 information); here every type sounds the beep.
    virtual void MessageBeep(uint32_t type)
    {
        (void)type;
        beep();
    }
};

} // namespace KestControls
