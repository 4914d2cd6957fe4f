#pragma once

#include "game/board/MadeChip.h"
#include "game/records/levelfiles/Grid.h"

#include <string_view>
#include <vector>

namespace skyrowan {

struct Chip;

/// Where a bonus chip (a spark of the moves left, or a candy of the win) lands and what it does to the ball on that
/// cell, read and left on the records.
class BonusLanding {
public:
    enum Does {
        /// No ball stands there for good: none, one just spawned or one on its way. The chip is still under way.
        PASSES,
        /// The ball is of the chip's own kind and is blown as it is; the chip is still under way.
        BLOWS_AS_IT_IS,
        /// A plain chip hits the ball, disarmed first.
        HITS_BALL,
        /// A plain chip hits the blocker on the ball's cell, and whatever is left of a blocker there goes.
        HITS_BLOCKER,
        /// The special chip that the ball becomes (`becomes`) takes its place and is blown.
        FIRES_AS,
        /// A colour bomb's spark blows the ball.
        BLOWS,
        /// A kind that a ball cannot be turned into: the ball is only marked, and the chip is still under way.
        TURNS_NOT,
    };

    /// The chip that a ball turns into.
    using Made = MadeChip;

    struct Landing {
        Does does = PASSES;
        /// For `FIRES_AS`: the chip that takes the ball's place, a wrapped one or a striped one whose direction is
        /// drawn as it comes (`drawStriped`), whatever the chip's own, in the ball's colour or a colour drawn for a
        /// ball that has none of the six.
        Made becomes;
        /// The ball is of the chip's colour, which scores a bonus chip.
        bool scoresColour = false;
        /// The blocker hit is a wrapper, which scores a bonus chip.
        bool scoresWrapper = false;

        /// Whether the chip has landed, and is under way no more.
        bool landed() const { return does != PASSES && does != BLOWS_AS_IT_IS && does != TURNS_NOT; }
    };

    BonusLanding() = delete;

    /// The landing of a chip of the type and colour on the ball, with the blocker on its cell. A ball that it turns
    /// scores nothing of its own, and takes the blow as the bonus chip's (`ChipKinds::BONUS_CHIP`); what it becomes
    /// is drawn here, the direction before the colour.
    static Landing of(Chip* ball, const Chip* blocker, std::string_view type, int colorId);
    /// The kind of a striped chip that a landing fires, across or upright, drawn.
    static std::string_view drawStriped();

    /// A bonus chip takes at most so many of the chips that it may blow.
    static constexpr std::size_t BONUS_BALL_COUNT = 10;
    /// Any colour, for `blowableBalls`.
    static constexpr int ANY_COLOR = -1;
    using Records = std::vector<const Chip*>;

    /// The cell that a chip sent to the target lands on: the target if it has glass and no chip is bound for it;
    /// else, where the chips that it may blow begin with one on glass (`blowableObjects`, which only then is drawn),
    /// the first of them that no chip is bound for, on glass or not; else the target.
    static GridPoint aim(GridPoint target, const Grid<Chip*>& balls, const Grid<Chip*>& blockers,
                         const Grid<Chip*>& glasses, const std::vector<GridPoint>& bound);
    /// The balls of the colour that a chip may blow, each group shuffled in turn: the plain ones on glass, and unless
    /// they are `BONUS_BALL_COUNT` the plain ones and, with `useStriped`, the striped ones, wherever they stand.
    static Records blowableBalls(const Grid<Chip*>& balls, const Grid<Chip*>& glasses, int color = ANY_COLOR,
                                 bool useStriped = false);
    /// The chips that a chip may blow, each group shuffled in turn: the balls on glass, and unless they are
    /// `BONUS_BALL_COUNT` the blockers other than holes, and unless those together are, every ball. A blocker on
    /// several cells is listed once for each.
    static Records blowableObjects(const Grid<Chip*>& balls, const Grid<Chip*>& blockers, const Grid<Chip*>& glasses);
};

} // namespace skyrowan
