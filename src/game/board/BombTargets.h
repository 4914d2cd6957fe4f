#pragma once

#include "game/board/Blasts.h"
#include "game/board/Pairings.h"
#include "game/records/levelfiles/Grid.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace skyrowan {

struct Chip;

/// What a colour bomb hits, read on the chips' records, in the order of its beams.
class BombTargets {
public:
    using Targets = std::vector<Blasts::Target>;

    BombTargets() = delete;

    /// What a colour bomb's blast in a pairing sweeps, with the bomb's and the partner's records.
    static Targets of(Pairings::Sweep sweep, const Grid<Chip*>& balls, const Grid<Chip*>& blockers, const Chip& bomb,
                      const Chip& partner);
    /// The records that the targets name, in their order: the blocker or the ball on each target's cell.
    static std::vector<Chip*> recordsOf(const Targets& targets, const Grid<Chip*>& balls, const Grid<Chip*>& blockers);
    /// Whether a target still stands on the board as its strike reaches it: it has not been replaced, destroyed or
    /// taken off its cells since it was aimed at, and it stands there as a chip of its own, not as a cell that a chip
    /// of several cells covers beside its main one (`Chip::offBoard`).
    static bool stands(const Chip& target);
    /// The balls of that colour that rest and are not yet spent, column by column from the bottom.
    static Targets ofColor(const Grid<Chip*>& balls, int color);
    /// On each cell the blocker, other than a hole's, or else any ball but the bomb; column by column from the top.
    static Targets everythingBut(const Grid<Chip*>& balls, const Grid<Chip*>& blockers, const Chip* bomb);
    /// The other balls of the partner's colour that can become chips of its kind; row by row from the top.
    static Targets convertibleBy(const Grid<Chip*>& balls, const Chip* partner);
    /// What the target that a bomb paired with a full striped or diagonal chip converts as the nth (from 1) becomes:
    /// a chip of a diagonal partner's kind, or for a striped partner a horizontal one first, then a vertical one, and
    /// so on in turn.
    static std::string_view convertedType(std::string_view partner, std::size_t nth);
    /// The colour with the most balls to clear: the spared colour only when there is no other; of equals, the
    /// lowest; none when no colour has a ball.
    static std::optional<int> commonestColor(const Grid<Chip*>& balls, int spared);
};

} // namespace skyrowan
