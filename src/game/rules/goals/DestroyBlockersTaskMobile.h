#pragma once

#include <string>
#include <string_view>

namespace skyrowan {

/// The goal of destroying blockers.
// TODO(goals): everything.
class DestroyBlockersTaskMobile {
public:
    static std::string getConditionTypeByBlockerType(std::string_view /*type*/) { return ""; }
};

} // namespace skyrowan
