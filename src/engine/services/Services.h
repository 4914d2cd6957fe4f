#pragma once

#include "engine/core/Object.h"

namespace skyrowan {

/// The way to the phone's services. Each is an interface derived from `Object` with a `static Ref<…> createLocal()`,
/// whose local implementation serves until a platform or a test installs another.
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
        _installed<Service> = std::move(service);
    }

private:
    template <class Service>
    static inline Ref<Service> _installed;
};

} // namespace skyrowan
