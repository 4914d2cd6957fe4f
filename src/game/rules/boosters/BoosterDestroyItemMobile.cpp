/*
 * Strikes one ball or blocker after a lollipop animation. A tap on an accepted chip turns the
 * level BUSY and goes on to the base class; apply() shows the lollipop and passes its duration to
 * strikeAfter(), which puts a single strike on the field's timeline. The result comes back through
 * struck(), which deletes the ball, blows the chip or leaves it alone, and finished() then closes
 * the use through the base class. The chip's view is held in _target between the two, so it
 * outlives the wait.
 */
#include "game/rules/boosters/BoosterDestroyItemMobile.h"

#include "engine/time/Chance.h"
#include "game/board/BoosterStrikes.h"
#include "game/board/TurnState.h"
#include "game/field/blockers/BlockerMobile.h"
#include "game/field/blockers/BlockerRespawnMobile.h"
#include "game/field/effects/AnimationPicker.h"
#include "game/field/effects/boosters/BoosterAnimation.h"
#include "game/field/match/AnimationMobile.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/records/levelfiles/GameConfig.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"

namespace skyrowan {

bool BoosterDestroyItemMobile::takesAim(const GameChip& chip) const {
    return is<BallMobile>(&chip) || chip.type() != ChipTypes::FORM;
}

void BoosterDestroyItemMobile::touchHandler() {
    // A refused ball returns before the state turns BUSY, so the turn stays as it was.
    if (is<BallMobile>(_clickedObject) && BoosterStrikes::itemDestroyerRefuses(_clickedObject->record())) {
        return;
    }
    TurnState::ofLevel().setState(GameStates::BUSY);
    TargetedBoosterMobile::touchHandler();
}

void BoosterDestroyItemMobile::apply() {
    deactivate();
    if (auto* previous = as<BoosterAnimation>(_animation)) {
        previous->remove();
    }
    // A lollipop taken down before its time strikes at once.
    if (_sequence) {
        _sequence->hasten();
    }
    const Ref<BoosterAnimation> lollipop =
        as<BoosterAnimation>(AnimationMobile::getGameObjectAnimation(AnimationPicker::BOOSTER_LOLIPOP_ANIMATION));
    _animation = lollipop;
    if (!lollipop) {
        return strikeAfter(0);
    }
    if (_clickedObject) {
        lollipop->setColorId(_clickedObject->colorId());
    }
    lollipop->initialize();
    lollipop->setPositionToObject(_clickedObject);
    const FieldConfig& config = *FieldMobile::config();
    // One cell to the right and half a cell down from the chip, in whole pixels: a cell height of
    // 75 moves it down by 37.
    lollipop->moveTo(lollipop->x() + config.cellSizeX, lollipop->y() + toInt32(config.cellSizeY / 2));
    lollipop->play();
    // The strike falls once the lollipop's time is up, whatever becomes of its view.
    strikeAfter(lollipop->duration().value_or(0));
}

void BoosterDestroyItemMobile::strikeAfter(double seconds) {
    _target = _clickedObject;
    // Without a field there is no timeline to wait on, so the strike counts as a miss at once and
    // the use is still closed.
    if (!context().level().field) {
        struck(0, BoosterStrikes::Does::MISSES, std::nullopt);
        return finished();
    }
    const auto on = is<BallMobile>(_target) ? BoosterStrikes::BALL : BoosterStrikes::BLOCKER;
    const GridPoint cell = _target ? _target->position() : GridPoint();
    BoosterStrikes::Timed strike{{cell, on}, _target ? &_target->record() : nullptr, seconds};
    // The sequence was built on the old timeline, so it has to go before emplace() destroys that
    // timeline.
    _sequence.reset();
    _timeline.emplace(field(), *this);
    _sequence = std::make_unique<StrikeSequence>(*_timeline, *this);
    _sequence->start({strike}, &BoosterStrikes::itemDestroyer);
}

/// A ball leaves through the field, which blows it and looks for lines; a hit blocker settles the field as a removed
/// chip does.
void BoosterDestroyItemMobile::struck(std::size_t, BoosterStrikes::Does does, std::optional<double>) {
    playSoundOf(boosterConfig().soundApply);
    updateCount();
    _clickedObject = nullptr;
    const Ref<GameChip> target = std::exchange(_target, nullptr);
    // The sound and the count above apply to a miss as well. Only a miss may come without a
    // target, so this return also guards the dereference below.
    if (does == BoosterStrikes::Does::MISSES) {
        return;
    }
    detachFrom(*target);
    if (does == BoosterStrikes::Does::TAKES_OFF) {
        field().deleteBall(target->position());
        return;
    }
    target->setBlower(ChipTypes::BOOSTER_BLOWER);
    target->strikeOnBoard();
    TurnState::ofLevel().setState(GameStates::IDLE);
    context().bus().dispatch(GameEvents::BALL_REMOVED);
}

void BoosterDestroyItemMobile::finished() {
    TargetedBoosterMobile::apply();
    BlockerRespawnMobile::setRespawnRemoved(true);
}

void BoosterDestroyItemMobile::updateTargetCellsPositions(GridPoint touchedCell) {
    // This returns before the base call too, so touching such a cell leaves the target list
    // unchanged.
    if (!context().level().field ||
        (field().blockers[touchedCell] && field().blockers[touchedCell]->type() == ChipTypes::FORM)) {
        return;
    }
    TargetedBoosterMobile::updateTargetCellsPositions(touchedCell);
    _targetCellsPositions.push_back(touchedCell);
}

Ref<DisplayObject> BoosterDestroyItemMobile::flyingIcon() const {
    const Ref<IGameObjectAnimation> lollipop =
        AnimationMobile::getGameObjectAnimation(AnimationPicker::BOOSTER_LOLIPOP_FLYING_ANIMATION, false);
    if (!lollipop) {
        return nullptr;
    }
    const auto* ball = as<BallMobile>(_clickedObject);
    // Bombs and balls with a colour number above MAX_COLORS get a random colour, as blockers do.
    if (ball && ball->type() != ChipTypes::BOMB && ball->colorId() <= GameConfig::MAX_COLORS) {
        lollipop->setColorId(ball->colorId());
    } else {
        const LevelInfo* level = context().flags().currentLevel;
        const int colours = level ? level->ballsCount() : GameConfig::BALLS_COUNT;
        // Colours count from 1, hence the added one: a random value of 0.5 with 6 colours gives 3
        // + 1 = 4.
        lollipop->setColorId(toInt32(ShowChance::random() * colours) + 1);
    }
    lollipop->initialize();
    return lollipop;
}

} // namespace skyrowan
