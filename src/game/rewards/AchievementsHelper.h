#pragma once

#include "engine/core/Callback.h"

#include <string>

namespace skyrowan {

class BoosterMobile;

/// Advances the player's achievements.
// TODO(rewards): everything.
class AchievementsHelper {
public:
    static std::string getKeyForBooster(const BoosterMobile*, bool /*isOpen*/ = true) { return ""; }
    static void hitAchievementProgress(const std::string& /*key*/, int /*multiplier*/ = 1) {}
    static void setup() {}
    static void showAchievements() {}
};

} // namespace skyrowan
