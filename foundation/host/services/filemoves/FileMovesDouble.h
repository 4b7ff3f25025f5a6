// The file moves for tests: records every call; answers from the script, and carries out a call
// for which nothing is scripted with the real implementation (tests act only inside their own
// temporary folders).
#pragma once

#include "foundation/host/services/filemoves/FileMovesService.h"
#include "kestcontrols_testkit_export.h"

#include <deque>
#include <memory>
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
    const std::vector<Call>& calls() const { return m_calls; }

private:
    std::vector<Call> m_calls;
    std::deque<Outcome> m_outcomes;
    std::unique_ptr<FileMovesService> m_real;
};

} // namespace KestControls
