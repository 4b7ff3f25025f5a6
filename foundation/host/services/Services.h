// SPDX-License-Identifier: MIT
// The platform services the controls call, one registry for all of them. A service is an
// interface in its own folder that names itself and its default implementation:
//
//     class MessageBoxService {
//     public:
//         using Service = MessageBoxService; // its key here; implementations inherit it
//         static std::unique_ptr<MessageBoxService> makeDefault(); // the Qt implementation
//         ...
//     };
//
// Controls call Services::get<MessageBoxService>().show(...). Applications get the default
// implementations; a test (or an application that wants its own) installs another.
#pragma once

#include "kestcontrols_export.h"

#include <memory>
#include <type_traits>
#include <typeinfo>

namespace KestControls {

class KESTCONTROLS_EXPORT Services {
public:
    // The installed implementation of `Service`; its default is made at first use.
    template <class Service> static Service& get()
    {
        static_assert(std::is_same_v<typename Service::Service, Service>,
            "Services::get takes the service's interface");
        if (void* found = find(key<Service>()))
            return *static_cast<Service*>(found);
        return install(Service::makeDefault());
    }

    // Installs `implementation` for the service it implements, replacing (and releasing) the one
    // installed before; returns it.
    template <class Implementation>
    static Implementation& install(std::unique_ptr<Implementation> implementation)
    {
        using Service = typename Implementation::Service;
        Implementation& installed = *implementation;
        std::shared_ptr<Service> owner(std::move(implementation));
        put(key<Service>(), std::shared_ptr<void>(owner, static_cast<Service*>(owner.get())));
        return installed;
    }

    // Back to the default implementation of `Service` (made at the next use).
    template <class Service> static void reset() { put(key<Service>(), nullptr); }
    // Every service back to its default.
    static void resetAll();

    Services() = delete;

private:
    // The key is the interface's type name, which is the same in every module (type_info objects
    // themselves may differ between the library and a program).
    template <class Service> static const char* key() { return typeid(Service).name(); }
    static void* find(const char* key);
    static void put(const char* key, std::shared_ptr<void> service);
};

} // namespace KestControls
