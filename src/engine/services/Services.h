#pragma once

#include "engine/core/Object.h"

#include <vector>

namespace skyrowan {

/// The way to the phone's services. Each is an interface derived from `Object` with a `static Ref<…> createLocal()`,
/// whose local implementation serves until a platform or a test installs another, or until the host ends its game:
/// what a game installed ends with it, so that the next game in the process meets only its own.
class Services {
public:
    template <class Service>
    static Service& get() {
        if (!_installed<Service>) {
            install<Service>(Service::createLocal());
        }
        return *_installed<Service>;
    }

    template <class Service>
    static void install(std::type_identity_t<Ref<Service>> service) {
        if (!_installed<Service>) {
            uninstallers().push_back([] { _installed<Service> = nullptr; });
        }
        _installed<Service> = std::move(service);
    }

    /// Lets every service go: each is made anew, local, when it is next asked for.
    static void uninstallAll();

private:
    static std::vector<void (*)()>& uninstallers();

    template <class Service>
    static inline Ref<Service> _installed;
};

} // namespace skyrowan
