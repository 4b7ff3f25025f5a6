// SPDX-License-Identifier: MIT
// The help service for tests: records every request and opens nothing.
#pragma once

#include "foundation/host/services/help/HelpService.h"
#include "kestcontrols_testkit_export.h"

#include <vector>

namespace KestControls {

class KESTCONTROLS_TESTKIT_EXPORT HelpDouble final : public HelpService {
public:
    struct Call {
        QString path;
        uint32_t command = 0;
        uint32_t context = 0;
    };

    bool showHelp(const QString& path, uint32_t command, uint32_t context) override
    {
        m_calls.push_back({ path, command, context });
        return true;
    }
    const std::vector<Call>& calls() const { return m_calls; }

private:
    std::vector<Call> m_calls;
};

} // namespace KestControls
