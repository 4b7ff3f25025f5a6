// SPDX-License-Identifier: MIT
// The program starter for tests: records every start and every URL, starts and opens nothing,
// and finds only the programs a test has added.
#pragma once

#include "foundation/host/services/startprogram/StartProgramService.h"
#include "kestcontrols_testkit_export.h"

#include <QHash>
#include <QUrl>
#include <optional>
#include <vector>

namespace KestControls {

class KESTCONTROLS_TESTKIT_EXPORT StartProgramDouble final : public StartProgramService {
public:
    struct Start {
        QString program;
        QStringList arguments;
    };

    bool startProgram(const QString& program, const QStringList& arguments, Failure* failure) override
    {
        m_starts.push_back({ program, arguments });
        if (!m_nextFailure)
            return true;
        if (failure)
            *failure = *m_nextFailure;
        m_nextFailure.reset();
        return false;
    }
    bool openUrl(const QUrl& url) override
    {
        m_urls.push_back(url);
        return true;
    }
    QString findProgram(const QString& name) override { return m_programs.value(name); }

    // The next start fails with `failure`.
    void failNextStart(const Failure& failure) { m_nextFailure = failure; }
    // findProgram(name) answers `path`.
    void addProgram(const QString& name, const QString& path) { m_programs.insert(name, path); }

    const std::vector<Start>& starts() const { return m_starts; }
    const std::vector<QUrl>& urls() const { return m_urls; }

private:
    std::vector<Start> m_starts;
    std::vector<QUrl> m_urls;
    std::optional<Failure> m_nextFailure;
    QHash<QString, QString> m_programs;
};

} // namespace KestControls
