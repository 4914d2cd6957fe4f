#pragma once

#include "game/board/Blockers.h"

#include <string_view>

namespace skyrowan {

struct Chip;

/// A hit on a blocker of the wrapper family (wrappers, cakes, gold bars and the movable net), decided and done on its
/// record: each hit takes one charge, the last scores and destroys it, and a charge that leaves it standing counts for
/// its kind's goal where the kind counts every charge. Whoever shows the blocker carries out what the board tells it
/// (`Hands`): the hit's sound and picture, the lost charge's events and frame, and the blocker's going. The board
/// counts the level's wrappers, cakes and gold bars that stand (`Standing`).
class Wrappers {
public:
    /// How many of the level's wrappers, cakes and gold bars stand. A movable net never joins the count, but leaves it
    /// as it is destroyed, as every blocker of the family does.
    class Standing final : public Blockers::Standing {};
    /// What the board asks of whoever shows the blocker, in the order that the hit does it.
    class Hands {
    public:
        virtual ~Hands() = default;
        /// The hit took a charge: its sound and its blow's picture, of the charges before it.
        virtual void showHit(const Blockers::Charge& charge) = 0;
        /// A charge left it standing: `BLOCKER_BLOWED`, and where it counts for the goal `BLOCKER_BLOWED_TASK` and
        /// `FLYING_BLOCKER_BLOWED`; then the frame of the charges left.
        virtual void tellLostCharge(bool counted) = 0;
        /// The last charge is gone: the blocker's own blow, to the goals and off the board.
        virtual void go() = 0;
    };

    Wrappers() = delete;

    /// The level's count of the family that stands, which goes with the level.
    static Standing& ofLevel();
    /// How many stand; the boss reads it.
    static int standing();
    /// The kinds that join the count as they are placed: all of the family but the movable net.
    static bool joinsCount(std::string_view type);

    /// Each lost charge counts for the kind's goal, not only the last: wrappers and cakes.
    static bool countsEveryCharge(std::string_view type);
    /// A hit reaches the blocker. One that has blown takes nothing, nor a movable net that has lost a charge since the
    /// field's last rest (`Blockers::takeCharge`). Otherwise it loses a charge, is shown hit, and either goes with the
    /// score of a wrapper's last or tells the charge lost; its blower is then cleared.
    static void hit(Chip& blocker, Hands& hands);
};

} // namespace skyrowan
