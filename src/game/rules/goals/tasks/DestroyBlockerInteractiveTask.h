#pragma once

#include "engine/core/Value.h"
#include "game/rules/goals/TaskConditionModel.h"

namespace skyrowan {

/// The goal of interactive blockers.
// TODO(goals): everything.
class DestroyBlockerInteractiveTask {
public:
    static std::vector<Ref<TaskConditionModel>> formatConditions(const Value&) { return {}; }
};

} // namespace skyrowan
