/*
 * Works out on which levels an episode is offered, from the listed stretches or, without them,
 * from a single start level. `getNearestAvailableLevel` reads the settings afresh on each call,
 * while `availableLevelsMap` lays out its intervals once and keeps them, so later changes to the
 * settings do not reach those. Both take a stretch to begin after its first number.
 */
#include "game/shell/episodes/ExtraEpisodeData.h"

#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "foundation/config/MainConfig.h"

#include <algorithm>

namespace skyrowan {
namespace {

/// The last level of a stretch that is not empty; it holds the levels after its first number up to this one.
std::int64_t lastLevelOf(const std::vector<int>& stretch) {
    // [5] gives 6 and [5, 8, 12] gives 12; the sum is made in 64 bits, so the largest int does not
    // overflow.
    return stretch.size() == 1 ? std::int64_t{stretch.front()} + 1 : stretch.back();
}

} // namespace

// The folders are stored apart from the root and joined on reading, so these members may arrive in
// any order.
void ExtraEpisodeData::describe(Members<ExtraEpisodeData>& members) {
    using Self = ExtraEpisodeData;
    members.accessor("alias", &Self::alias, &Self::setAlias);
    members.setter("episodeRootPath", &Self::setEpisodeRootPath);
    members.setter("languages", &Self::setLanguages);
    members.setter("assetsPath", &Self::setAssetsPath);
    members.field("key", &Self::key);
    members.field("episodeConfigPath", &Self::episodeConfigPath);
    members.field("trackLevelBase", &Self::trackLevelBase);
    members.field("assets", &Self::assets);
    members.field("configs", &Self::configs);
    members.field("settings", &Self::settings);
    members.field("isPlayed", &Self::isPlayed);
}

int ExtraEpisodeData::sortByPriority(const ExtraEpisodeData* a, const ExtraEpisodeData* b) {
    // Priority 7 against 3 gives 0 - 1 = -1, so 7 comes first; comparing, unlike subtracting,
    // cannot overflow.
    return (a->priority() < b->priority()) - (a->priority() > b->priority());
}

void ExtraEpisodeData::setEpisodeRootPath(const std::string& path) {
    _rootPath = MainConfig::setting("dataPath") + path;
}

std::optional<std::string> ExtraEpisodeData::localePath() const {
    return _languages ? std::optional(_rootPath + *_languages) : std::nullopt;
}

// With [10, 15] and [30], level 10 gives 10 and so is not yet available, 12 gives 10, 16 gives 30,
// 31 gives 30, and 32 gives `NO_LEVEL`.
int ExtraEpisodeData::getNearestAvailableLevel(int level) const {
    if (!settings) {
        return ExtraEpisodeSettings::NO_LEVEL;
    }
    if (settings->availableLevels.empty()) {
        return settings->avaliableLevel;
    }
    int nearest = ExtraEpisodeSettings::NO_LEVEL;
    for (const std::vector<int>& stretch : settings->availableLevels) {
        if (stretch.empty()) {
            continue;
        }
        if (level <= stretch.front()) {
            nearest = std::min(nearest, stretch.front());
        } else if (level <= lastLevelOf(stretch)) {
            return stretch.front();
        }
    }
    return nearest;
}

const ExtraEpisodeData::Intervals& ExtraEpisodeData::availableLevelsMap() {
    // The flag is set before the build, so a failure is logged once and not tried again. Without
    // settings the test stops ahead of the flag, and a later read can still build.
    if (settings && !std::exchange(_hasBuiltIntervals, true) && !buildIntervals()) {
        Log::error(fmt::format("ExtraEpisodeData ({}) - can't generate availableLevelsMap.", key));
    }
    return _intervals;
}

bool ExtraEpisodeData::buildIntervals() {
    // The main map's levels.
    const int levelsAmount = Config::getGameSettingsConfig("levelsAmount").toInt();
    // A step of 0 or less would keep the loop in `addRepeatedIntervals` from ever ending.
    if (settings->intervalValue <= 0 || levelsAmount <= 0) {
        return false;
    }
    if (!addListedIntervals(levelsAmount)) {
        // From level 10 with a step of 20 and 30 levels on the map, the starts are 10, 30 and 50,
        // as the limit is 60.
        addRepeatedIntervals(settings->avaliableLevel, std::int64_t{2} * levelsAmount);
    }
    return true;
}

/// Says whether any stretch was well-formed, even one that lies beyond the map.
bool ExtraEpisodeData::addListedIntervals(int levelsAmount) {
    bool hasStretch = false;
    for (const std::vector<int>& stretch : settings->availableLevels) {
        if (stretch.empty() || lastLevelOf(stretch) <= stretch.front()) {
            continue;
        }
        hasStretch = true;
        if (stretch.size() == 1) {
            addInterval(stretch.front(), static_cast<int>(lastLevelOf(stretch)));
        } else {
            addRepeatedIntervals(stretch.front(), std::min(stretch.back(), levelsAmount + 1));
        }
    }
    return hasStretch;
}

void ExtraEpisodeData::addRepeatedIntervals(int firstStart, std::int64_t lastStart) {
    // The 64-bit counter can step past the largest int, so the loop still ends when the limit lies
    // close to it.
    for (std::int64_t start = firstStart; start <= lastStart; start += settings->intervalValue) {
        addInterval(static_cast<int>(start), settings->maxLevel);
    }
}

void ExtraEpisodeData::addInterval(int levelStart, int maxLevel) {
    const auto interval = make<ExtraEpisodeInterval>();
    interval->key = key;
    interval->priority = priority();
    interval->levelStart = levelStart;
    interval->maxLevel = maxLevel;
    _intervals.push_back(interval);
}

} // namespace skyrowan
