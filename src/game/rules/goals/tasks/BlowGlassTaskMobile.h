#pragma once

#include "game/rules/goals/tasks/CountingTask.h"

namespace skyrowan {

/// The goal of breaking layers of glass.
class BlowGlassTaskMobile : public CountingTask {
public:
    static TaskConditions getConditions(int glassCount);

    void init() override;
    const Ref<TaskConditionModel>& taskCondition() const { return _taskConditions.front(); }

private:
    void onBlockerBlow(const Value& blow);
    void onFlyingBlow(const Value& arrival);
};

} // namespace skyrowan
