#pragma once

#include <optional>
#include <string>

namespace skyrowan {

class TaskConditionModel;

/// Names the icon of a goal's condition.
class TaskImageHelper {
public:
    TaskImageHelper() = delete;

    /// A texture, or for puzzle pieces a view. Empty for a blocker without an icon; none for other unknown conditions.
    static std::optional<std::string> getConditionImageName(const TaskConditionModel* condition);
};

} // namespace skyrowan
