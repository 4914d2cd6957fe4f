/*
 * Carries a step's effects over to the level in play: a lent booster, limits on swaps, and the
 * gingerman and basket events. It also filters the balls that a booster may take. The functions
 * keep no state and act through the booster registry, BallsSwitchHelper and TutorialAdapter;
 * TutorialMobile calls them as a step starts, passes or is asked about.
 */
#include "game/tutorial/TutorialLevelActions.h"

#include "foundation/config/Config.h"
#include "game/field/model/BallMobile.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/rules/boosters/BoosterRegistry.h"
#include "game/session/Context.h"
#include "game/tutorial/BallsSwitchHelper.h"
#include "game/tutorial/TutorialAdapter.h"
#include "game/tutorial/TutorialStepData.h"

namespace skyrowan {

void TutorialLevelActions::lendBooster(const TutorialStepData& step) {
    if (!step.is(TutorialStepData::TYPE_FIELD) || step.boosterId < 0) {
        return;
    }
    const Ref<BoosterMobile> booster = BoosterRegistry::getBoosterByType(step.boosterId);
    // Only a count of 0 or less becomes 1; a player with 3 keeps 3.
    if (booster && booster->count() <= 0) {
        booster->setCount(1);
        BoosterMobile::boostersCheat().cheat = true;
        booster->updateCount();
    }
}

// The step must have a mask, because it is dereferenced here; runStep calls this only after
// hasMask.
void TutorialLevelActions::lockSwitches(const TutorialStepData& step) {
    BallsSwitchHelper::setAlowedSwitches(BallsSwitchHelper::getAlowedStepCells(step.arrow, step.arrow2));
    BallsSwitchHelper::setNoneSwitches(BallsSwitchHelper::getNotAlowedStepCells(*step.mask));
}

void TutorialLevelActions::applySpecialConditions(const TutorialStepData& step) {
    if (step.is(TutorialStepData::TYPE_CUSTOM)) {
        return;
    }
    TutorialAdapter& adapter = context().one<TutorialAdapter>();
    const Value gingerman = Config::getTutorialConfig("stepGingerman");
    if (step.id == (gingerman.isAbsent() ? 0 : gingerman.toInt())) {
        adapter.makeGingermanTakeStep();
    }
    const Value basket = Config::getTutorialConfig("stepBasket");
    // The list holds a step id and two numbers for the adapter. With 12, 3, 4, step 11 shakes the
    // basket and step 12 empties it, both with 3 and 4.
    if (basket.size() >= 3) {
        if (step.id == basket[0].toInt()) {
            adapter.emptyBasket(basket[1].toInt(), basket[2].toInt());
        } else if (step.id == basket[0].toInt() - 1) {
            adapter.shakeBasket(basket[1].toInt(), basket[2].toInt());
        }
    }
}

std::vector<Ref<BallMobile>> TutorialLevelActions::ballsAllowedForBooster(const TutorialStepData* step, int boosterId,
                                                                          const std::vector<Ref<BallMobile>>& balls) {
    if (!step || balls.empty()) {
        return balls;
    }
    std::vector<const BoosterAllowedCell*> cells;
    for (const Ref<BoosterAllowedCell>& cell : step->boostersCells) {
        // A cell with a boosterId of -1 counts for every booster.
        if (cell->boosterId == boosterId || cell->boosterId == -1) {
            cells.push_back(cell);
        }
    }
    if (cells.empty()) {
        return balls;
    }
    std::vector<Ref<BallMobile>> allowed;
    for (const Ref<BallMobile>& ball : balls) {
        for (const BoosterAllowedCell* cell : cells) {
            if (ball && ball->position() == GridPoint{cell->x, cell->y}) {
                allowed.push_back(ball);
            }
        }
    }
    // This may be empty: when cells are named for the booster but no given ball stands on them,
    // none is allowed.
    return allowed;
}

} // namespace skyrowan
