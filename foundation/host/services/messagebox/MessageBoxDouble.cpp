// SPDX-License-Identifier: MIT
#include "foundation/host/services/messagebox/MessageBoxDouble.h"

namespace KestControls {

// Records the call before answering, then hands out the oldest scripted answer as it stands,
// without checking that the style has such a button.
int32_t MessageBoxDouble::show(const QString& prompt, int32_t style, const QString& title)
{
    m_calls.push_back({ prompt, style, title });
    if (m_answers.empty())
        return decode(style).defaultResult;
    const int32_t answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

} // namespace KestControls
