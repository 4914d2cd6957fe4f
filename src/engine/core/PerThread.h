#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace skyrowan {

namespace detail {

/// Every object that one thread keeps for itself through `perThread`.
struct PerThreadObjects {
    std::vector<std::shared_ptr<void>> slots;
};

/// The one thread-local variable with a destructor behind `perThread`.
inline thread_local PerThreadObjects perThreadObjects;

std::size_t newPerThreadSlot();

} // namespace detail

/// This thread's own `T`, made at its first use and ended with the thread.
///
/// The C library enters each thread-local variable with a destructor, at its first use on a thread, under the dynamic
/// loader's lock, which a library being loaded on another thread holds for milliseconds at a time: the game's thread
/// waited 9-23 ms at a launch for the first cast of a new kind while the audio device's libraries were loaded beside
/// the start. Objects kept here are entered once a thread, and the callers keep their own pointer to them in a
/// thread-local variable without a destructor, which needs no entry.
template <class T>
T& perThread() {
    static const std::size_t slot = detail::newPerThreadSlot();
    std::vector<std::shared_ptr<void>>& slots = detail::perThreadObjects.slots;
    if (slot >= slots.size()) {
        slots.resize(slot + 1);
    }
    if (!slots[slot]) {
        slots[slot] = std::make_shared<T>();
    }
    return *static_cast<T*>(slots[slot].get());
}

/// Enters this thread's objects now, so that later first uses on it wait for nobody.
void enterPerThreadObjects();

} // namespace skyrowan
