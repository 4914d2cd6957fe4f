/*
 * Runs the teleport points' step of the queue for one game. The points are copied from the field
 * when a game starts; each step event then collects the cells that no blocker covers and hands
 * them to `Teleports::step`, which calls back into `jump`, `passRound` and `answer`. The end of
 * the game drops the listeners too, so `construct` must run again before another game.
 */
#include "game/field/features/TeleportController.h"

#include "game/field/features/TeleportPoint.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/session/QueueEvent.h"

#include <algorithm>

namespace skyrowan {

void TeleportController::construct(EventDispatcher& actionTarget) {
    _target = &actionTarget;
    // Earlier listeners go first, or two of them would answer the same step.
    actionTarget.removeEventListeners(QueueEvent::TELEPORT_ACTION);
    _scope.listen(actionTarget, QueueEvent::TELEPORT_ACTION, callback(this, &TeleportController::onStep));
    _scope.listen(context().bus(), GameEvents::NEW_GAME_STARTED, callback(this, &TeleportController::takePoints));
    _scope.listen(context().bus(), GameEvents::NEW_GAME_ENDED, callback(this, &TeleportController::dispose));
}

void TeleportController::dispose() {
    _scope.cancel();
    _points.clear();
}

void TeleportController::takePoints() {
    _points = context().level().field->teleportPoints;
}

void TeleportController::onStep() {
    FieldMobile& field = *context().level().field;
    std::vector<GridPoint> free;
    for (const auto& point : _points) {
        if (!field.blockers[point->position()]) {
            free.push_back(point->position());
        }
    }
    if (!_timeline) {
        _timeline.emplace(field, *this);
    }
    Teleports::step(free, *_timeline, *this);
}

void TeleportController::jump(GridPoint cell) {
    const auto found = std::ranges::find(_points, cell, [](const auto& point) { return point->position(); });
    (*found)->startPortalActionAnimation();
}

void TeleportController::passRound(const std::vector<GridPoint>& cells) {
    auto& balls = context().level().field->balls;
    Ref<BallMobile> arriving = balls[cells.back()];
    // The chip of the last cell enters the first, and the others move on by one: chips 1, 2, 3 on
    // cells A, B, C end as 3, 1, 2. `leaving` is read before the grid is overwritten, and an empty
    // place is passed on like a chip.
    for (const GridPoint cell : cells) {
        const Ref<BallMobile> leaving = balls[cell];
        balls.set(cell, arriving);
        if (arriving) {
            const Point corner = FieldMobile::config()->cornerOf(cell);
            arriving->setPosition(cell);
            arriving->playAnimationCreated();
            arriving->moveTo(corner.x, corner.y);
        }
        arriving = leaving;
    }
}

void TeleportController::answer(bool moved) {
    _target->dispatch(moved ? QueueEvent::ACTION_COMPLETE : QueueEvent::DEFAULT_COMLETE);
}

} // namespace skyrowan
