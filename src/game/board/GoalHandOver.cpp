/*
 * Settles which goals a leaving chip counts for, announces each on the session's bus and asks for
 * its flight through a callback. handBall doesn't read the mark that takes sets, so a ball is kept
 * from counting twice only if the caller asks takes first.
 */
#include "game/board/GoalHandOver.h"

#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"

#include <utility>

namespace skyrowan {

bool GoalHandOver::takes(Chip& ball) {
    return !std::exchange(ball.handedOver, true);
}

bool GoalHandOver::handBall(const Chip& ball, bool collectColour, GoalCounts& goals, const Flights& flights) {
    if (!ball.canBeInTask) {
        return false;
    }
    // A ball that isn't SIMPLE but is of a colouring kind can pass both checks, and then makes two
    // flights, the obstacle goal's first.
    if (ball.type != ChipKinds::SIMPLE && goals.checkComplete(ball, false)) {
        const std::string key = goals.conditionTypeOfBlocker(ball.type);
        context().bus().dispatch(GameEvents::BLOCKER_BLOWED_TASK, Value::map({{"type", ball.type}}));
        const bool atOnce = ball.type == ChipKinds::LICORICE || ball.type == ChipKinds::MARKED_CANDY;
        flights({.key = key, .afterItsEnd = !atOnce});
    }
    if (collectColour && ChipKinds::isBallColoringByType(ball.type) && goals.checkComplete(ball, true)) {
        context().bus().dispatch(GameEvents::BALL_BLOWED_TASK, ball);
        flights({.key = ChipKinds::getSimpleBallConditionType(ball.colorId), .asColour = true});
    }
    return true;
}

std::optional<std::string> GoalHandOver::obstacleGoal(const Chip& obstacle, GoalCounts& goals) {
    return goals.checkComplete(obstacle, false) ? std::optional(obstacle.typeId) : std::nullopt;
}

} // namespace skyrowan
