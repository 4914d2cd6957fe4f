/*
 * Binds the configuration's names to the members of three records: an episode's settings, its
 * assets and its level intervals. The asset types sit in one table of member pointers that both
 * the binding and the search in `contains` walk, so the types that can be read and those that can
 * be searched stay the same.
 */
#include "game/shell/episodes/ExtraEpisodeSettings.h"

#include <algorithm>

namespace skyrowan {
namespace {

using AssetList = std::vector<std::string> EpisodeAssetsData::*;

// A new list in `EpisodeAssetsData` needs an entry here, or it is neither read nor found.
constexpr std::pair<std::string_view, AssetList> ASSET_LISTS[] = {
    {"atlases", &EpisodeAssetsData::atlases},     {"textures", &EpisodeAssetsData::textures},
    {"skeletons", &EpisodeAssetsData::skeletons}, {"particles", &EpisodeAssetsData::particles},
    {"fonts", &EpisodeAssetsData::fonts},         {"sounds", &EpisodeAssetsData::sounds},
    {"levels", &EpisodeAssetsData::levels},
};

} // namespace

void ExtraEpisodeSettings::describe(Members<ExtraEpisodeSettings>& members) {
    using Self = ExtraEpisodeSettings;
    members.field("showLevel", &Self::showLevel);
    members.field("avaliableLevel", &Self::avaliableLevel);
    members.field("availableLevels", &Self::availableLevels);
    members.field("maxLevel", &Self::maxLevel);
    members.field("intervalValue", &Self::intervalValue);
    members.field("priority", &Self::priority);
    // Goes through the accessors because an unset duration is held as not-a-number and reads as 0.
    // `awaitDurationMinutes` is bound directly, so there readers meet the not-a-number itself.
    members.accessor("durationMinutes", &Self::durationMinutes, &Self::setDurationMinutes);
    members.field("awaitDurationMinutes", &Self::awaitDurationMinutes);
    members.field("rewards", &Self::rewards).asList();
    members.field("disableBackButton", &Self::disableBackButton);
    members.field("disableLobbyTimer", &Self::disableLobbyTimer);
    members.field("disableCustomAddMovesBooster", &Self::disableCustomAddMovesBooster);
}

void EpisodeAssetsData::describe(Members<EpisodeAssetsData>& members) {
    for (const auto& [type, list] : ASSET_LISTS) {
        members.field(type, list);
    }
}

bool EpisodeAssetsData::contains(std::string_view assetType, std::string_view assetName) const {
    for (const auto& [type, list] : ASSET_LISTS) {
        if (type == assetType) {
            // The first table entry of that name settles the answer, as no name occurs twice. Both
            // comparisons are exact, case included, and an unknown type gives false just as an
            // empty list does.
            return std::count((this->*list).begin(), (this->*list).end(), assetName) > 0;
        }
    }
    return false;
}

void ExtraEpisodeInterval::describe(Members<ExtraEpisodeInterval>& members) {
    members.field("key", &ExtraEpisodeInterval::key);
    members.field("priority", &ExtraEpisodeInterval::priority);
    members.field("levelStart", &ExtraEpisodeInterval::levelStart);
    members.field("maxLevel", &ExtraEpisodeInterval::maxLevel);
}

} // namespace skyrowan
