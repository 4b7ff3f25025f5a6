// SPDX-License-Identifier: MIT
// Stay-on-top for tests: records the requests by window name and changes no window.
#pragma once

#include "foundation/host/services/stayontop/StayOnTopService.h"
#include "kestcontrols_testkit_export.h"

#include <QString>
#include <QWidget>
#include <vector>

namespace KestControls {

class KESTCONTROLS_TESTKIT_EXPORT StayOnTopDouble final : public StayOnTopService {
public:
    struct Call {
        QString window; // its objectName
        bool onTop = false;
    };

    void setTopMost(QWidget& window, bool onTop) override
    {
        m_calls.push_back({ window.objectName(), onTop });
    }
    const std::vector<Call>& calls() const { return m_calls; }

private:
    std::vector<Call> m_calls;
};

} // namespace KestControls
