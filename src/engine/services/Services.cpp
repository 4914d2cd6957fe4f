#include "engine/services/Services.h"

namespace skyrowan {

void Services::uninstallAll() {
    for (void (*uninstall)() : std::exchange(uninstallers(), {})) {
        uninstall();
    }
}

std::vector<void (*)()>& Services::uninstallers() {
    static std::vector<void (*)()> all;
    return all;
}

} // namespace skyrowan
