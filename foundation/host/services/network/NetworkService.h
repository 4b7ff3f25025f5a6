// SPDX-License-Identifier: MIT
// The network neighbourhood, one level at a time: the children of a resource (the network's
// providers below the root, then domains, servers and shares) and the subfolders of a folder on
// a share. Remote names take the forms "\\server" and "\\server\share"; a provider or a domain
// is named by itself.
#pragma once

#include "kestcontrols_export.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

namespace KestControls {

class KESTCONTROLS_EXPORT NetworkService {
public:
    using Service = NetworkService;
    static std::unique_ptr<NetworkService> makeDefault();

    // Display types of a resource.
    enum DisplayType : int32_t {
        Generic = 0,
        Domain = 1,
        Server = 2,
        Share = 3,
        File = 4,
        Group = 5,
        Network = 6,
        Root = 7,
        AdminShare = 8,
        Directory = 9,
        Tree = 10,
        NdsContainer = 11
    };
    static constexpr int32_t ScopeGlobalNet = 2;
    static constexpr int32_t TypeAny = 0, TypeDisk = 1;
    static constexpr int32_t UsageConnectable = 1, UsageContainer = 2;

    // One resource as the enumeration reports it. The all-empty record is the network's root.
    struct Record {
        int32_t scope = 0;
        int32_t type = 0;
        int32_t displayType = 0;
        int32_t usage = 0;
        QString localName;
        QString remoteName;
        QString comment;
        QString provider;
    };
    struct Listing {
        bool ok = false; // false: the level could not be opened (nothing was listed)
        std::vector<Record> entries;
    };
    struct Folders {
        bool ok = false; // false: the path could not be opened as a folder
        QStringList names;
    };

    virtual ~NetworkService();

    // The resources directly below `parent`, in the order the network lists them.
    virtual Listing enumerate(const Record& parent) = 0;
    // The subfolders of a network folder such as "\\server\share" or "\\server\share\folder".
    virtual Folders listFolders(const QString& networkPath) = 0;
};

} // namespace KestControls
