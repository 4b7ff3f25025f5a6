// The host's beep.
#pragma once

#include "kestcontrols_export.h"

namespace KestControls {

class KESTCONTROLS_EXPORT BeepService
{
public:
    virtual ~BeepService();
    virtual void Beep() = 0;
};

} // namespace KestControls
