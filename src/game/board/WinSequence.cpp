/*
 * Makes the decisions of a won level's end from its arguments alone, keeping no state between
 * calls. A fixed priority picks the next step, two checks tell which chips still have to fire and
 * when the volleys must stop, and the last two methods choose the balls to turn and the striped
 * chips to put there.
 */
#include "game/board/WinSequence.h"

#include "engine/time/Chance.h"
#include "foundation/utils/ArrayUtils.h"
#include "game/board/BonusLanding.h"
#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"

namespace skyrowan {

WinSequence::Step WinSequence::next(bool hasSpecialsToFire, bool hasMovesToTurn, bool canFinish) {
    if (hasSpecialsToFire) {
        return VOLLEY;
    }
    if (hasMovesToTurn) {
        return TURN_MOVES;
    }
    return canFinish ? FINISH : SETTLE;
}

bool WinSequence::isLeftToFire(const Chip& ball) {
    return ChipKinds::isBallSpecialByType(ball.type) || ball.special;
}

bool WinSequence::hasVolleyedEnough(int volleys, double secondsSinceFirst) {
    // Before the first volley the elapsed time is ignored, so the time limit cannot end the
    // volleys before one was fired.
    return volleys >= MOST_VOLLEYS || (volleys > 0 && secondsSinceFirst >= MOST_SECONDS_OF_VOLLEYS);
}

std::vector<std::size_t> WinSequence::candyOrder(const std::vector<const Chip*>& balls, const Grid<Chip*>& glasses,
                                                 int movesLeft) {
    const auto shuffledPlain = [&](bool onGlass) {
        std::vector<std::size_t> plain;
        for (std::size_t index = 0; index < balls.size(); ++index) {
            const Chip& ball = *balls[index];
            if (ball.type == ChipKinds::SIMPLE && (glasses[ball.position] != nullptr) == onGlass) {
                plain.push_back(index);
            }
        }
        return ArrayUtils::shuffle(plain);
    };
    std::vector<std::size_t> order = shuffledPlain(true);
    // With 5 moves and 3 plain balls on glass, the others are appended after those 3. The result
    // is not cut to the moves left and may be longer or shorter.
    if (std::ssize(order) < movesLeft) {
        const std::vector<std::size_t> others = shuffledPlain(false);
        order.insert(order.end(), others.begin(), others.end());
    }
    return order;
}

WinSequence::Candy WinSequence::drawCandy(int colours) {
    // Colour ids start at 1: with 4 colours, a draw of 0.5 gives 1 + 2 = 3.
    const int colorId = 1 + toInt32(Chance::random() * colours);
    return {colorId, BonusLanding::drawStriped()};
}

} // namespace skyrowan
