/*
 * Turns one plain chip into a special one as a level starts. Both boosters draw their chip through
 * candidates() and swap it through replace(), then report the use and switch themselves off, even
 * when no chip fits. They differ in the trigger: the colour bomb acts in activateRespond(), while
 * the wrapped chip is launched straight from activate(), after its count is updated.
 */
#include "game/rules/boosters/StartChipBooster.h"

#include "engine/time/Clock.h"
#include "foundation/utils/ArrayUtils.h"
#include "game/field/chips/BallBombMobile.h"
#include "game/field/chips/BallWrappedMobile.h"
#include "game/field/match/CreateManager.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/CellMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/session/Context.h"
#include "game/session/TutorialGate.h"

#include <algorithm>

namespace skyrowan {

std::vector<Ref<BallMobile>> StartChipBooster::candidates() const {
    std::vector<Ref<BallMobile>> found;
    FieldMobile* field = context().level().field;
    if (!field) {
        return found;
    }
    for (const GridPoint point : field->balls.points()) {
        BallMobile* ball = field->balls[point];
        const CellMobile* cell = field->cells[point];
        if (ball && ball->type() == ChipTypes::SIMPLE && cell && !cell->isBlocked()) {
            found.push_back(ball);
        }
    }
    // A tutorial step of the level may name the cells where the booster puts its chip.
    found = context().get<TutorialGate>().ballsAllowedForBooster(id(), found);
    // The shuffle comes after the tutorial's narrowing, so whatever order that returns, front() is
    // a random pick.
    ArrayUtils::shuffleVector(found);
    return found;
}

void StartChipBooster::replace(BallMobile& chosen, BallMobile* special, std::string_view tag) const {
    if (chosen.isTaskAvailable()) {
        // The reference keeps the replaced chip alive until the delayed call. The field is looked
        // up again there, since the level may have ended by then.
        const Ref<BallMobile> counted = &chosen;
        const double delay = boosterConfig().data["delay"].valueOr(0).toNumber();
        Clock::main().delayCall(callback([counted] {
                                    if (context().level().field) {
                                        context().level().field->taskBallBlow(counted);
                                    }
                                }),
                                delay);
    }
    CreateManager::replaceBall(special, &chosen, tag, true);
}

void BoosterBombMobile::activate(const TouchEvent* event) {
    // A further tap is ignored while an earlier activation still waits for its answer.
    if (!isTouchPhaseValid(event) || _isWaitingForResponce) {
        return;
    }
    BoosterMobile::activate();
    if (context().level().field) {
        context().level().field->deselectBalls();
    }
}

/// "boosterApplied" therefore comes before "boosterActivated".
void BoosterBombMobile::activateRespond() {
    if (const auto found = candidates(); !found.empty()) {
        replace(*found.front(), make<BallBombMobile>(found.front()->colorId()), ChipTypes::BOMB);
    }
    send(BoosterEvent::BOOSTER_APPLIED);
    deactivate();
}

void BoosterSpecialMobile::activate(const TouchEvent* event) {
    if (!isTouchPhaseValid(event) || _isWaitingForResponce) {
        return;
    }
    BoosterMobile::activate();
    updateCount();
    launchBooster();
}

void BoosterSpecialMobile::launchBooster() {
    if (const auto found = candidates(); !found.empty()) {
        const int firstColor = found.front()->colorId();
        // The search starts at the second chip: colours 2, 2, 4 choose the third, and 2, 2, 2 fall
        // back to the first. With a single chip the range is empty, so that chip is taken.
        const auto other = std::find_if(found.begin() + 1, found.end(),
                                        [&](const auto& ball) { return ball->colorId() != firstColor; });
        BallMobile& chosen = other == found.end() ? *found.front() : **other;
        replace(chosen, make<BallWrappedMobile>(chosen.colorId()), ChipTypes::WRAPPED);
    }
    send(BoosterEvent::BOOSTER_APPLIED);
    deactivate();
}

} // namespace skyrowan
