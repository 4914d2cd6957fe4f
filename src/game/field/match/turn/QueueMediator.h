#pragma once

#include "engine/core/Scope.h"

#include <vector>

namespace skyrowan {

/// A list of steps with a cursor.
class QueueAction {
public:
    explicit QueueAction(EventDispatcher* target = nullptr) : _target(target) {}

    void add(EventName step) { _steps.push_back(step); }
    /// Moves the cursor on. The very first request is refused, so that nothing runs before the first move.
    bool canDoNext();
    void doNext() { _target->dispatch(_steps[_cursor]); }
    void reset() { _cursor = -1; }
    void destroy() { _target.reset(); }

private:
    Ref<EventDispatcher> _target;
    std::vector<EventName> _steps;
    int _cursor = 0;
    bool _wasAsked = false;
};

/// Runs the steps of `QueueEvent` one after another, and answers for those that nobody has taken over.
class QueueMediator : public Object {
public:
    QueueMediator& init(EventDispatcher& target);
    /// True when a step was started.
    bool doNext();
    void reset() { _action.reset(); }
    void destroy();

private:
    void skipStep();
    void complete();

    Ref<EventDispatcher> _target;
    QueueAction _action;
    Scope _scope;
};

} // namespace skyrowan
