#pragma once

#include <string>

namespace skyrowan {

/// Advances the player's achievements.
// TODO(rewards): everything.
class AchievementsHelper {
public:
    static void hitAchievementProgress(const std::string& /*key*/, int /*multiplier*/ = 1) {}
};

} // namespace skyrowan
