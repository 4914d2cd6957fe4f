#pragma once

#include <optional>
#include <string_view>

namespace skyrowan {

struct Chip;

/// What the board's blockers and glass are and what a hit does to one, read and changed on their records: which blown
/// ball hits a blocker, and what a hit takes from a blocker of charges or layers. The blockers' views play the sounds
/// and pictures of what they are told and send its events.
class Blockers {
public:
    /// Which blown ball hits a blocker, as its removal ends.
    enum class HitRule {
        /// None: the kind is hit only by blasts over its own cell, or counts its hits by a rule of its own.
        NONE,
        /// A ball blown on the blocker's own cell, as a helper's chip is on a net.
        OWN_CELL,
        /// A ball of a colour blown on the cell that the glass lies under, unless it is a licorice.
        COLOURED_ON_ITS_CELL,
        /// A ball beside it that was matched in a line or struck by a colour bomb.
        MATCHED_OR_BOMBED_BESIDE,
        /// A ball beside it that was matched in a line.
        MATCHED_BESIDE,
        /// A ball of the blocker's own colour beside it that was matched in a line.
        MATCHED_BESIDE_IN_ITS_COLOUR,
    };

    /// What one hit took from a blocker of charges.
    struct Charge {
        /// The charges that it had before the hit, which its blow animation shows.
        int before = 0;
        /// Those left: none is the hit that destroys it.
        int left = 0;

        bool last() const { return left <= 0; }
        bool operator==(const Charge&) const = default;
    };

    /// A one-hit net goes that long after its hit, on the field's clock.
    static constexpr double NET_BLOW_SECONDS = 0.2;
    /// The hits that a locked pet takes.
    static constexpr int PET_HITS = 3;

    Blockers() = delete;

    static HitRule hitRule(std::string_view type);
    /// The blown ball hits the blocker by its kind's rule.
    static bool isHitBy(const Chip& blocker, const Chip& ball);
    /// Takes one of the blocker's charges. A movable net loses at most one between two rests of the field: a second
    /// hit before that takes nothing, and answers none.
    static std::optional<Charge> takeCharge(Chip& blocker);
    /// The field has come to rest, or a wrapped chip is about to fire its last blast: a movable net may lose a charge
    /// again.
    static void allowCharge(Chip& blocker) noexcept;
};

} // namespace skyrowan
