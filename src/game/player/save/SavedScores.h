#pragma once

#include "game/player/PendingScores.h"

namespace skyrowan {

class StoryRealmContract;

/// The scores that wait for the server as the player's stats keep them: the context's `PendingScores`, which it
/// answers.
class SavedScores : public PendingScores {
public:
    void setScoresToSync(int level, double scores) override;
    void queueLockerMarker() override;
    Value getScoresToSync() override;
    void onScoresSynced(const Value& answer, const Value& sent) override;
    void onScoresSynced(const StartGameContract& answer, const Value& sent) override;
    void queueScoresUnknownTo(const History& known) override;
    void setOptionalScoresToSync(int level, double scores) override;
    Value getOptionalScoresToSync() override;
    void onOptionalScoresSynced(const Value& sent) override;
    std::string getStoredScores(std::string_view realm) override;

    void updateExtraEpisodeSyncData(std::string_view realm, bool testMode) override;
    Value getRealmsDataToSync() override;
    void onRealmDataSynced(const Value& answer, const Value& sent) override;
    void onRealmDataSynced(const StartGameContract& answer, const Value& sent) override;
    void tryToFixExtraEpisodeSyncData() override;

private:
    /// Drops the scores of the story episode that `story` lists and clears the test flag.
    static void acknowledgeStory(const Ref<StoryRealmContract>& story, const Value& sent);
};

} // namespace skyrowan
