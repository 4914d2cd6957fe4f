#pragma once

#include <string_view>

namespace skyrowan {

/// Rates the player's skill.
// TODO(player): everything.
class UserSkillManager {
public:
    static void onPlayLevel(int, std::string_view) {}
    static void onLevelWin(int, std::string_view, std::string_view) {}
    static void onLevelLoose(int, std::string_view, std::string_view) {}
};

} // namespace skyrowan
