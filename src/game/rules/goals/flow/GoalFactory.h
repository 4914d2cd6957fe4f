#pragma once

#include "engine/core/Object.h"

#include <vector>

namespace skyrowan {

class IGameTaskMobile;

/// Makes the goals that the running level's flags name, in the order in which they are judged and shown.
class GoalFactory {
public:
    GoalFactory() = delete;

    static std::vector<Ref<IGameTaskMobile>> goalsOfLevel();
};

} // namespace skyrowan
