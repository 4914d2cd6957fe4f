#pragma once

#include "engine/core/Scope.h"
#include "game/board/Teleports.h"
#include "game/field/match/FieldTimeline.h"
#include "game/records/levelfiles/Grid.h"

#include <optional>
#include <vector>

namespace skyrowan {

class TeleportPoint;

/// The queue's last step: the board passes the chips on the uncovered teleport points round, in a random order
/// (`Teleports::step`), and this shows the points' jump and moves the chips as it is told.
class TeleportController : public Object, private Teleports::Hands {
public:
    void construct(EventDispatcher& actionTarget);
    void dispose();

private:
    void takePoints();
    void onStep();
    void jump(GridPoint cell) override;
    void passRound(const std::vector<GridPoint>& cells) override;
    void answer(bool moved) override;

    Ref<EventDispatcher> _target;
    std::vector<Ref<TeleportPoint>> _points;
    Scope _scope;
    std::optional<FieldTimeline> _timeline;
};

} // namespace skyrowan
