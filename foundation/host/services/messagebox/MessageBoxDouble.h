// SPDX-License-Identifier: MIT
// The message box for tests: records every call and answers from a script, or with the style's
// default button when the script is empty.
#pragma once

#include "foundation/host/services/messagebox/MessageBoxService.h"
#include "kestcontrols_testkit_export.h"

#include <deque>

namespace KestControls {

class KESTCONTROLS_TESTKIT_EXPORT MessageBoxDouble final : public MessageBoxService {
public:
    struct Call {
        QString prompt;
        int32_t style = 0;
        QString title;
    };

    int32_t show(const QString& prompt, int32_t style, const QString& title) override;

    // The next answers, in order.
    void scriptAnswer(int32_t result) { m_answers.push_back(result); }
    const std::vector<Call>& calls() const { return m_calls; }
    void clear()
    {
        m_calls.clear();
        m_answers.clear();
    }

private:
    std::vector<Call> m_calls;
    std::deque<int32_t> m_answers;
};

} // namespace KestControls
