// SPDX-License-Identifier: MIT
// The beep for tests: only remembers how often it was asked for.
#pragma once

#include "foundation/host/services/beep/BeepService.h"
#include "kestcontrols_testkit_export.h"

#include <vector>

namespace KestControls {

class KESTCONTROLS_TESTKIT_EXPORT BeepDouble final : public BeepService {
public:
    void beep() override { ++m_beeps; }
    void MessageBeep(uint32_t type) override
    {
        m_types.push_back(type);
        beep();
    }
    int beeps() const { return m_beeps; }
    // The types of the message sounds, in order.
    const std::vector<uint32_t>& messageBeeps() const { return m_types; }

private:
    int m_beeps = 0;
    std::vector<uint32_t> m_types;
};

} // namespace KestControls
