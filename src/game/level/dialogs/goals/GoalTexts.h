#pragma once

#include <string>
#include <vector>

namespace skyrowan {

/// The current level's goals in words, in one order, so that every dialog that names them names them alike.
class GoalTexts {
public:
    struct Goal {
        /// The task flags of the level that ask for this goal.
        int flags;
        const char* key;
    };

    /// The goals that the current level asks for, the boss first, with the sweets that hurt him; none without a current
    /// level.
    static std::vector<Goal> ofLevel();
    /// The text keys of `ofLevel`.
    static std::vector<std::string> keys();
    /// The goal's words, with the level's first star score in them.
    static std::string text(const std::string& key);
};

} // namespace skyrowan
