#pragma once

#include "engine/core/Value.h"
#include "game/rules/goals/TaskConditionModel.h"

namespace skyrowan {

/// The goal of collecting chips.
// TODO(goals): everything.
class CollectElementsTaskMobile {
public:
    static std::vector<Ref<TaskConditionModel>> getConditions(const Value&) { return {}; }
};

} // namespace skyrowan
