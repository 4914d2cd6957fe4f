#include "game/field/features/TeleportController.h"

#include "foundation/utils/ArrayUtils.h"
#include "game/field/features/TeleportPoint.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/session/QueueEvent.h"

namespace skyrowan {

namespace {

constexpr double JUMP_DELAY = 0.1;

} // namespace

void TeleportController::construct(EventDispatcher& actionTarget) {
    _target = &actionTarget;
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
    auto free = _points;
    std::erase_if(free,
                  [](const auto& point) { return context().level().field->blockers[point->position()] != nullptr; });
    if (free.size() < 2) {
        _target->dispatch(QueueEvent::DEFAULT_COMLETE);
        return;
    }
    std::vector<GridPoint> cells;
    for (const auto& point : ArrayUtils::shuffle(free)) {
        point->startPortalActionAnimation();
        cells.push_back(point->position());
    }
    context().level().field->animationClock().delayCall(callback(this, [this, cells] { rotate(cells); }), JUMP_DELAY);
}

void TeleportController::rotate(const std::vector<GridPoint>& cells) {
    auto& balls = context().level().field->balls;
    Ref<BallMobile> arriving = balls[cells.back()];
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
    context().bus().dispatch(GameEvents::BALL_REMOVED);
    _target->dispatch(QueueEvent::ACTION_COMPLETE);
}

} // namespace skyrowan
