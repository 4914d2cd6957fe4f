#pragma once

#include <string_view>

namespace skyrowan {

/// Chooses the player's set of levels.
// TODO(player): everything.
class LevelsComplexityGroupsManager {
public:
    static void onPlayLevel(int, std::string_view) {}
    static void onLevelWin(int, std::string_view) {}
    static void onLevelLoose(int, std::string_view) {}
};

} // namespace skyrowan
