/*
 * Keeps two notes on episodes: the key of the one rewarded last and a list of those whose tutorial
 * is done. Both updating methods return the object itself, so calls can be chained.
 */
#include "game/player/contracts/RealmHelperData.h"

#include <algorithm>

namespace skyrowan {

void RealmHelperData::describe(Members<RealmHelperData>& members) {
    members.field("rewardedEpisodeKey", &RealmHelperData::rewardedEpisodeKey);
    members.field("completedTutorials", &RealmHelperData::completedTutorials);
}

RealmHelperData& RealmHelperData::updateCompletedTutorial(std::string_view key, std::string_view tutorial) {
    // A '0' marks an undone step: "111" is done, "101" is not. Empty text counts as not done,
    // though it holds no '0'.
    const bool isDone = !tutorial.empty() && tutorial.find('0') == tutorial.npos;
    // The lookup keeps each key in the list once, however often the same progress is reported.
    if (isDone && !key.empty() && !hasCompletedTutorial(key)) {
        completedTutorials.emplace_back(key);
    }
    return *this;
}

bool RealmHelperData::hasCompletedTutorial(std::string_view key) const {
    return std::find(completedTutorials.begin(), completedTutorials.end(), key) != completedTutorials.end();
}

RealmHelperData& RealmHelperData::resetRewardedEpisode() {
    rewardedEpisodeKey.clear();
    return *this;
}

} // namespace skyrowan
