#pragma once

namespace skyrowan {

/// The map's side of the time-bonus chest, whose state `TimeBonusManager` keeps.
class TimeBonusChest {
public:
    TimeBonusChest() = delete;

    /// Queues the chest's dialog when the chest is available.
    static void showDialog();
};

} // namespace skyrowan
