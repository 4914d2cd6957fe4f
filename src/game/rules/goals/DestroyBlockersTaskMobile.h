#pragma once

#include "engine/core/Value.h"
#include "game/rules/goals/TaskConditionModel.h"
#include <string>
#include <string_view>

namespace skyrowan {

/// The goal of destroying blockers.
// TODO(goals): everything.
class DestroyBlockersTaskMobile {
public:
    static std::vector<Ref<TaskConditionModel>> getConditions(const Value&) { return {}; }
    static std::string getConditionTypeByBlockerType(std::string_view /*type*/) { return ""; }
};

} // namespace skyrowan
