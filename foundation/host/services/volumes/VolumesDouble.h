// The volumes for tests: answers with the folder and volumes a test scripts (none until set),
// and counts the questions.
#pragma once

#include "foundation/host/services/volumes/VolumesService.h"
#include "kestcontrols_testkit_export.h"

namespace KestControls {

class KESTCONTROLS_TESTKIT_EXPORT VolumesDouble final : public VolumesService {
public:
    QString personalFolder() override
    {
        ++m_personalCalls;
        return m_personal;
    }
    std::vector<Volume> volumes() override
    {
        ++m_volumeCalls;
        return m_volumes;
    }

    void scriptPersonalFolder(const QString& path) { m_personal = path; }
    void scriptVolumes(std::vector<Volume> volumes) { m_volumes = std::move(volumes); }
    int personalFolderCalls() const { return m_personalCalls; }
    int volumesCalls() const { return m_volumeCalls; }

private:
    QString m_personal;
    std::vector<Volume> m_volumes;
    int m_personalCalls = 0;
    int m_volumeCalls = 0;
};

} // namespace KestControls
