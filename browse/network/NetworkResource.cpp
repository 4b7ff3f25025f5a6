// SPDX-License-Identifier: MIT
#include "browse/network/NetworkResource.h"

#include "foundation/host/services/Services.h"

namespace KestControls {

NetworkResource::NetworkResource()
    : m_children(std::make_unique<NetworkResources>())
{
}

NetworkResource::NetworkResource(const Record& record)
    : NetworkResource()
{
    setRecord(record);
}

NetworkResource::~NetworkResource() = default;

void NetworkResource::setRecord(const Record& record)
{
    m_record = record;
    for (QString* text : { &m_record.localName, &m_record.remoteName, &m_record.comment, &m_record.provider })
        text->truncate(MaxText);
}

NetworkResources& NetworkResource::Nodes()
{
    if (!m_loaded)
        GetNodes();
    return *m_children;
}

void NetworkResource::GetNodes()
{
    m_children = std::make_unique<NetworkResources>();
    const NetworkService::Listing listing = Services::get<NetworkService>().enumerate(m_record);
    if (!listing.ok)
        return; // unread: the next read asks again
    int taken = 0;
    for (const Record& entry : listing.entries) {
        if (taken++ == MaxChildren)
            break;
        m_children->add(std::make_unique<NetworkResource>(entry));
    }
    m_loaded = true;
}

QString NetworkResource::ShortName() const
{
    return m_record.remoteName.mid(m_record.remoteName.lastIndexOf(QLatin1Char('\\')) + 1);
}

QString NetworkResource::typeName(int32_t displayType)
{
    static const char* const names[] = { "Generic", "Domain", "Server", "Share", "File", "Group", "Network",
        "Root", "AdminShare", "Directory", "Tree", "NDSContainer" };
    if (displayType < 0 || displayType >= int32_t(std::size(names)))
        return {};
    return QString::fromLatin1(names[displayType]);
}

NetworkResources::NetworkResources() = default;
NetworkResources::~NetworkResources() = default;

NetworkResource* NetworkResources::Item(int32_t position) const
{
    if (position < 1 || position > Count())
        return nullptr;
    return m_items[size_t(position - 1)].get();
}

NetworkResource* NetworkResources::Item(const QString& remoteName) const
{
    return m_keys.value(keyOf(remoteName), nullptr);
}

bool NetworkResources::Remove(int32_t position)
{
    if (position < 1 || position > Count())
        return false;
    m_keys.remove(keyOf(m_items[size_t(position - 1)]->RemoteName()));
    m_items.erase(m_items.begin() + (position - 1));
    return true;
}

bool NetworkResources::Remove(const QString& remoteName)
{
    NetworkResource* found = Item(remoteName);
    if (!found)
        return false;
    m_keys.remove(keyOf(remoteName));
    std::erase_if(m_items, [found](const auto& item) { return item.get() == found; });
    return true;
}

bool NetworkResources::add(std::unique_ptr<NetworkResource> resource)
{
    if (!resource || m_keys.contains(keyOf(resource->RemoteName())))
        return false;
    m_keys.insert(keyOf(resource->RemoteName()), resource.get());
    m_items.push_back(std::move(resource));
    return true;
}

} // namespace KestControls
