#pragma once

#include "engine/core/Value.h"

#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

/// The player's sound and music switches, and the lookups that depend on the installation.
class SettingsConfig {
public:
    SettingsConfig() = delete;

    /// A change is saved, but starts or stops no sound by itself.
    static bool Sound();
    static void setSound(bool on);
    static bool Music();
    static void setMusic(bool on);

    /// "fb" while logged in to the social network, "local" for a device player.
    static const std::string& social();
    static void setSocial(std::string network);

    /// The highest number for which the icon has a picture of its own.
    static int getLimitsForIcon(const std::string& name);
    /// The arguments fill the placeholders of the icon's path.
    static std::string getIcon(const std::string& name, bool forSocialPost, const ValueList& arguments = {});
    static std::string getMobileSocialIcon(const std::string& name, const ValueList& arguments = {});
    static std::string getMobileSocialWallpostLink(const std::string& type, const std::string& title,
                                                   const std::string& image, const std::string& description);

    static std::vector<std::string> allowedLanguages();
};

} // namespace skyrowan
