#pragma once

#include "engine/core/Value.h"
#include "game/rules/goals/TaskConditionModel.h"

namespace skyrowan {

/// The goal of glass.
// TODO(goals): everything.
class BlowGlassTaskMobile {
public:
    static std::vector<Ref<TaskConditionModel>> getConditions(int) { return {}; }
};

} // namespace skyrowan
