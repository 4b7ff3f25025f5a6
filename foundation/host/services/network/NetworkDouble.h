// SPDX-License-Identifier: MIT
// The network for tests: a scripted hierarchy of resources and share folders, levels that fail
// to open on demand, and a count of the questions per remote name.
#pragma once

#include "foundation/host/services/network/NetworkService.h"
#include "kestcontrols_testkit_export.h"

#include <QHash>
#include <QSet>

namespace KestControls {

class KESTCONTROLS_TESTKIT_EXPORT NetworkDouble final : public NetworkService {
public:
    Listing enumerate(const Record& parent) override;
    Folders listFolders(const QString& networkPath) override;

    // Adds `child` below the resource named `parentRemoteName` ("" for the root).
    void scriptResource(const QString& parentRemoteName, const Record& child);
    // A shortcut: a record of that display type and remote name (texts of the rest empty).
    static Record record(int32_t displayType, const QString& remoteName, const QString& comment = {});
    // The subfolders of a network folder; a path never scripted cannot be opened.
    void scriptFolders(const QString& networkPath, const QStringList& names);
    // The level below `remoteName` fails to open while set.
    void scriptFailure(const QString& remoteName, bool fails = true);

    int enumerateCalls(const QString& remoteName) const { return m_enumerateCalls.value(remoteName); }
    int folderCalls(const QString& networkPath) const { return m_folderCalls.value(networkPath); }

private:
    QHash<QString, std::vector<Record>> m_children;
    QHash<QString, QStringList> m_folders;
    QSet<QString> m_failing;
    QHash<QString, int> m_enumerateCalls;
    QHash<QString, int> m_folderCalls;
};

} // namespace KestControls
