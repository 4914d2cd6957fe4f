/*
 * Calls by which the game changes an episode's record knowing only the realm's name. A name that
 * matches no record raises no error, and the methods without a result do not tell. One private
 * lookup finds the record for most of them.
 */
#pragma once

#include "game/player/EpisodeRecords.h"

#include <string>
#include <string_view>

namespace skyrowan {

/// The save's records of episode realms: the context's `EpisodeRecords`, which it answers. Times are given in seconds.
class SavedEpisodes : public EpisodeRecords {
public:
    // A time of 0 also marks the realm as not visited.
    void updateExtraEpisodeStartTime(double time, std::string_view realm) override;
    void updateExtraEpisodeDisplayStartTime(double time, std::string_view realm) override;
    void resetExtraEpisodeStartTime(std::string_view realm) override;
    void resetExtraEpisodeProgress(std::string_view realm) override;
    void resetExtraEpisode(std::string_view realm) override;

    // The caller must pick the completion for the realm's kind: each looks only in that kind's
    // place, so a wrong one leaves the record as it was.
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

private:
    friend class SavedHistory;

    // Null when no record matches or the matching server ones are outdated.
    static Ref<RealmContract> getExtraEpisode(std::string_view realm);
};

} // namespace skyrowan
