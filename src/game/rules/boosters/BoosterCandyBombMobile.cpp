#include "game/rules/boosters/BoosterCandyBombMobile.h"

#include "game/animation/IGameObjectAnimation.h"
#include "game/board/BoosterStrikes.h"
#include "game/board/ChipGrid.h"
#include "game/board/TurnState.h"
#include "game/field/blockers/BlockerMobile.h"
#include "game/field/blockers/GlassMobile.h"
#include "game/field/effects/AnimationPicker.h"
#include "game/field/match/AnimationMobile.h"
#include "game/field/match/FieldMatchChecker.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/rules/goals/GameActionsController.h"
#include "game/session/Context.h"

namespace skyrowan {
namespace {

/// The records of the field's balls, blockers and glass, for the board to read.
struct Records {
    Records()
        : balls(chipsOf(context().level().field->balls)), blockers(chipsOf(context().level().field->blockers)),
          glasses(chipsOf(context().level().field->glasses)) {}

    BoosterStrikes::Board board() const { return {balls, blockers, glasses}; }

    Grid<Chip*> balls;
    Grid<Chip*> blockers;
    Grid<Chip*> glasses;
};

/// The view of the chip that takes a strike.
GameChip& struck(const BoosterStrikes::Strike& strike) {
    const FieldMobile& field = *context().level().field;
    switch (strike.on) {
    case BoosterStrikes::BALL:
        return *field.balls[strike.cell];
    case BoosterStrikes::BLOCKER:
        return *field.blockers[strike.cell];
    case BoosterStrikes::GLASS:
        break;
    }
    return *field.glasses[strike.cell];
}

} // namespace

bool BoosterCandyBombMobile::takesAim(const GameChip& chip) const {
    return is<BallMobile>(&chip) || chip.type() != ChipTypes::FORM;
}

void BoosterCandyBombMobile::touchHandler() {
    TurnState::ofLevel().setState(GameStates::BUSY);
    TargetedBoosterMobile::touchHandler();
}

void BoosterCandyBombMobile::apply() {
    const Ref<GameChip> target = _clickedObject;
    if (!target || !context().level().field) {
        return;
    }
    blow(*target);
    FieldMatchChecker::checkThreeInLineMobile(false);
    deactivate();
    updateCount();
}

void BoosterCandyBombMobile::blow(GameChip& target) {
    const GridPoint centre = getClickedCellPosition().value_or(target.position());
    const BoosterStrikes::BombBlast blast = BoosterStrikes::candyBomb(Records().board(), centre);
    for (const BoosterStrikes::Strike& strike : blast.struck) {
        GameChip& chip = struck(strike);
        detachFrom(chip);
        if (strike.on == BoosterStrikes::BALL) {
            chip.setPlayBlowAnimation(false);
        }
    }
    std::vector<Ref<GameChip>> blown;
    for (const BoosterStrikes::Strike& strike : blast.blown) {
        blown.push_back(&struck(strike));
    }
    // The views hear of the blower in the square's order, and blow in the blast's.
    for (auto chip = blown.rbegin(); chip != blown.rend(); ++chip) {
        (*chip)->setBlower(ChipTypes::BOOSTER_BLOWER);
    }
    for (const Ref<GameChip>& chip : blown) {
        chip->blow();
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
    TurnState::ofLevel().setState(GameStates::IDLE);
    BoosterBombSelectableMobile::deactivate();
}

void BoosterCandyBombMobile::updateTargetCellsPositions(GridPoint touchedCell) {
    if (!context().level().field) {
        return;
    }
    const bool isGlassAlone =
        field().glasses[touchedCell] && !field().balls[touchedCell] && !field().blockers[touchedCell];
    if (isGlassAlone) {
        return;
    }
    TargetedBoosterMobile::updateTargetCellsPositions(touchedCell);
    for (const GridPoint point : BoosterStrikes::squareMarks(Records().board(), touchedCell)) {
        _targetCellsPositions.push_back(point);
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
