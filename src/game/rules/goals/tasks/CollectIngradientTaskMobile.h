#pragma once

#include "engine/core/Value.h"
#include "game/rules/goals/TaskConditionModel.h"

namespace skyrowan {

/// The goal of drop items.
// TODO(goals): everything.
class CollectIngradientTaskMobile {
public:
    static std::vector<Ref<TaskConditionModel>> getConditions(const Value&) { return {}; }
};

} // namespace skyrowan
