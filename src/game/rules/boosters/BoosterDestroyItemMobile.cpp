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
    if (std::exchange(_strikeDue, false)) {
        _striking.cancel();
        removeTarget();
    }
    const Ref<BoosterAnimation> lollipop =
        as<BoosterAnimation>(AnimationMobile::getGameObjectAnimation(AnimationPicker::BOOSTER_LOLIPOP_ANIMATION));
    _animation = lollipop;
    if (!lollipop) {
        removeTarget();
        return;
    }
    if (_clickedObject) {
        lollipop->setColorId(_clickedObject->colorId());
    }
    lollipop->initialize();
    lollipop->setPositionToObject(_clickedObject);
    const FieldConfig& config = *FieldMobile::config();
    lollipop->moveTo(lollipop->x() + config.cellSizeX, lollipop->y() + toInt32(config.cellSizeY / 2));
    lollipop->play();
    // The strike falls once the lollipop's time is up, on the field's clock, whatever becomes of its view.
    const std::optional<double> seconds = lollipop->duration();
    if (!seconds || !context().level().field) {
        removeTarget();
        return;
    }
    _strikeDue = true;
    const auto strike = callback(this, [this] {
        _strikeDue = false;
        removeTarget();
    });
    _striking.hold(field().animationClock().delayCall(strike, *seconds));
}

/// A hit blocker settles the field as a removed chip does.
void BoosterDestroyItemMobile::removeTarget() {
    playSoundOf(boosterConfig().soundApply);
    updateCount();
    const Ref<GameChip> target = std::exchange(_clickedObject, nullptr);
    const auto strike = target && context().level().field
                            ? BoosterStrikes::itemDestroyer(target->record(), is<BallMobile>(target))
                            : std::nullopt;
    if (strike) {
        detachFrom(*target);
        if (strike == BoosterStrikes::BALL) {
            field().deleteBall(target->position());
        } else {
            target->setBlower(ChipTypes::BOOSTER_BLOWER);
            target->blow();
            TurnState::ofLevel().setState(GameStates::IDLE);
            context().bus().dispatch(GameEvents::BALL_REMOVED);
        }
    }
    TargetedBoosterMobile::apply();
    BlockerRespawnMobile::setRespawnRemoved(true);
}

void BoosterDestroyItemMobile::updateTargetCellsPositions(GridPoint touchedCell) {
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
    if (ball && ball->type() != ChipTypes::BOMB && ball->colorId() <= GameConfig::MAX_COLORS) {
        lollipop->setColorId(ball->colorId());
    } else {
        const LevelInfo* level = context().flags().currentLevel;
        const int colours = level ? level->ballsCount() : GameConfig::BALLS_COUNT;
        lollipop->setColorId(toInt32(ShowChance::random() * colours) + 1);
    }
    lollipop->initialize();
    return lollipop;
}

} // namespace skyrowan
