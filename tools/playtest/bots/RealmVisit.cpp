#include "playtest/bots/RealmVisit.h"

#include "engine/core/Error.h"
#include "engine/core/Numbers.h"
#include "engine/host/HostOptions.h"
#include "game/realms/managers/AbstractEpisodeManager.h"
#include "game/realms/managers/EpisodeManagersFactory.h"
#include "game/shell/Realms.h"
#include "playtest/Arguments.h"
#include "playtest/driver/Driver.h"
#include "playtest/driver/PackagedEpisodes.h"

#include <algorithm>

namespace skyrowan {
namespace {

constexpr auto CONFIGS = "configs/android/";
constexpr auto REALMS_CONFIG = "configs/android/gameConfigs/extraEpisodesConfig.json";
constexpr auto GAME_SETTINGS = "configs/android/gameConfigs/gameSettingsConfig.json";
constexpr auto STORY_GROUP = "storyEpisodes";
/// How long after its opening a server-driven realm is entered, so that its start has surely come.
constexpr Milliseconds AFTER_OPENING = 3'600'000;

/// The first realm of each group of the episodes configuration, by its key, with its entry.
Value firstOfEachKind(const HostOptions& host) {
    const Value kinds = Value::map();
    const Value groups = readPackagedJson(host, REALMS_CONFIG);
    for (const auto& [group, realms] : groups.members()) {
        if (!realms.members().empty()) {
            const auto& [key, entry] = *realms.members().begin();
            entry.set("group", group);
            kinds.set(key, entry);
        }
    }
    return kinds;
}

/// The realm's settings from its own episode configuration.
Value settingsOf(const HostOptions& host, const std::string& realm, const Value& entry) {
    std::string path = entry["episodeConfigPath"].toString();
    if (const auto platform = path.find("{p}/"); platform != std::string::npos) {
        path.replace(0, platform + 4, CONFIGS);
    }
    return readPackagedJson(host, path)[realm]["settings"];
}

/// The main map's episode that holds the level, from 1.
int episodeOf(const Value& settings, int levelId) {
    const ValueList& lastLevels = settings["episodeLevels"].items();
    const auto holding =
        std::ranges::find_if(lastLevels, [levelId](const Value& last) { return last.toInt() >= levelId; });
    return static_cast<int>(std::distance(lastLevels.begin(), holding)) + 1;
}

/// The calendar's offset at which the schedule runs the realm; for a realm that the schedule does not run, one at
/// which it runs no other, so that none of them comes in between.
Milliseconds offsetFor(const Value& schedule, const std::string& realm) {
    Milliseconds lastEnd = 0;
    for (const Value& run : schedule["realms"].items()) {
        const Milliseconds open = toInt64(run["open"].toNumber());
        if (run["key"].toString() == realm) {
            return realmDayOffset(0) + open + AFTER_OPENING;
        }
        // A run without a display time shows for its duration alone.
        const Milliseconds shown = toInt64(run["display"].toNumber()) + toInt64(run["duration"].toNumber());
        lastEnd = std::max(lastEnd, open + shown);
    }
    return realmDayOffset(0) + lastEnd + AFTER_OPENING;
}

} // namespace

Value RealmVisit::firstOfEachKind(const HostOptions& host) {
    return skyrowan::firstOfEachKind(host);
}

Value RealmVisit::settingsOf(const HostOptions& host, const std::string& realm) {
    const Value entry = firstOfEachKind(host)[realm];
    if (entry.isAbsent()) {
        throw Error("{} is not the first realm of its kind.", realm);
    }
    return skyrowan::settingsOf(host, realm, entry);
}

DriverOptions RealmVisit::optionsFor(const DriverOptions& options, const std::string& realm) {
    Realms::setShippedRealmsOn(true);
    DriverOptions own = options;
    own.boot = Boot::Nothing;
    own.dateOffset = offsetFor(readPackagedJson(options.host, GAME_SETTINGS)["realmSchedule"], realm);
    return own;
}

int RealmVisit::launchLevel(const HostOptions& host, const std::string& realm, bool isInvited) {
    const bool isStory = firstOfEachKind(host)[realm]["group"].toString() == STORY_GROUP;
    // A realm opens once the next level lies above its "avaliableLevel"; the story is offered as that level is won.
    return settingsOf(host, realm)["avaliableLevel"].toInt() + (isStory && isInvited ? 0 : 1);
}

void RealmVisit::launch(Driver& game, const HostOptions& host, const std::string& realm, bool isInvited) {
    const int levelId = launchLevel(host, realm, isInvited);
    game.launchAtLevel(levelId, episodeOf(readPackagedJson(host, GAME_SETTINGS), levelId));
}

void RealmVisit::enter(const std::string& realm) {
    if (AbstractEpisodeManager* manager = EpisodeManagersFactory::getManagerByEpisodeKey(realm)) {
        manager->goToEpisodeRealm(realm);
    }
}

} // namespace skyrowan
