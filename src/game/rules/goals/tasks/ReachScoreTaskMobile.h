#pragma once

#include "game/rules/goals/tasks/CountingTask.h"

namespace skyrowan {

/// The goal of reaching the first star; as a level's only goal it is not complete before the last move.
class ReachScoreTaskMobile : public CountingTask {
public:
    void init() override;
    const TaskConditions* taskConditions() const override { return nullptr; }

protected:
    void completeTask() override;

private:
    void onMoveEnd();

    bool _isGuaranteed = false;
};

} // namespace skyrowan
