#pragma once

#include <utility>

namespace skyrowan {

/// Puts something in a slot for as long as it lasts, and what was there before back at its end: how a game's context,
/// host, time or configuration is put in use while it runs beside another in one process.
template <class Held>
class InUse {
public:
    InUse(Held& slot, Held held) : _slot(slot), _before(std::exchange(slot, std::move(held))) {}
    ~InUse() { _slot = std::move(_before); }
    InUse(const InUse&) = delete;
    InUse& operator=(const InUse&) = delete;

    /// What goes back into the slot at the end.
    const Held& before() const { return _before; }

private:
    Held& _slot;
    Held _before;
};

} // namespace skyrowan
