/*
 * Works out a square blast on the board's records and plays it on the field's views. A touch makes
 * the turn busy, and apply() passes the target to blow(), which asks BoosterStrikes for the chips
 * and strikes and starts a StrikeSequence. Its callbacks struck() and finished() share _blown with
 * blow(): a strike's index is a place in that list, so the list must keep the order of
 * blast.blown.
 */
#include "game/rules/boosters/BoosterCandyBombMobile.h"

#include "game/animation/IGameObjectAnimation.h"
#include "game/board/BoardRecords.h"
#include "game/board/BoosterStrikes.h"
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
    // The field is read without a test, so it must exist when the records are taken.
    Records()
        : balls(context().level().field->board->balls()), blockers(context().level().field->board->blockers()),
          glasses(context().level().field->board->glasses()) {}

    BoosterStrikes::Board board() const { return {balls, blockers, glasses}; }

    Grid<Chip*> balls;
    Grid<Chip*> blockers;
    Grid<Chip*> glasses;
};

/// The view of the chip that takes a strike.
GameChip& viewOf(const BoosterStrikes::Strike& strike) {
    // The strike's cell must still hold a view in the grid that the strike names, as the pointer
    // is followed untested.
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
    // Calls past BoosterBombSelectableMobile, whose handler turns away chips that are not balls.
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
    // The chip's own position is the centre only when no clicked cell is known.
    const GridPoint centre = getClickedCellPosition().value_or(target.position());
    const Records records;
    const BoosterStrikes::BombBlast blast = BoosterStrikes::candyBomb(records.board(), centre);
    for (const BoosterStrikes::Strike& strike : blast.struck) {
        GameChip& chip = viewOf(strike);
        detachFrom(chip);
        if (strike.on == BoosterStrikes::BALL) {
            chip.setPlayBlowAnimation(false);
        }
    }
    _blown.clear();
    for (const BoosterStrikes::Strike& strike : blast.blown) {
        _blown.push_back(&viewOf(strike));
    }
    // The views hear of the blower in the square's order, and blow in the blast's.
    for (auto chip = _blown.rbegin(); chip != _blown.rend(); ++chip) {
        (*chip)->setBlower(ChipTypes::BOOSTER_BLOWER);
    }
    const std::vector<BoosterStrikes::Timed> strikes = BoosterStrikes::candyBombStrikes(records.board(), blast);
    // Without strikes no sequence is started that could report its end, so finished() is called
    // here and BOOSTER_APPLIED still goes out.
    if (strikes.empty()) {
        return finished();
    }
    // The old sequence was built on the old timeline, so it must go before emplace() replaces that
    // timeline.
    _sequence.reset();
    _timeline.emplace(field(), *this);
    _sequence = std::make_unique<StrikeSequence>(*_timeline, *this);
    _sequence->start(strikes, &BoosterStrikes::boosterStrike);
}

void BoosterCandyBombMobile::struck(std::size_t index, BoosterStrikes::Does does, std::optional<double>) {
    if (does == BoosterStrikes::Does::BLOWS) {
        _blown[index]->strikeOnBoard();
    }
}

void BoosterCandyBombMobile::finished() {
    _blown.clear();
    onBlow();
}

void BoosterCandyBombMobile::onBlow() {
    GameActionsController::boosterApply(this);
    send(BoosterEvent::BOOSTER_APPLIED);
}

void BoosterCandyBombMobile::deactivate(const TouchEvent* event) {
    // A touch in the wrong phase leaves both the turn and the booster as they are.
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
    // Glass with nothing else on its cell gets no marks; glass under a ball or blocker does.
    const bool isGlassAlone =
        field().glasses[touchedCell] && !field().balls[touchedCell] && !field().blockers[touchedCell];
    if (isGlassAlone) {
        return;
    }
    // The parent class would mark balls by colour, so its version is passed over and the cells of
    // the square are added instead.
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
        // An animation without children would show nothing, so the icon then comes from the parent
        // class.
        if (bomb->numChildren() > 0) {
            return bomb;
        }
    }
    return BoosterBombSelectableMobile::flyingIcon();
}

} // namespace skyrowan
