// SPDX-License-Identifier: MIT
#include "foundation/host/services/Services.h"

#include <map>
#include <string>

namespace KestControls {

namespace {

std::map<std::string, std::shared_ptr<void>>& registry()
{
    static std::map<std::string, std::shared_ptr<void>> services;
    return services;
}

} // namespace

void* Services::find(const char* key)
{
    const auto found = registry().find(key);
    return found != registry().end() ? found->second.get() : nullptr;
}

void Services::put(const char* key, std::shared_ptr<void> service)
{
    // The old implementation goes only after the new one is in place: its destructor may use
    // the registry.
    std::shared_ptr<void> old = std::move(registry()[key]);
    if (service)
        registry()[key] = std::move(service);
    else
        registry().erase(key);
}

void Services::resetAll()
{
    auto old = std::move(registry());
    registry().clear();
}

} // namespace KestControls
