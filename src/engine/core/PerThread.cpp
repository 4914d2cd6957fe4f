#include "engine/core/PerThread.h"

#include <atomic>

namespace skyrowan {

std::size_t detail::newPerThreadSlot() {
    static std::atomic<std::size_t> next = 0;
    return next++;
}

void enterPerThreadObjects() {
    // The first use of the variable on a thread is what enters it.
    detail::perThreadObjects.slots.reserve(1);
}

} // namespace skyrowan
