/*
 * Finds services by the address of their kind and releases them together.
 */
#include "engine/services/Services.h"

#include <algorithm>

namespace skyrowan {

void Services::uninstallAll() {
    // The list is emptied first, so a destructor that installs a service cannot disturb this loop.
    for (Installed& installed : std::exchange(_installed, {})) {
        installed.service = nullptr;
    }
}

Services::Installed* Services::find(const void* kind) {
    const auto found = std::ranges::find(_installed, kind, &Installed::kind);
    return found != _installed.end() ? &*found : nullptr;
}

} // namespace skyrowan
