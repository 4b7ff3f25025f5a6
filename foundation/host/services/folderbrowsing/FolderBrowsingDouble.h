// SPDX-License-Identifier: MIT
// The folder dialog for tests: records every request and answers from a script, in order; with
// nothing scripted, the dialog is cancelled. While it "shows", it asks the request's status line
// for the initial selection and for the folder chosen, as the dialog would while the user moves.
#pragma once

#include "foundation/host/services/folderbrowsing/FolderBrowsingService.h"
#include "kestcontrols_testkit_export.h"

#include <QStringList>
#include <deque>
#include <vector>

namespace KestControls {

class KESTCONTROLS_TESTKIT_EXPORT FolderBrowsingDouble final : public FolderBrowsingService {
public:
    std::optional<QString> browse(const Request& request, QWidget* /*owner*/) override
    {
        m_requests.push_back(request);
        const QString opened = request.initialSelection.isEmpty() ? request.root : request.initialSelection;
        status(request, opened);
        if (m_answers.empty())
            return std::nullopt;
        const std::optional<QString> next = m_answers.front();
        m_answers.pop_front();
        if (next && !next->isEmpty())
            status(request, *next);
        return next;
    }

    // The user picks `path`.
    void scriptFolder(const QString& path) { m_answers.emplace_back(path); }
    // The user picks an item without a file-system path.
    void scriptVirtualFolder() { m_answers.emplace_back(QString()); }
    void scriptCancel() { m_answers.emplace_back(std::nullopt); }

    const std::vector<Request>& requests() const { return m_requests; }
    // Every status line shown, in order.
    const QStringList& statusLines() const { return m_status; }

private:
    void status(const Request& request, const QString& path)
    {
        if (!(request.flags & BrowseFlags::StatusText) || path.isEmpty())
            return;
        m_status << (request.statusText ? request.statusText(path) : path);
    }

    std::vector<Request> m_requests;
    std::deque<std::optional<QString>> m_answers;
    QStringList m_status;
};

} // namespace KestControls
