#pragma once

#include "engine/core/Ref.h"

#include <optional>
#include <vector>

namespace skyrowan {

class BallMobile;
class GameChip;
struct FieldGrids;

/// Finds what a colour bomb will hit.
class BombTargets {
public:
    using Chips = std::vector<Ref<GameChip>>;

    BombTargets() = delete;

    /// The balls of that colour that rest and are not yet spent.
    static Chips ofColor(const FieldGrids& field, int color);
    /// On each cell the blocker, or else the ball.
    static Chips everythingBut(const FieldGrids& field, const BallMobile* bomb);
    /// The other balls of the partner's colour that can become chips of its kind.
    static Chips convertibleBy(const FieldGrids& field, const BallMobile* partner);
    /// The spared colour only when there is no other; of equals, the lowest.
    static std::optional<int> commonestColor(const FieldGrids& field, int spared);
};

} // namespace skyrowan
