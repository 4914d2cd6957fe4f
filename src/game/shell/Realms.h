#pragma once

#include "engine/core/Value.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

/// Knows the worlds that levels belong to: the main map, and the episodes of the six configured groups.
class Realms {
public:
    static constexpr auto REGULAR = "Lobby";
    /// In configuration entries that hold for every realm.
    static constexpr auto ANY = "any";

    // Key prefixes, which decide a realm's kind only while no episode is configured.
    static constexpr auto EXTRA_EPISODE_COMMON_OLD = "ExtraEpisode";
    static constexpr auto EXTRA_EPISODE_COMMON = "EE";
    static constexpr auto EXTRA_EPISODE_SERVER_COMMON = "EES";
    static constexpr auto ADDITIONAL_EPISODE_SERVER_COMMON = "AES";
    static constexpr auto BACKGROUND_EPISODE_SERVER_COMMON = "BEES";
    static constexpr auto SINGLE_TIMER_EPISODE_SERVER_COMMON = "STEES";

    // The groups of the episodes configuration.
    static constexpr auto REALMS_CONFIG_EE = "extraEpisodes";
    static constexpr auto REALMS_CONFIG_EES = "extraServerEpisodes";
    static constexpr auto REALMS_CONFIG_AES = "additionalServerEpisodes";
    static constexpr auto REALMS_CONFIG_BEES = "backgroundServerEpisodes";
    static constexpr auto REALMS_CONFIG_STEES = "singleTimerServerEpisodes";
    static constexpr auto REALMS_CONFIG_SE = "storyEpisodes";

    Realms() = delete;

    // Where the realm may be left out, an empty one means the current realm.
    /// The shipped realms are switched off for the player; tests, bots and the gallery switch them on before the
    /// configuration is read. An entry of the extra-episodes configuration counts as enabled while this is on.
    static void setShippedRealmsOn(bool on) { _shippedRealmsOn = on; }
    static bool isEntryEnabled(const Value& entry);

    static bool isRegular(std::string_view realm = {});
    static bool isExtraEpisode(std::string_view realm = {});
    static bool isExtraEpisodeServer(std::string_view realm = {});
    static bool isAdditionalEpisodeServer(std::string_view realm = {});
    static bool isBackgroundEpisodeServer(std::string_view realm = {});
    static bool isSingleTimerEpisodeServer(std::string_view realm = {});
    static bool isStoryEpisode(std::string_view realm = {});
    static bool isServerEpisode(std::string_view realm = {});
    static std::string getRealmLocalizedName(std::string_view realm = {});

    static bool isValid(std::string_view realm);
    /// Throws for an invalid realm.
    static void updateCurrentRealm(std::string_view realm);
    /// Anything but a background episode clears it; an invalid key, even an empty one, then throws.
    static void updateBackgroundRealm(std::optional<std::string_view> realm);

    /// Such as "Lobby12".
    static std::string getRealmLevelKey(std::string_view realm, int levelId);
    /// The name under which the realm's configuration and art are found; itself, unless it has an alias.
    static std::string getRealmAlias(std::string_view realm);
    /// The main map, then the local extra episodes.
    static std::vector<std::string> getRealmsKeys();
    /// Every enabled episode, without the main map.
    static std::vector<std::string> getAllRealmsKeys();
    /// The enabled episodes and the aliases are read from the configuration at their first use in a game and then
    /// stand; this forgets them, as a process starts: for a game that follows another in the same process.
    static void forgetTables();

private:
    static constexpr auto REALM_NAME_LOCALE_PREFIX = "realm_name_";

private:
    static inline bool _shippedRealmsOn = false;
};

} // namespace skyrowan
