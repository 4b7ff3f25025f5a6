// SPDX-License-Identifier: MIT
// The pointer for tests: stands where a test puts it (far off every window until then), and
// counts the questions.
#pragma once

#include "foundation/host/services/cursor/CursorService.h"
#include "kestcontrols_testkit_export.h"

namespace KestControls {

class KESTCONTROLS_TESTKIT_EXPORT CursorDouble final : public CursorService {
public:
    static constexpr QPoint Away { -100000, -100000 };

    QPoint GetCursorPos() override
    {
        ++m_calls;
        return m_pos;
    }

    void scriptPos(QPoint screenPixels) { m_pos = screenPixels; }
    int calls() const { return m_calls; }

private:
    QPoint m_pos = Away;
    int m_calls = 0;
};

} // namespace KestControls
