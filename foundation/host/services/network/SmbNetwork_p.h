// SPDX-License-Identifier: MIT
// The network over SMB: each level is listed by the helper program kest-smb-helper, started
// with an argument vector (never a shell) and waited for with a time limit, so that a silent
// host neither blocks the caller past the limit nor brings libsmbclient into this process. The
// helper's answer is outside input: its size, its number of entries and every name are checked
// before anything is built from them.
#pragma once

#include "foundation/host/services/network/NetworkService.h"

#include <QByteArray>

namespace KestControls {

class KESTCONTROLS_TEST_EXPORT SmbNetwork final : public NetworkService {
public:
    static constexpr int DefaultTimeLimitMs = 10000;
    static constexpr qsizetype MaxOutputBytes = 4 * 1024 * 1024;
    static constexpr int MaxEntries = 32767;
    static constexpr const char* ProviderName = "SMB Network";

    struct Settings {
        QString helper; // the helper program; "" finds it beside the application
        int timeLimitMs = DefaultTimeLimitMs;
        int port = 0; // 0: the client's own choice
        QStringList servers; // servers shown below the provider beside the workgroups
    };
    // KEST_SMB_HELPER, KEST_SMB_TIME_LIMIT_MS, KEST_SMB_PORT and KEST_SMB_SERVERS (";"-separated).
    static Settings settingsFromEnvironment();

    explicit SmbNetwork(Settings settings);

    Listing enumerate(const Record& parent) override;
    Folders listFolders(const QString& networkPath) override;

    // The smb:// address of a remote name ("" when it has a part that cannot be a name).
    static QString urlOf(const QString& remoteName);
    // A name as the network gave it may become a part of a remote name.
    static bool isSafeName(const QString& name);

    struct Entry {
        int type = 0; // libsmbclient's entry type
        QString name;
        QString comment;
    };
    // The helper's JSON answer; false when it is malformed, too big or reports a failure.
    static bool parseAnswer(const QByteArray& json, std::vector<Entry>& entries);

private:
    bool list(const QString& url, std::vector<Entry>& entries) const;
    QString helperProgram() const;

    Settings m_settings;
};

} // namespace KestControls
