#pragma once

#include "engine/core/Value.h"

#include <string>
#include <string_view>

namespace skyrowan {

class RealmContract;
class RealmHelperData;
class StartGameContract;
class StoryRealmContract;

/// The save's records of episode realms, and their scores that wait for the server. Times are given in seconds.
class SavedEpisodes {
public:
    static void updateExtraEpisodeStartTime(double time, std::string_view realm);
    /// For server episodes only.
    static void updateExtraEpisodeDisplayStartTime(double time, std::string_view realm);
    static void resetExtraEpisodeStartTime(std::string_view realm);
    static void resetExtraEpisodeProgress(std::string_view realm);
    static void resetExtraEpisode(std::string_view realm);

    static void completeExtraEpisode(std::string_view realm);
    static void completeStoryEpisode(std::string_view realm);
    static void completeServerExtraEpisode(std::string_view realm);
    static void completeBackgroundServerExtraEpisode(std::string_view realm);
    static void completeAdditionalExtraServerEpisode(std::string_view realm);
    static void completeSingleTimerServerExtraEpisode(std::string_view realm);

    /// Moves the story block on to the episode of the player's level.
    static void updateStoryRealmContract();
    /// Marks a server episode as seen.
    static void updateServerRealmStatus(std::string_view realm);
    /// For the extra-episode test mode: switches to that episode.
    static Ref<RealmContract> updateRealmData(std::string_view key);
    static void updateTutorial(std::string_view tutorial, std::string_view realm);

    /// A new copy at every call.
    static Ref<RealmHelperData> getExtraEpisodesHelperData();
    static void saveExtraEpisodesHelperData(const RealmHelperData* data);
    /// Empty for none.
    static std::string extraEpisodeTriggeredKey();
    static void updateExtraEpisodeTriggeredKey(std::string_view key);
    static int extraEpisodeTriggeredLevel();
    static void updateExtraEpisodeTriggeredLevel(int level);

    /// Queues the episode's won levels for the server. The test mode is a repair, which claims all its levels.
    static void updateExtraEpisodeSyncData(std::string_view realm, bool testMode = false);
    /// A map from realm to its map of scores, with "testKey" in a repair; null when there is nothing to send.
    static Value getRealmsDataToSync();
    /// Drops the story scores that the answer lists, unless they have improved on `sent`, the request's map of realms.
    static void onRealmDataSynced(const Value& answer, const Value& sent);
    /// The same for an answer that is a save record already.
    static void onRealmDataSynced(const StartGameContract& answer, const Value& sent);
    /// Prepares the repair for a server that refused a level.
    static void tryToFixExtraEpisodeSyncData();

private:
    friend class SavedHistory;

    static Ref<RealmContract> getExtraEpisode(std::string_view realm);
    /// Drops the scores of the story episode that `story` lists and clears the test flag.
    static void acknowledgeStory(const Ref<StoryRealmContract>& story, const Value& sent);
};

} // namespace skyrowan
