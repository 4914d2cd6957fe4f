#pragma once

#include "foundation/records/Record.h"

#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

/// What the device remembers of episodes beyond their own records.
class RealmHelperData : public Record<RealmHelperData> {
public:
    static void describe(Members<RealmHelperData>& members);

    /// Lists the episode once its progress text has no step left undone.
    RealmHelperData& updateCompletedTutorial(std::string_view key, std::string_view tutorial);
    bool hasCompletedTutorial(std::string_view key) const;
    RealmHelperData& resetRewardedEpisode();

    /// The episode completed last, which the next load of the save moves on from.
    std::string rewardedEpisodeKey;
    std::vector<std::string> completedTutorials;
};

} // namespace skyrowan
