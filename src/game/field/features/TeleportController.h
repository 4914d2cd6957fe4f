#pragma once

#include "engine/core/Scope.h"
#include "game/records/levelfiles/Grid.h"

#include <vector>

namespace skyrowan {

class TeleportPoint;

/// The queue's last step: it passes the chips on the uncovered teleport points round, in a random order.
class TeleportController : public Object {
public:
    void construct(EventDispatcher& actionTarget);
    void dispose();

private:
    void takePoints();
    void onStep();
    void rotate(const std::vector<GridPoint>& cells);

    Ref<EventDispatcher> _target;
    std::vector<Ref<TeleportPoint>> _points;
    Scope _scope;
};

} // namespace skyrowan
