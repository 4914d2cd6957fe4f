/*
 * Collects the chips a colour bomb will hit by scanning the ball and blocker grids, and changes
 * nothing on the field. The order of each list follows the order of its scan, so callers receive
 * the targets in a fixed sequence.
 */
#include "game/field/chips/bomb/BombTargets.h"

#include "game/field/blockers/BlockerMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/field/model/FieldGrids.h"
#include "game/records/levelfiles/GameConfig.h"

namespace skyrowan {

BombTargets::Chips BombTargets::ofColor(const FieldGrids& field, int color) {
    Chips targets;
    for (const GridPoint point : field.balls.points()) {
        BallMobile* ball = field.balls[point];
        if (ball && ball->colorId() == color && !ball->isMoved() && !ball->blowed() && !ball->removed()) {
            targets.emplace_back(ball);
        }
    }
    return targets;
}

BombTargets::Chips BombTargets::everythingBut(const FieldGrids& field, const BallMobile* bomb) {
    Chips targets;
    // Goes column by column, from the greatest y to the least; convertibleBy goes row by row
    // instead.
    for (int x = 0; x < field.balls.size(); ++x) {
        for (int y = field.balls.size() - 1; y >= 0; --y) {
            BlockerMobile* blocker = field.blockers[{x, y}];
            BallMobile* ball = field.balls[{x, y}];
            // A blocker of type WHOLE does not count, so the ball on its cell is taken in its
            // place.
            if (blocker && blocker->type() != ChipTypes::WHOLE) {
                targets.emplace_back(blocker);
            } else if (ball && ball != bomb) {
                targets.emplace_back(ball);
            }
        }
    }
    return targets;
}

BombTargets::Chips BombTargets::convertibleBy(const FieldGrids& field, const BallMobile* partner) {
    Chips targets;
    for (int y = field.balls.size() - 1; y >= 0; --y) {
        for (int x = 0; x < field.balls.size(); ++x) {
            BallMobile* ball = field.balls[{x, y}];
            // Unlike ofColor, this does not ask whether the ball is moving or already blown.
            if (ball && ball != partner && ball->colorId() == partner->colorId() &&
                ChipTypes::isBallColoringByType(ball->type())) {
                targets.emplace_back(ball);
            }
        }
    }
    return targets;
}

std::optional<int> BombTargets::commonestColor(const FieldGrids& field, int spared) {
    std::optional<int> commonest;
    std::size_t most = 0;
    for (int color = 1; color <= GameConfig::BALLS_COUNT; ++color) {
        const std::size_t count = ofColor(field, color).size();
        // The spared colour leaves most at 0, so any other colour with a single ball replaces it.
        // With 3, 5 and 5 balls of colours 1 to 3 and colour 2 spared, the result is 3; an empty
        // field gives no colour.
        if (color == spared && count > 0 && !commonest) {
            commonest = color;
        } else if (color != spared && count > most) {
            commonest = color;
            most = count;
        }
    }
    return commonest;
}

} // namespace skyrowan
