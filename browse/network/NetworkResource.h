// SPDX-License-Identifier: MIT
// The network neighbourhood as a lazily filled model: a NetworkResource is one resource (the
// network's root, a provider, a domain, a server, a share, ...) that lists the resources directly
// below it through the network service on first request; NetworkResources holds them, keyed by
// remote name (without regard to case, as network names are). A level that fails to open stays
// unread and is asked again at the next read; one that opened is never asked again.
#pragma once

#include "foundation/host/services/network/NetworkService.h"
#include "kestcontrols_export.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace KestControls {

class NetworkResources;

class KESTCONTROLS_TEST_EXPORT NetworkResource {
public:
    using Record = NetworkService::Record;
    // Texts longer than this are cut.
    static constexpr qsizetype MaxText = 255;
    // At most this many children are taken from one level.
    static constexpr int MaxChildren = 32767;

    // The root of the whole network: every field 0 or "".
    NetworkResource();
    explicit NetworkResource(const Record& record);
    ~NetworkResource();
    NetworkResource(const NetworkResource&) = delete;
    NetworkResource& operator=(const NetworkResource&) = delete;

    // The children; listed at the first read, and again while no listing has succeeded.
    NetworkResources& Nodes();
    // Lists the children now, replacing the ones held.
    void GetNodes();

    QString Comment() const { return m_record.comment; }
    QString LocalName() const { return m_record.localName; }
    QString Provider() const { return m_record.provider; }
    QString RemoteName() const { return m_record.remoteName; }
    int32_t ResourceType() const { return m_record.displayType; }
    QString ResourceTypeName() const { return typeName(m_record.displayType); }
    // The remote name after its last "\" (all of it without one).
    QString ShortName() const;

    static QString typeName(int32_t displayType);
    void setRecord(const Record& record);
    const Record& record() const { return m_record; }
    bool loaded() const { return m_loaded; }

private:
    Record m_record;
    bool m_loaded = false;
    std::unique_ptr<NetworkResources> m_children;
};

class KESTCONTROLS_TEST_EXPORT NetworkResources {
public:
    NetworkResources();
    ~NetworkResources();
    NetworkResources(const NetworkResources&) = delete;
    NetworkResources& operator=(const NetworkResources&) = delete;

    // By 1-based position or remote name; nullptr when there is no such child.
    NetworkResource* Item(int32_t position) const;
    NetworkResource* Item(const QString& remoteName) const;
    int32_t Count() const { return int32_t(m_items.size()); }
    // False (and nothing removed) when there is no such child.
    bool Remove(int32_t position);
    bool Remove(const QString& remoteName);
    // Appends under the remote name. A name already held keeps its first resource: the later one
    // is released and false returned.
    bool add(std::unique_ptr<NetworkResource> resource);

    // In the order of adding.
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    static QString keyOf(const QString& remoteName) { return remoteName.toCaseFolded(); }
    std::vector<std::unique_ptr<NetworkResource>> m_items;
    QHash<QString, NetworkResource*> m_keys;
};

} // namespace KestControls
