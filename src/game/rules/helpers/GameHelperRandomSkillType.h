#pragma once

#include "engine/core/Value.h"

#include <optional>
#include <string>
#include <vector>

namespace skyrowan {

/// Picks which way a helper's striped chip points, by the level's weights of "v" and "h".
class GameHelperRandomSkillType {
public:
    explicit GameHelperRandomSkillType(Value actionProbability)
        : _actionTypesProbability(std::move(actionProbability)) {}

    /// One of the types; none for an empty list. Only the first two of a longer list count.
    std::optional<std::string> getRandomSkillType(const std::vector<std::string>& types) const;

private:
    Value _actionTypesProbability;
};

} // namespace skyrowan
