#include "game/rules/boosters/BoosterCandyBombMobile.h"

#include "game/animation/IGameObjectAnimation.h"
#include "game/field/blockers/BlockerMobile.h"
#include "game/field/blockers/GlassMobile.h"
#include "game/field/effects/AnimationPicker.h"
#include "game/field/match/AnimationMobile.h"
#include "game/field/match/FieldMatchChecker.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/rules/goals/GameActionsController.h"
#include "game/session/GVars.h"

namespace skyrowan {
namespace {

/// Column by column from the left, each from the bottom.
std::vector<GridPoint> squareAround(GridPoint centre) {
    std::vector<GridPoint> square;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (GVars::field()->cells.contains(centre + GridPoint{dx, dy})) {
                square.push_back(centre + GridPoint{dx, dy});
            }
        }
    }
    return square;
}

} // namespace

bool BoosterCandyBombMobile::takesAim(const GameChip& chip) const {
    return is<BallMobile>(&chip) || chip.type() != ChipTypes::FORM;
}

void BoosterCandyBombMobile::touchHandler() {
    GVars::setState(GameStates::BUSY);
    TargetedBoosterMobile::touchHandler();
}

void BoosterCandyBombMobile::apply() {
    const Ref<GameChip> target = _clickedObject;
    if (!target || !GVars::field()) {
        return;
    }
    blow(*target);
    FieldMatchChecker::checkThreeInLineMobile(false);
    deactivate();
    updateCount();
}

void BoosterCandyBombMobile::blow(GameChip& target) {
    const GridPoint centre = getClickedCellPosition().value_or(target.position());
    std::vector<Ref<GameChip>> queue;
    for (const GridPoint point : squareAround(centre)) {
        GameChip* blocker = field().blockers[point];
        BallMobile* ball = field().balls[point];
        GameChip* chip = blocker ? blocker : ball ? static_cast<GameChip*>(ball) : field().glasses[point];
        if (!chip) {
            continue;
        }
        detachFrom(*chip);
        if (chip == ball) {
            ball->setPlayBlowAnimation(false);
            if (point != centre && !ball->inLine()) {
                ball->setNoScoresForBall(true);
            }
            if (ball->type() == ChipTypes::BOMB) {
                ball->activate();
                continue;
            }
        }
        chip->setBlower(ChipTypes::BOOSTER_BLOWER);
        queue.push_back(chip);
    }
    for (auto chip = queue.rbegin(); chip != queue.rend(); ++chip) {
        (*chip)->blow();
    }
    onBlow();
}

void BoosterCandyBombMobile::onBlow() {
    GameActionsController::boosterApply(this);
    send(BoosterEvent::BOOSTER_APPLIED);
}

void BoosterCandyBombMobile::deactivate(const TouchEvent* event) {
    if (!isTouchPhaseValid(event)) {
        return;
    }
    GVars::setState(GameStates::IDLE);
    BoosterBombSelectableMobile::deactivate();
}

void BoosterCandyBombMobile::updateTargetCellsPositions(GridPoint touchedCell) {
    if (!GVars::field()) {
        return;
    }
    const bool isGlassAlone =
        field().glasses[touchedCell] && !field().balls[touchedCell] && !field().blockers[touchedCell];
    if (isGlassAlone) {
        return;
    }
    TargetedBoosterMobile::updateTargetCellsPositions(touchedCell);
    for (const GridPoint point : squareAround(touchedCell)) {
        const BlockerMobile* blocker = field().blockers[point];
        const bool isSolidBlocker =
            blocker && blocker->type() != ChipTypes::WHOLE && blocker->type() != ChipTypes::FORM;
        if (field().balls[point] || isSolidBlocker) {
            _targetCellsPositions.push_back(point);
        }
    }
}

Ref<DisplayObject> BoosterCandyBombMobile::flyingIcon() const {
    const Ref<IGameObjectAnimation> bomb =
        AnimationMobile::getGameObjectAnimation(AnimationPicker::BOOSTER_CANDY_BOMB_ANIMATION, false);
    if (bomb) {
        bomb->initialize();
        bomb->alignPivot();
        if (bomb->numChildren() > 0) {
            return bomb;
        }
    }
    return BoosterBombSelectableMobile::flyingIcon();
}

} // namespace skyrowan
