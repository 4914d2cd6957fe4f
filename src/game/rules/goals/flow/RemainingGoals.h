#pragma once

#include <string>

namespace skyrowan {

/// What is left of the running level's goals, as the analytics are told it: "collectItem1:2, blue:3", or the boss's
/// life.
class RemainingGoals {
public:
    RemainingGoals() = delete;

    static std::string text();
};

} // namespace skyrowan
