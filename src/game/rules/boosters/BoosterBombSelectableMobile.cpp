/*
 * Plays a colour bomb against the ball that the player aims at. A touch on a ball makes the turn
 * busy, and apply() then puts a new bomb in the ball's colour on the ball's own place and leaves
 * the blast to checkCombination(). The aim and the marked cells share one test of which balls
 * count.
 */
#include "game/rules/boosters/BoosterBombSelectableMobile.h"

#include "engine/display/Image.h"
#include "game/board/TurnState.h"
#include "game/field/chips/BallBombMobile.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/match/FieldTimeline.h"
#include "game/field/model/CellMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"

namespace skyrowan {
namespace {

constexpr std::string_view BOMB_VIEW = "BoosterBomb";
constexpr std::string_view BOSS_BOMB_VIEW = "BoosterBombBoss";

// Null is simply not aimable, so the result of a cast or a grid lookup can be passed unchecked.
bool isAimable(const BallMobile* ball) {
    return ball && (ChipTypes::isBallColoringByType(ball->type()) || ball->type() == ChipTypes::BOMB);
}

} // namespace

bool BoosterBombSelectableMobile::takesAim(const GameChip& chip) const {
    return isAimable(as<BallMobile>(&chip));
}

void BoosterBombSelectableMobile::touchHandler() {
    // The test comes before the turn is made busy, so a touch on anything else leaves the turn as
    // it was.
    if (!is<BallMobile>(_clickedObject)) {
        return;
    }
    TurnState::ofLevel().setState(GameStates::BUSY);
    TargetedBoosterMobile::touchHandler();
}

void BoosterBombSelectableMobile::apply() {
    const Ref<BallMobile> target = as<BallMobile>(_clickedObject);
    if (!target || !context().level().field) {
        return;
    }
    TurnState::ofLevel().setState(GameStates::BUSY);
    // The delayed call holds its own reference to the ball, which therefore outlives its removal
    // from the field until the call has run.
    if (target->isTaskAvailable()) {
        // The ball aimed at is handed to the goals once the booster's delay is up on the board's timeline, unless the
        // bomb's spark has struck it first and its blow has handed it over.
        FieldTimeline(field(), *this).after(dataDelay(), [target] {
            if (!target->removed()) {
                context().level().field->taskBallBlow(target);
            }
        });
    }
    const bool isBossLevel = GameTasksMobile::isGameTask(GameTasksMobile::TASK_FLAG_BOSS_TASK);
    const auto bomb = make<BallBombMobile>(target->colorId(), isBossLevel ? BOSS_BOMB_VIEW : BOMB_VIEW);
    bomb->setPosition(target->position());
    bomb->moveTo(target->x(), target->y());
    bomb->setFromBooster(true);
    field().layerBalls->addChild(bomb);
    bomb->checkCombination(target);
    deactivate();
    updateCount();
    playSoundOf(boosterConfig().soundApply);
    TargetedBoosterMobile::apply();
}

void BoosterBombSelectableMobile::updateTargetCellsPositions(GridPoint touchedCell) {
    if (!context().level().field) {
        return;
    }
    const BallMobile* touched = field().balls[touchedCell];
    const CellMobile* cell = field().cells[touchedCell];
    // A refused cell returns before the list of marks is touched.
    if (!isAimable(touched) || !cell || cell->isBlocked()) {
        return;
    }
    TargetedBoosterMobile::updateTargetCellsPositions(touchedCell);
    for (const GridPoint point : field().balls.points()) {
        const BallMobile* ball = field().balls[point];
        // A touched ball of colour 3 marks the aimable balls of colour 3. One of colour 7 is above
        // the last chip colour and marks each existing cell, even without a ball.
        const bool isEverything = touched->colorId() > LAST_CHIP_COLOR;
        if (isEverything ? field().cells[point] != nullptr : isAimable(ball) && ball->colorId() == touched->colorId()) {
            _targetCellsPositions.push_back(point);
        }
    }
}

Ref<DisplayObject> BoosterBombSelectableMobile::flyingIcon() const {
    const Value name = boosterConfig().data["flyingIcon"];
    if (name.isAbsent()) {
        return TargetedBoosterMobile::flyingIcon();
    }
    const Ref<Texture> texture = DisplayManager::getTexture(name.toString());
    // A name without a texture gives no icon at all; only an absent name falls back to the base
    // class.
    if (!texture) {
        return nullptr;
    }
    const auto image = make<Image>(texture);
    image->setSize(toInt32(image->width() / 2), toInt32(image->height() / 2));
    image->alignPivot();
    return image;
}

} // namespace skyrowan
