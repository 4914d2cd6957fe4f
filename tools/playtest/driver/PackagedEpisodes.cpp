/*
 * Reads the package's settings and tells which episode holds a level from the list of each
 * episode's last level.
 */
#include "playtest/driver/PackagedEpisodes.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/host/Files.h"

#include <algorithm>

namespace skyrowan {
namespace {

constexpr auto GAME_SETTINGS = "configs/android/gameConfigs/gameSettingsConfig.json";

} // namespace

Value readPackagedJson(HostOptions host, const std::string& path) {
    host.completeFromSystem();
    const auto text = Files({}, Files::Threading::NextTurn).read(host.packageFolder / path);
    if (!text) {
        throw Error("The package has no {}.", path);
    }
    return Json::parse(*text);
}

PackagedEpisodes::PackagedEpisodes(HostOptions host) {
    _lastLevels = readPackagedJson(std::move(host), GAME_SETTINGS)["episodeLevels"];
    // An empty list is refused here, since lastLevel takes the last entry and episodeOf would be
    // capped to 0.
    if (_lastLevels.size() == 0) {
        throw Error("The package lists no episodes of the main map.");
    }
}

int PackagedEpisodes::episodeOf(int levelId) const {
    const ValueList& lastLevels = _lastLevels.items();
    // Relies on rising last levels: with 10 and 25, level 11 stops at index 1 and gives 2, while
    // level 30 runs to the end and its 3 is capped to 2.
    const auto holding =
        std::ranges::find_if(lastLevels, [levelId](const Value& last) { return last.toInt() >= levelId; });
    return std::min(static_cast<int>(std::distance(lastLevels.begin(), holding)) + 1, episodeCount());
}

int PackagedEpisodes::lastLevel() const {
    return _lastLevels.items().back().toInt();
}

int PackagedEpisodes::episodeCount() const {
    return static_cast<int>(_lastLevels.size());
}

} // namespace skyrowan
