// SPDX-License-Identifier: MIT
#include "foundation/host/services/network/NetworkDouble.h"

namespace KestControls {

// Answers network questions from scripted tables keyed by name, so the root's children lie under
// the empty string. Both query methods count the question before testing for failure, so failed
// attempts show in the counts too, and they share one set of failing names.
NetworkService::Listing NetworkDouble::enumerate(const Record& parent)
{
    ++m_enumerateCalls[parent.remoteName];
    if (m_failing.contains(parent.remoteName))
        return {};
    // A parent never scripted opens with no entries, unlike a folder path never scripted, which
    // fails.
    return { true, m_children.value(parent.remoteName) };
}

NetworkService::Folders NetworkDouble::listFolders(const QString& networkPath)
{
    ++m_folderCalls[networkPath];
    const auto found = m_folders.constFind(networkPath);
    if (found == m_folders.cend() || m_failing.contains(networkPath))
        return {};
    return { true, *found };
}

void NetworkDouble::scriptResource(const QString& parentRemoteName, const Record& child)
{
    m_children[parentRemoteName].push_back(child);
}

NetworkService::Record NetworkDouble::record(
    int32_t displayType, const QString& remoteName, const QString& comment)
{
    Record made;
    made.scope = ScopeGlobalNet;
    made.displayType = displayType;
    // A Share becomes a connectable disk, an AdminShare a disk container, and other display types
    // containers of TypeAny.
    made.type = displayType == Share || displayType == AdminShare ? TypeDisk : TypeAny;
    made.usage = displayType == Share ? UsageConnectable : UsageContainer;
    made.remoteName = remoteName;
    made.comment = comment;
    return made;
}

void NetworkDouble::scriptFolders(const QString& networkPath, const QStringList& names)
{
    // Replaces an earlier list for the path, whereas scriptResource appends.
    m_folders[networkPath] = names;
}

void NetworkDouble::scriptFailure(const QString& remoteName, bool fails)
{
    if (fails)
        m_failing.insert(remoteName);
    else
        m_failing.remove(remoteName);
}

} // namespace KestControls
