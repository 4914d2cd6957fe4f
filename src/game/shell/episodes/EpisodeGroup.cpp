/*
 * Each group keeps its episodes twice, as records in a map sorted by key and as a list of keys,
 * since only the list remembers the configuration's order. `setup` fills both, `applySettings`
 * then attaches settings to records that are already there, and the queries walk the list before
 * they sort, so equal priorities stay in the configuration's order. An episode without settings is
 * shown only in the developer's mode.
 */
#include "game/shell/episodes/EpisodeGroup.h"

#include "foundation/Log.h"
#include "game/session/Context.h"
#include "game/session/DebugSwitches.h"
#include "game/shell/Realms.h"

#include <algorithm>

namespace skyrowan {
namespace {

/// The groups of the game in play, by their sections of the configuration.
struct EpisodeGroups {
    std::map<std::string, EpisodeGroup, std::less<>> bySection;
};

} // namespace

EpisodeGroup& EpisodeGroup::named(std::string_view section) {
    auto& groups = context().one<EpisodeGroups>().bySection;
    const auto found = groups.find(section);
    // The search needs no string of its own; only a section seen for the first time costs one, and
    // gets an empty group. References stay valid as further groups are added, since a map does not
    // move its elements.
    return found != groups.end() ? found->second : groups[std::string(section)];
}

EpisodeGroup::Episodes EpisodeGroup::sortedByPriority(Episodes episodes) {
    std::ranges::stable_sort(episodes, [](const Ref<ExtraEpisodeData>& a, const Ref<ExtraEpisodeData>& b) {
        return ExtraEpisodeData::sortByPriority(a, b) < 0;
    });
    return episodes;
}

void EpisodeGroup::setup(const Value& config, const std::string& description) {
    if (config.isNull()) {
        Log::error(description, "setup failed - invalid config");
        return;
    }
    // Cleared only past the null check, so a failed setup leaves the former episodes in place.
    _episodes.clear();
    _keys.clear();
    for (const auto& [key, entry] : config.members()) {
        if (entry.isNull() || !(DebugSwitches::isEEMode() || Realms::isEntryEnabled(entry))) {
            continue;
        }
        const auto episode = make<ExtraEpisodeData>(entry);
        episode->key = key;
        _episodes[key] = episode;
        _keys.push_back(key);
    }
}

void EpisodeGroup::applySettings(Key episodeKey, ExtraEpisodeSettings* settings) {
    // Null settings are treated like an unknown key, and whatever the record holds stays.
    const auto found = settings ? _episodes.find(episodeKey) : _episodes.end();
    if (found != _episodes.end()) {
        found->second->settings = settings;
    }
}

Ref<ExtraEpisodeData> EpisodeGroup::byKey(Key key) const {
    const auto found = _episodes.find(key);
    return found == _episodes.end() ? nullptr : found->second;
}

EpisodeGroup::Episodes EpisodeGroup::all() const {
    Episodes episodes;
    for (const std::string& key : _keys) {
        episodes.push_back(_episodes.at(key));
    }
    return sortedByPriority(std::move(episodes));
}

bool EpisodeGroup::isShownAt(Key episodeKey, int nextLevel) const {
    const auto episode = byKey(episodeKey);
    if (!episode) {
        return false;
    }
    // With a `showLevel` of 20, the button shows at `nextLevel` 20 but not at 19.
    return DebugSwitches::isEEMode() || (episode->settings && nextLevel >= episode->settings->showLevel);
}

EpisodeGroup::Episodes EpisodeGroup::shownAt(int nextLevel) const {
    Episodes shown;
    for (const std::string& key : _keys) {
        if (isShownAt(key, nextLevel)) {
            shown.push_back(_episodes.at(key));
        }
    }
    return sortedByPriority(std::move(shown));
}

} // namespace skyrowan
