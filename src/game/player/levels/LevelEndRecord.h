#pragma once

#include <optional>

namespace skyrowan {

/// What the end of the level in play writes on the player's side before the end is sent: a win that a purchase owed is
/// settled, and the result goes into the player's stats (the losses at the level and in a row at the map's frontier).
class LevelEndRecord {
public:
    /// `owedWinUnit` is the item that the owed win's purchase put in the save, which the settled win spends. Gives the
    /// losses in a row when the level stood at the frontier of its map, and none when it did not.
    static std::optional<int> write(bool isLost, int owedWinUnit);
};

} // namespace skyrowan
