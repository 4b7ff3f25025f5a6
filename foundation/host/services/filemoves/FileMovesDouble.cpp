// SPDX-License-Identifier: MIT
#include "foundation/host/services/filemoves/FileMovesDouble.h"

namespace KestControls {

// Records each rename or move, then answers from a queue of scripted outcomes, and hands the call
// to the real service once the queue is empty. Both operations draw on the same queue, so outcomes
// must be scripted in the order of the calls.
FileMovesDouble::FileMovesDouble()
    : m_real(FileMovesService::makeDefault())
{
}

FileMovesDouble::~FileMovesDouble() = default;

FileMovesService::Outcome FileMovesDouble::rename(const QByteArray& source, const QByteArray& destination)
{
    m_calls.push_back({ false, source, destination });
    if (!m_outcomes.empty()) {
        Outcome outcome = m_outcomes.front();
        m_outcomes.pop_front();
        return outcome;
    }
    return m_real->rename(source, destination);
}

FileMovesService::Outcome FileMovesDouble::move(
    const QByteArray& source, const QByteArray& destination, const Progress& progress)
{
    m_calls.push_back({ true, source, destination });
    if (!m_outcomes.empty()) {
        Outcome outcome = m_outcomes.front();
        m_outcomes.pop_front();
        return outcome;
    }
    if (m_copy) {
        // Taken out before the callbacks run, so the script serves one move and afterReport may
        // set up the next.
        const CopyScript copy = std::move(*m_copy);
        m_copy.reset();
        for (int step = 1; step <= copy.steps; ++step) {
            // With total 100 and 4 steps the reports are 25, 50, 75 and 100.
            const bool goOn = !progress || progress(copy.total * step / copy.steps, copy.total);
            if (copy.afterReport)
                copy.afterReport();
            if (!goOn)
                return { Status::Cancelled, 0, QStringLiteral("The move was cancelled.") };
        }
    }
    return m_real->move(source, destination, progress);
}

} // namespace KestControls
