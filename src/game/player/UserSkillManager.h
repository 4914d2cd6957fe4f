#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace skyrowan {

class USConfigWrapper;

/// Judges the player's skill, for analytics only, by how a few early levels went. Without its setting it does nothing.
class UserSkillManager {
public:
    UserSkillManager() = delete;

    // A level's record no longer changes once the level is won. An empty play log is none.
    static void onPlayLevel(int levelId, std::string_view realm);
    static void onLevelWin(int levelId, std::string_view realm, std::string_view playLog);
    static void onLevelLoose(int levelId, std::string_view realm, std::string_view playLog);

    static bool isControlLevel(int levelId);
    /// None until the player is past the control level, or when no group fits.
    static std::optional<std::string> getUserSkillGroup(std::string_view realm);
    /// The game setting as it was at the first call.
    static const USConfigWrapper& config();

    /// What the server last said of the player's skill.
    static const std::string& precalculatedSkill();
    static void setPrecalculatedSkill(std::string skill);

private:
};

} // namespace skyrowan
