#pragma once

#include "engine/core/Object.h"
#include "engine/host/Host.h"

#include <vector>

namespace skyrowan {

/// The way to the phone's services. Each is an interface derived from `Object` with a `static Ref<…> createLocal()`,
/// whose local implementation serves until a platform or a test installs another, or until the host ends its game.
/// Each host holds the services of its game (`Host::services`), and `get` and `install` reach those of the host in
/// use: what a game installed ends with it, so that the next game in the process meets only its own, and a game
/// that runs beside it keeps its own when it ends.
class Services {
public:
    template <class Service>
    static Service& get() {
        return Host::instance().services().served<Service>();
    }

    template <class Service>
    static void install(std::type_identity_t<Ref<Service>> service) {
        Host::instance().services().put<Service>(std::move(service));
    }

    /// Lets every service of the game go: each is made anew, local, when it is next asked for.
    void uninstallAll();

private:
    struct Installed {
        /// The interface, by an address of its own.
        const void* kind = nullptr;
        Ref<Object> service;
        /// The same service as the interface that it is installed as.
        void* served = nullptr;
    };

    template <class Service>
    static inline const char KIND = 0;

    template <class Service>
    Service& served() {
        if (Installed* installed = find(&KIND<Service>)) {
            return *static_cast<Service*>(installed->served);
        }
        return put<Service>(Service::createLocal());
    }

    template <class Service>
    Service& put(Ref<Service> service) {
        Service& served = *service;
        Installed* installed = find(&KIND<Service>);
        if (!installed) {
            installed = &_installed.emplace_back(Installed{&KIND<Service>});
        }
        installed->served = &served;
        installed->service = std::move(service);
        return served;
    }

    Installed* find(const void* kind);

    /// In the order in which each interface was first installed.
    std::vector<Installed> _installed;
};

} // namespace skyrowan
