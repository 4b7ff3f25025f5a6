// SPDX-License-Identifier: MIT
// The file dialog for tests: records every request and answers from a script, in order; with
// nothing scripted, the dialog is cancelled.
#pragma once

#include "foundation/host/services/filedialog/FileDialogService.h"
#include "kestcontrols_testkit_export.h"

#include <deque>
#include <vector>

namespace KestControls {

class KESTCONTROLS_TESTKIT_EXPORT FileDialogDouble final : public FileDialogService {
public:
    std::optional<Answer> show(const Request& request, QWidget* /*owner*/) override
    {
        m_requests.push_back(request);
        if (m_answers.empty())
            return std::nullopt;
        const Scripted next = m_answers.front();
        m_answers.pop_front();
        if (next.cancelled)
            return std::nullopt;
        Answer answer = next.answer;
        if (answer.filterIndex < 0)
            answer.filterIndex = request.filterIndex;
        return answer;
    }

    // The user picks `fileName` (with the filter chosen at first, unless `filterIndex` is given).
    void scriptFile(const QString& fileName, int filterIndex = -1)
    {
        m_answers.push_back(Scripted { false, Answer { fileName, filterIndex } });
    }
    void scriptCancel() { m_answers.push_back(Scripted { true, {} }); }

    const std::vector<Request>& requests() const { return m_requests; }

private:
    std::vector<Request> m_requests;
    struct Scripted {
        bool cancelled = false;
        Answer answer;
    };
    std::deque<Scripted> m_answers;
};

} // namespace KestControls
