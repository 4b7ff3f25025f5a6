// SPDX-License-Identifier: MIT
// File icons for tests: no theme at all (every lookup gives a null image), and a record of the
// lookups, so a test sees how often icons were asked for.
#pragma once

#include "foundation/host/services/fileicons/FileIconService.h"
#include "kestcontrols_testkit_export.h"

#include <vector>

namespace KestControls {

class KESTCONTROLS_TESTKIT_EXPORT FileIconDouble final : public FileIconService {
public:
    QImage themeIcon(const QStringList& themeNames, int size) override
    {
        m_calls.push_back({ themeNames, size });
        return {};
    }
    struct Call {
        QStringList themeNames;
        int size = 0;
    };
    const std::vector<Call>& calls() const { return m_calls; }

private:
    std::vector<Call> m_calls;
};

} // namespace KestControls
