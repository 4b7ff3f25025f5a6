// The beep for tests: only remembers how often it was asked for.
#pragma once

#include "foundation/host/BeepService.h"

namespace KestControls {

class KESTCONTROLS_EXPORT BeepDouble final : public BeepService
{
public:
    void Beep() override { ++m_beeps; }
    int beeps() const { return m_beeps; }

private:
    int m_beeps = 0;
};

} // namespace KestControls
