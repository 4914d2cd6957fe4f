#pragma once

#include "game/records/save/RealmContract.h"
#include "game/shell/episodes/ExtraEpisodeSettings.h"

#include <string>
#include <vector>

namespace skyrowan {

class ExtraEpisodeData;

/// Chooses which local extra episode the player is offered next, from the episodes' stretches of main-map levels and
/// their priorities. `lul` is the highest level of the main map's history.
class ExtraEpisodesCarousele {
public:
    using Intervals = std::vector<Ref<ExtraEpisodeInterval>>;

    static constexpr auto CAROUSELE_INTERVALS_PASS = "carouseleIntervalsPass";
    static constexpr auto CAROUSELE_INTERVALS_CONTINUOUS = "carouseleIntervalsContinuous";
    static constexpr auto CAROUSELE_INTERVALS_PASS_CONTINUOUS = "carouseleIntervalsPassContinuous";

    ExtraEpisodesCarousele() = delete;

    static const std::string& pickMode();
    static void setPickMode(std::string mode);

    /// Without `lul`, the last won level of the main map.
    static bool isExtraEpisodeOutdated(const RealmContract* realmUserData, int lul = 0);
    static std::string getExtraEpisodeKeyByLul(int lul);
    /// None when no episode follows.
    static Ref<RealmContract> getNextExtraEpisode(RealmContract* realmUserData = nullptr, int lul = 1,
                                                  bool isCompleted = false);
    /// The record to keep: the given one, or the next by one step.
    static Ref<RealmContract> updateRealmUserData(RealmContract* realmUserData, int lul);
    /// For the developer's episode mode; a record without a key outside it.
    static Ref<RealmContract> setExtraEpisode(const std::string& episodeKey);

    static Ref<ExtraEpisodeInterval> getCurrentEpisodeInterval(int lul);
    static Ref<ExtraEpisodeInterval> getNextEpisodeInterval(int lul);
    static Ref<ExtraEpisodeInterval> getNextEpisodeIntervalByPriority(const std::string& key, int lul = 1);
    /// Forgets what was read of the episodes, for tests that configure them anew.
    static void resetCaches();

private:
    static const Intervals& episodesIntervalsByLevel();
    static const Intervals& episodesByPriority();
    static int maxLevel();
    static bool isNextExtraEpisodeRequiredByLul(const RealmContract& record, int lul);
    static void checkBounds(ExtraEpisodeInterval* interval);
    static Ref<RealmContract> makeRecord(const ExtraEpisodeData* episode, int levelStart, int maxAvailableLevel);
    static Ref<RealmContract> recordFor(const ExtraEpisodeInterval* interval);
    static Ref<RealmContract> nextContinuous(RealmContract* record, int lul, bool isCompleted);
    static Ref<RealmContract> nextPass(RealmContract* record, int lul, bool isCompleted, bool isContinuous);
};

} // namespace skyrowan
