/*
 * Picks the story episode that fits a progress number and builds the save's record from its
 * settings. One path returns the record to keep and leaves storing it to the caller. The other
 * puts a record into the save for a moment, so that the pending scores are updated while it stands
 * there, then puts the former one back.
 */
#include "game/player/save/SavedStory.h"

#include "game/player/EpisodeRecords.h"
#include "game/player/PendingScores.h"
#include "game/player/contracts/RealmHelperData.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/save/GameSave.h"
#include "game/session/Context.h"
#include "game/shell/Realms.h"
#include "game/shell/episodes/EpisodeGroup.h"

namespace skyrowan {
namespace {

EpisodeGroup& stories() {
    return EpisodeGroup::named(Realms::REALMS_CONFIG_SE);
}

} // namespace

// The bounds are tested against `lul - 1`: with a stretch of 21 to 40, a `lul` of 41 tests 40 and
// still matches. A soft search drops the upper bound, so progress past that stretch still finds
// it.
Ref<ExtraEpisodeData> SavedStory::getExtraEpisodeDataByLul(int lul, bool softSearch) {
    const int level = lul - 1;
    Ref<ExtraEpisodeData> found;
    for (const auto& [key, episode] : stories().episodes()) {
        const auto& settings = episode->settings;
        if (!settings || settings->avaliableLevel > level || (!softSearch && settings->maxLevel < level)) {
            continue;
        }
        // Where stretches overlap, the one that starts last wins; at equal starts the first one
        // met stays.
        if (!found || settings->avaliableLevel > found->settings->avaliableLevel) {
            found = episode;
        }
    }
    return found;
}

Ref<ExtraEpisodeSettings> SavedStory::settingsOf(const std::string& key) {
    const auto episode = stories().byKey(key);
    return episode ? episode->settings : nullptr;
}

// The episode must have settings, which `getExtraEpisodeDataByLul` ensures by skipping those
// without.
Ref<StoryRealmContract> SavedStory::makeRecord(const ExtraEpisodeData& episode) {
    const auto record = make<StoryRealmContract>();
    record->key = episode.key;
    record->levelStart = episode.settings->avaliableLevel;
    record->setDuration(episode.settings->durationMinutes() * 60);
    record->setMaxAvailableLevel(episode.settings->maxLevel);
    if (context().get<EpisodeRecords>().getExtraEpisodesHelperData()->hasCompletedTutorial(episode.key)) {
        record->tutorial = "1";
    }
    return record;
}

Ref<StoryRealmContract> SavedStory::updateRealmUserData(StoryRealmContract* current, int lul) {
    const auto episode = getExtraEpisodeDataByLul(lul);
    if (!current) {
        return episode ? makeRecord(*episode) : nullptr;
    }
    if (!episode) {
        return nullptr;
    }
    // A record without a duration gives way to one found a level further on, made anew even if
    // that is the same story. With none there, it stays.
    if (current->duration() == 0) {
        const auto following = getExtraEpisodeDataByLul(lul + 1);
        return following ? makeRecord(*following) : Ref<StoryRealmContract>(current);
    }
    if (episode->key != current->key) {
        return makeRecord(*episode);
    }
    return current;
}

void SavedStory::updateLastStoryRealmContract(int lul) {
    auto& save = *context().get<GameSave>().startGameContract();
    // This reference keeps the former record alive while the field holds another; it may be null,
    // and null is then put back.
    const Ref<StoryRealmContract> held = save.storyRealm;
    const auto episode = getExtraEpisodeDataByLul(lul, true);
    if (!episode || (held && held->key == episode->key)) {
        return;
    }
    save.storyRealm = makeRecord(*episode);
    context().get<GameSave>().updateStartGameContract();
    context().get<PendingScores>().updateExtraEpisodeSyncData(episode->key, true);
    save.storyRealm = held;
    context().get<GameSave>().updateStartGameContract();
}

} // namespace skyrowan
