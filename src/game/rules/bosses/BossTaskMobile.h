#pragma once

#include "game/rules/goals/TaskFlags.h"
#include "game/rules/goals/tasks/CountingTask.h"

namespace skyrowan {

/// The goal of beating the boss.
// TODO(bosses): everything.
class BossTaskMobile : public CountingTask {
public:
    static TaskConditions getConditions(const Value& counts) {
        return conditionsOf(TaskFlags::TASK_FLAG_BOSS_TASK, counts);
    }

    void init() override {}
    void setBossModes(std::vector<unsigned>) {}
    void disableFly() {}
    int currentLife() const { return 0; }
};

} // namespace skyrowan
