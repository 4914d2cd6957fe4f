#pragma once

#include "engine/core/Ref.h"
#include "game/records/save/RealmContract.h"

#include <string>

namespace skyrowan {

class ExtraEpisodeData;
class ExtraEpisodeSettings;

/// Which story episode the save keeps: the story of the stretch of main-map levels that the player's progress has
/// reached, read from the story episodes' group (`EpisodeGroup`) as the game in play set it up.
class SavedStory {
public:
    SavedStory() = delete;

    /// The record to keep at that progress: the given one, a new one, or none.
    static Ref<StoryRealmContract> updateRealmUserData(StoryRealmContract* current, int lul);
    /// Records the scores of the story at that progress for the next synchronisation; the save keeps its record.
    static void updateLastStoryRealmContract(int lul);
    /// The story episode of the stretch that holds the level before `lul`.
    static Ref<ExtraEpisodeData> getExtraEpisodeDataByLul(int lul, bool softSearch = false);
    /// The settings of the named story; none without them.
    static Ref<ExtraEpisodeSettings> settingsOf(const std::string& key);

private:
    static Ref<StoryRealmContract> makeRecord(const ExtraEpisodeData& episode);
};

} // namespace skyrowan
