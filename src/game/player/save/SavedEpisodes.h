#pragma once

#include "engine/core/Value.h"
#include "game/player/EpisodeRecords.h"

#include <string>
#include <string_view>

namespace skyrowan {

class StartGameContract;
class StoryRealmContract;

/// The save's records of episode realms (the context's `EpisodeRecords`, which it answers), and their scores that wait
/// for the server. Times are given in seconds.
class SavedEpisodes : public EpisodeRecords {
public:
    void updateExtraEpisodeStartTime(double time, std::string_view realm) override;
    void updateExtraEpisodeDisplayStartTime(double time, std::string_view realm) override;
    void resetExtraEpisodeStartTime(std::string_view realm) override;
    void resetExtraEpisodeProgress(std::string_view realm) override;
    void resetExtraEpisode(std::string_view realm) override;

    void completeExtraEpisode(std::string_view realm) override;
    void completeStoryEpisode(std::string_view realm) override;
    void completeServerExtraEpisode(std::string_view realm) override;
    void completeBackgroundServerExtraEpisode(std::string_view realm) override;
    void completeAdditionalExtraServerEpisode(std::string_view realm) override;
    void completeSingleTimerServerExtraEpisode(std::string_view realm) override;

    void updateStoryRealmContract() override;
    void updateServerRealmStatus(std::string_view realm) override;
    Ref<RealmContract> updateRealmData(std::string_view key) override;
    void updateTutorial(std::string_view tutorial, std::string_view realm) override;

    Ref<RealmHelperData> getExtraEpisodesHelperData() override;
    void saveExtraEpisodesHelperData(const RealmHelperData* data) override;
    std::string extraEpisodeTriggeredKey() override;
    void updateExtraEpisodeTriggeredKey(std::string_view key) override;
    int extraEpisodeTriggeredLevel() override;
    void updateExtraEpisodeTriggeredLevel(int level) override;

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
