#pragma once

#include <string_view>

namespace skyrowan {

struct Chip;

/// What a bonus chip (a spark of the moves left, or a candy of the win) does to the ball on the cell that it lands
/// on, read and left on the records.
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
        /// A special chip of the kind `firesAs` takes the ball's place and is blown.
        FIRES_AS,
        /// A striped chip takes the ball's place and is blown, its direction drawn as it comes (`drawStriped`).
        FIRES_STRIPED,
        /// A colour bomb's spark blows the ball.
        BLOWS,
        /// A kind that a ball cannot be turned into: the ball is only marked, and the chip is still under way.
        TURNS_NOT,
    };

    struct Landing {
        Does does = PASSES;
        /// For `FIRES_AS`: the kind that takes the ball's place.
        std::string_view firesAs;
        /// The ball is of the chip's colour, which scores a bonus chip.
        bool scoresColour = false;
        /// The blocker hit is a wrapper, which scores a bonus chip.
        bool scoresWrapper = false;

        /// Whether the chip has landed, and is under way no more.
        bool landed() const { return does != PASSES && does != BLOWS_AS_IT_IS && does != TURNS_NOT; }
    };

    BonusLanding() = delete;

    /// The landing of a chip of the type and colour on the ball, with the blocker on its cell. A ball that it turns
    /// scores nothing of its own, and takes the blow as the bonus chip's (`ChipKinds::BONUS_CHIP`).
    static Landing of(Chip* ball, const Chip* blocker, std::string_view type, int colorId);
    /// The kind of a striped chip that a landing fires, across or upright, drawn.
    static std::string_view drawStriped();
};

} // namespace skyrowan
