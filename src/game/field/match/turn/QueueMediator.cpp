/*
 * Steps through the queue by events on one dispatcher. A step event that reaches `skipStep` starts
 * the next one, and running out of steps ends in `complete`.
 */
#include "game/field/match/turn/QueueMediator.h"

#include "game/board/TurnState.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/session/QueueEvent.h"

namespace skyrowan {

bool QueueAction::canDoNext() {
    // The first call returns false and leaves the cursor alone. After a `reset` to -1, three steps
    // give cursors 0, 1 and 2, and the fourth request fails.
    return std::exchange(_wasAsked, true) && ++_cursor < std::ssize(_steps);
}

QueueMediator& QueueMediator::init(EventDispatcher& target) {
    _target = &target;
    _action = QueueAction(&target);
    for (const EventName step : QueueEvent::QUEUE) {
        _action.add(step);
        _scope.listen(target, step, callback(this, &QueueMediator::skipStep));
    }
    _scope.listen(target, QueueEvent::ACTION_COMPLETE, callback(this, &QueueMediator::complete));
    _scope.listen(target, QueueEvent::DEFAULT_COMLETE, callback(this, &QueueMediator::skipStep));
    return *this;
}

bool QueueMediator::doNext() {
    if (!_action.canDoNext()) {
        return false;
    }
    TurnState::ofLevel().setState(GameStates::BUSY);
    _action.doNext();
    return true;
}

void QueueMediator::skipStep() {
    if (!doNext()) {
        complete();
    }
}

void QueueMediator::complete() {
    TurnState::ofLevel().setState(GameStates::IDLE);
    // `TurnLoop` hears this as a removal, so a finished step leads into a fall.
    _target->dispatch(GameEvents::BALL_REMOVED);
}

void QueueMediator::destroy() {
    _action.destroy();
    _scope.cancel();
    _target.reset();
}

} // namespace skyrowan
