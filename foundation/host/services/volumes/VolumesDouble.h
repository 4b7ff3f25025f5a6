// SPDX-License-Identifier: MIT
// The volumes for tests: answers with the folders and volumes a test scripts (none until set),
// and counts the questions.
#pragma once

#include "foundation/host/services/volumes/VolumesService.h"
#include "kestcontrols_testkit_export.h"

#include <map>

namespace KestControls {

class KESTCONTROLS_TESTKIT_EXPORT VolumesDouble final : public VolumesService {
public:
    QString personalFolder() override
    {
        ++m_personalCalls;
        return m_personal;
    }
    QString specialFolder(int32_t csidl) override
    {
        m_specialAsked.push_back(csidl);
        const auto found = m_special.find(csidl);
        return found == m_special.end() ? QString() : found->second;
    }
    std::vector<Volume> volumes() override
    {
        ++m_volumeCalls;
        return m_volumes;
    }

    void scriptPersonalFolder(const QString& path) { m_personal = path; }
    // The folder a shell folder number answers; numbers not scripted have none.
    void scriptSpecialFolder(int32_t csidl, const QString& path) { m_special[csidl] = path; }
    const std::vector<int32_t>& specialFoldersAsked() const { return m_specialAsked; }
    void scriptVolumes(std::vector<Volume> volumes) { m_volumes = std::move(volumes); }
    int personalFolderCalls() const { return m_personalCalls; }
    int volumesCalls() const { return m_volumeCalls; }

private:
    QString m_personal;
    std::vector<Volume> m_volumes;
    std::map<int32_t, QString> m_special;
    std::vector<int32_t> m_specialAsked;
    int m_personalCalls = 0;
    int m_volumeCalls = 0;
};

} // namespace KestControls
