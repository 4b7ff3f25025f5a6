// SPDX-License-Identifier: MIT
// The file moves for tests: records every call; answers from the script, and carries out a call
// for which nothing is scripted with the real implementation (tests act only inside their own
// temporary folders).
#pragma once

#include "foundation/host/services/filemoves/FileMovesService.h"
#include "kestcontrols_testkit_export.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace KestControls {

class KESTCONTROLS_TESTKIT_EXPORT FileMovesDouble final : public FileMovesService {
public:
    struct Call {
        bool move = false; // else a rename
        QByteArray source;
        QByteArray destination;
    };

    FileMovesDouble();
    ~FileMovesDouble() override;

    Outcome rename(const QByteArray& source, const QByteArray& destination) override;
    Outcome move(
        const QByteArray& source, const QByteArray& destination, const Progress& progress = {}) override;

    void scriptOutcome(Outcome outcome) { m_outcomes.push_back(std::move(outcome)); }
    // The next move acts as a copy to another volume: before the real move it reports `steps`
    // even parts of `total` bytes to the progress callback, running `afterReport` after each;
    // when the callback cancels, nothing moves and the outcome is Cancelled.
    void scriptCopy(int64_t total, int steps, std::function<void()> afterReport = {})
    {
        m_copy = CopyScript { total, steps, std::move(afterReport) };
    }
    const std::vector<Call>& calls() const { return m_calls; }

private:
    std::vector<Call> m_calls;
    std::deque<Outcome> m_outcomes;
    struct CopyScript {
        int64_t total = 0;
        int steps = 0;
        std::function<void()> afterReport;
    };
    std::optional<CopyScript> m_copy;
    std::unique_ptr<FileMovesService> m_real;
};

} // namespace KestControls
