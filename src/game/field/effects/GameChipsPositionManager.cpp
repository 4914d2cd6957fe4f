/*
 * Sorts the configured chip types by priority once, then on each call walks the board type by type
 * in that order and calls setLayer() on the matching chips, so the type of the highest priority
 * gets its calls last. construct() has to run first, as sortPositions() does nothing without
 * loaded entries.
 */
#include "game/field/effects/GameChipsPositionManager.h"

#include "foundation/config/Config.h"
#include "game/field/blockers/BlockerMobile.h"
#include "game/field/effects/ChipEffectConfigs.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/session/Context.h"

#include <algorithm>

namespace skyrowan {

void GameChipsPositionManager::construct() {
    const Value config = Config::getAnimationConfig(CONFIG_NAME);
    for (const auto& [chipType, entry] : config.members()) {
        _positions.emplace_back(make<GameChipPositionData>(entry))->chipType = chipType;
    }
    // Stable, so types of equal priority keep the order in which they were read.
    std::stable_sort(_positions.begin(), _positions.end(),
                     [](const auto& a, const auto& b) { return a->positionPriority < b->positionPriority; });
}

void GameChipsPositionManager::sortPositions() {
    const FieldMobile* field = context().level().field;
    if (!field) {
        return;
    }
    for (const auto& position : _positions) {
        std::vector<GridPoint> cells = field->balls.points();
        if (position->isLeftBottom) {
            std::ranges::reverse(cells);
        }
        for (const GridPoint cell : cells) {
            GameChip* ball = field->balls[cell];
            // A ball of a configured type hides the blocker of its cell from this pass; the
            // blocker counts when the cell has no ball or one of an unlisted type.
            GameChip* chip = ball && isConfigured(ball->type()) ? ball : field->blockers[cell].get();
            if (chip && chip->parent() && chip->type() == position->chipType) {
                chip->setLayer();
            }
        }
    }
}

bool GameChipsPositionManager::isConfigured(const std::string& chipType) const {
    return std::ranges::any_of(_positions, [&](const auto& position) { return position->chipType == chipType; });
}

} // namespace skyrowan
