#pragma once

#include "engine/core/Ref.h"
#include "game/session/Service.h"

#include <string>
#include <string_view>

namespace skyrowan {

class RealmContract;
class RealmHelperData;

/// The save's records of the episode realms: each episode's start and progress, its end, its tutorial, which story
/// episode the save keeps, a server episode seen, and beside the save the realms' helper data ("realmHelperData") and
/// the extra episode triggered and at which level ("extraEpisodeTrigger", "extraEpisodeTriggerLevel") in the store
/// "local". Times are given in seconds. The save answers it (`SavedEpisodes`, given by `assembleContext`); in a context
/// not given its answer, these harmless answers stand: no episode is held, so a change keeps nothing; the helper data
/// is a new record, and nothing was triggered.
class EpisodeRecords : public Service {
public:
    virtual ~EpisodeRecords() = default;

    virtual void updateExtraEpisodeStartTime(double /*time*/, std::string_view /*realm*/) {}
    /// For server episodes only.
    virtual void updateExtraEpisodeDisplayStartTime(double /*time*/, std::string_view /*realm*/) {}
    virtual void resetExtraEpisodeStartTime(std::string_view /*realm*/) {}
    virtual void resetExtraEpisodeProgress(std::string_view /*realm*/) {}
    virtual void resetExtraEpisode(std::string_view /*realm*/) {}

    virtual void completeExtraEpisode(std::string_view /*realm*/) {}
    virtual void completeStoryEpisode(std::string_view /*realm*/) {}
    virtual void completeServerExtraEpisode(std::string_view /*realm*/) {}
    virtual void completeBackgroundServerExtraEpisode(std::string_view /*realm*/) {}
    virtual void completeAdditionalExtraServerEpisode(std::string_view /*realm*/) {}
    virtual void completeSingleTimerServerExtraEpisode(std::string_view /*realm*/) {}

    /// Moves the story block on to the episode of the player's level.
    virtual void updateStoryRealmContract() {}
    /// Marks a server episode as seen.
    virtual void updateServerRealmStatus(std::string_view /*realm*/) {}
    /// For the extra-episode test mode: switches to that episode; none outside it.
    virtual Ref<RealmContract> updateRealmData(std::string_view /*key*/) { return nullptr; }
    virtual void updateTutorial(std::string_view /*tutorial*/, std::string_view /*realm*/) {}

    /// A new copy at every call.
    virtual Ref<RealmHelperData> getExtraEpisodesHelperData();
    virtual void saveExtraEpisodesHelperData(const RealmHelperData* /*data*/) {}
    /// Empty for none.
    virtual std::string extraEpisodeTriggeredKey() { return {}; }
    virtual void updateExtraEpisodeTriggeredKey(std::string_view /*key*/) {}
    virtual int extraEpisodeTriggeredLevel() { return 0; }
    virtual void updateExtraEpisodeTriggeredLevel(int /*level*/) {}
};

} // namespace skyrowan
