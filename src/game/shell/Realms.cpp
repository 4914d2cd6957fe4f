/*
 * Tells which kind of realm a key names, and keeps the current and the background realm in the
 * context's flags. The episode checks all go through `isOfKind`, which consults the enabled
 * episodes, or the key's prefix while there are none. Episodes and aliases are read from the
 * configuration into the context's `RealmTables`; once filled, they ignore later configuration
 * changes until `forgetTables`. `isValid` joins the checks together and guards both methods that
 * change a realm.
 */
#include "game/shell/Realms.h"

#include "engine/core/Error.h"

#include "foundation/config/Config.h"
#include "game/session/Context.h"
#include "game/session/DebugSwitches.h"
#include "game/shell/AppServices.h"
#include "game/shell/texts/Language.h"

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

namespace skyrowan {

namespace {

using Aliases = std::map<std::string, std::string, std::less<>>;

// The order here is the order of the episode list, and so of `getAllRealmsKeys`. It also settles
// duplicates among aliases: for a key found in two groups, the later group's alias wins.
constexpr std::string_view GROUPS[] = {
    Realms::REALMS_CONFIG_EE,  Realms::REALMS_CONFIG_SE,   Realms::REALMS_CONFIG_EES,
    Realms::REALMS_CONFIG_AES, Realms::REALMS_CONFIG_BEES, Realms::REALMS_CONFIG_STEES,
};

// The group can be a view because it points to one of the constants in `GROUPS`; the key and the
// alias are copies, independent of the configuration value they were read from.
struct Episode {
    std::string_view group;
    std::string key;
    std::string alias;
};

std::vector<Episode> readEnabledEpisodes() {
    std::vector<Episode> episodes;
    for (const std::string_view group : GROUPS) {
        const Value entries = Config::getExtraEpisodesConfig(group);
        for (const auto& [key, entry] : entries.members()) {
            // The debug mode lets in every entry, including those that `isEntryEnabled` would
            // refuse.
            if (DebugSwitches::isEEMode() || Realms::isEntryEnabled(entry)) {
                episodes.push_back({group, key, entry["alias"].toString()});
            }
        }
    }
    return episodes;
}

/// The game's tables of realms, derived from the configuration once and then fixed (`Realms::forgetTables`).
struct Tables {
    std::vector<Episode> episodes;
    /// What decided the episodes while there were none.
    std::optional<std::tuple<std::uint64_t, bool, bool>> noneSince;
    // Unset means not read yet, which keeps an empty table from being read again.
    std::optional<Aliases> aliases;
};

/// The realms' tables of the game in play.
struct RealmTables {
    Tables tables;
};

RealmTables& realmTables() {
    return context().one<RealmTables>();
}

/// Fixed from the first time that there are any. While there are none, they are read again only once a configuration
/// or a switch that decides them has changed: the map asks for the realms of its episodes hundreds of times a play.
const std::vector<Episode>& enabledEpisodes() {
    std::vector<Episode>& episodes = realmTables().tables.episodes;
    std::optional<std::tuple<std::uint64_t, bool, bool>>& noneSince = realmTables().tables.noneSince;
    if (!episodes.empty()) {
        return episodes;
    }
    // An entry that does not enable itself counts as enabled while the shipped realms are on.
    static const Value UNMARKED = Value::map();
    const auto switches =
        std::tuple(BaseConfig::revision(), DebugSwitches::isEEMode(), Realms::isEntryEnabled(UNMARKED));
    // Unset at first, so the first call reads. If revision 7 gave no episodes, further calls
    // compare equal and return the empty list at once; revision 8, or a flipped switch, causes
    // another reading.
    if (noneSince != switches) {
        episodes = readEnabledEpisodes();
        noneSince = switches;
    }
    return episodes;
}

Aliases readAliases() {
    Aliases aliases;
    // Reads the configuration afresh instead of asking `enabledEpisodes`, so making the aliases
    // does not fix the episode list.
    for (const Episode& episode : readEnabledEpisodes()) {
        if (!episode.alias.empty()) {
            aliases[episode.key] = episode.alias;
        }
    }
    return aliases;
}

// For an empty realm the view points into the context's flags, so it must not be kept across a
// change of the current realm.
std::string_view orCurrent(std::string_view realm) {
    return realm.empty() ? std::string_view(context().flags().realm) : realm;
}

bool isOfKind(std::string_view realm, std::string_view group, std::initializer_list<std::string_view> prefixes) {
    const std::string_view key = orCurrent(realm);
    // The main map belongs to no group, and is answered without reading any table.
    if (key == Realms::REGULAR) {
        return false;
    }
    const auto& episodes = enabledEpisodes();
    // Without enabled episodes the prefix decides, so "AES4" passes as an additional server
    // episode. As soon as there is one episode of any group, prefixes no longer count, and "AES4"
    // passes only if the group lists that very key.
    if (episodes.empty()) {
        return std::ranges::any_of(prefixes, [&](std::string_view prefix) { return key.starts_with(prefix); });
    }
    return std::ranges::any_of(episodes,
                               [&](const Episode& entry) { return entry.group == group && entry.key == key; });
}

} // namespace

bool Realms::isEntryEnabled(const Value& entry) {
    // A null entry is refused even while the shipped realms are on.
    return !entry.isNull() && (entry["isEnabled"].toBool() || _shippedRealmsOn);
}

bool Realms::isRegular(std::string_view realm) {
    return orCurrent(realm) == REGULAR;
}

bool Realms::isExtraEpisode(std::string_view realm) {
    return isOfKind(realm, REALMS_CONFIG_EE, {EXTRA_EPISODE_COMMON, EXTRA_EPISODE_COMMON_OLD});
}

bool Realms::isExtraEpisodeServer(std::string_view realm) {
    return isOfKind(realm, REALMS_CONFIG_EES, {EXTRA_EPISODE_SERVER_COMMON});
}

bool Realms::isAdditionalEpisodeServer(std::string_view realm) {
    return isOfKind(realm, REALMS_CONFIG_AES, {ADDITIONAL_EPISODE_SERVER_COMMON});
}

bool Realms::isBackgroundEpisodeServer(std::string_view realm) {
    return isOfKind(realm, REALMS_CONFIG_BEES, {BACKGROUND_EPISODE_SERVER_COMMON});
}

bool Realms::isSingleTimerEpisodeServer(std::string_view realm) {
    return isOfKind(realm, REALMS_CONFIG_STEES, {SINGLE_TIMER_EPISODE_SERVER_COMMON});
}

bool Realms::isStoryEpisode(std::string_view realm) {
    // There is no prefix for story episodes, so the answer is false while no episode is enabled.
    return isOfKind(realm, REALMS_CONFIG_SE, {});
}

bool Realms::isServerEpisode(std::string_view realm) {
    return isExtraEpisodeServer(realm) || isAdditionalEpisodeServer(realm) || isBackgroundEpisodeServer(realm) ||
           isSingleTimerEpisodeServer(realm);
}

std::string Realms::getRealmLocalizedName(std::string_view realm) {
    return Language::getText(fmt::format("{}{}", REALM_NAME_LOCALE_PREFIX, orCurrent(realm)));
}

bool Realms::isValid(std::string_view realm) {
    // The empty key has to be refused first, because the checks after it would take it for the
    // current realm and could accept it.
    return !realm.empty() &&
           (isRegular(realm) || isExtraEpisode(realm) || isStoryEpisode(realm) || isServerEpisode(realm));
}

void Realms::updateCurrentRealm(std::string_view realm) {
    // Checked before the write, so the current realm stays as it was when this throws.
    if (!isValid(realm)) {
        throw Error("Realm is not valid");
    }
    context().flags().realm = std::string(realm);
}

void Realms::updateBackgroundRealm(std::optional<std::string_view> realm) {
    const bool isKnown = realm && isValid(*realm);
    // `isKnown` is tested first, since `isBackgroundEpisodeServer` would read an empty key as the
    // current realm. The flag is written before the throw below: an invalid key clears the
    // background realm and throws, while no key, or a valid one such as "Lobby", clears it
    // quietly.
    context().flags().realmBackground = isKnown && isBackgroundEpisodeServer(*realm) ? std::string(*realm) : "";
    if (realm && !isKnown) {
        throw Error("Background realm is not valid");
    }
}

std::string Realms::getRealmLevelKey(std::string_view realm, int levelId) {
    return PlayFlags::levelKey(realm, levelId);
}

std::string Realms::getRealmAlias(std::string_view realm) {
    // Kept after the first reading even if it is empty, unlike the episode list.
    if (!realmTables().tables.aliases) {
        realmTables().tables.aliases = readAliases();
    }
    const Aliases& aliases = *realmTables().tables.aliases;
    const auto found = aliases.find(realm);
    return found == aliases.end() ? std::string(realm) : found->second;
}

void Realms::forgetTables() {
    // Resets the lists and `noneSince` together, so the next call reads again even if no
    // configuration or switch has changed.
    realmTables().tables = {};
}

std::vector<std::string> Realms::getRealmsKeys() {
    std::vector<std::string> keys = context().get<AppServices>().extraEpisodesKeys();
    // These keys come from the services and not from the tables here; the main map is put in front
    // of them.
    keys.insert(keys.begin(), REGULAR);
    return keys;
}

std::vector<std::string> Realms::getAllRealmsKeys() {
    std::vector<std::string> keys;
    // A key that is enabled in two groups appears twice.
    for (const Episode& episode : enabledEpisodes()) {
        keys.push_back(episode.key);
    }
    return keys;
}

} // namespace skyrowan
