#pragma once

#include "engine/core/Object.h"
#include <string>

namespace skyrowan {

/// One condition of a goal.
// TODO(goals): everything.
class TaskConditionModel : public Object {
public:
    int taskFlag = 0;
    std::string conditionKey;
    int count = 0;
};

} // namespace skyrowan
