/*
 * Finds and changes the episode realms of the loaded save: the local realm, the story realm and
 * four kinds of server episode. A table for each server kind names its test and its two lists, so
 * that one lookup and one closing routine serve all four. Changes are made in the records the save
 * holds, and then the save is written through `LiveSave`. The helper data and the trigger's key
 * and level lie apart from it, in `LocalStorage`, and take effect without a write of the save.
 */
#include "game/player/save/SavedEpisodes.h"

#include "engine/core/Numbers.h"
#include "foundation/time/TimeUtil.h"
#include "game/player/AppUserModel.h"
#include "game/player/contracts/RealmHelperData.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/save/ExtraEpisodesCarousele.h"
#include "game/player/save/LiveSave.h"
#include "game/player/save/SaveRules.h"
#include "game/player/save/SavedHistory.h"
#include "game/player/save/SavedStory.h"
#include "game/session/Context.h"
#include "game/session/DebugSwitches.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"
#include "game/shell/storage/LocalStorage.h"

#include <algorithm>

namespace skyrowan {
namespace {

constexpr auto HELPER_DATA_KEY = "realmHelperData";
constexpr auto TRIGGER_KEY = "extraEpisodeTrigger";
constexpr auto TRIGGER_LEVEL_KEY = "extraEpisodeTriggerLevel";

/// Where the save keeps one kind of server episode.
struct QuestLists {
    bool (*holdsRealm)(std::string_view realm);
    // Pointers to members rather than to lists, so that the constant tables below fit whichever
    // save is live: `save.*lists.plain` picks the list out of that one.
    std::vector<Ref<QuestDataItem>> StartGameContract::*plain;
    std::vector<Ref<QuestConditionsItem>> StartGameContract::*conditional;
};

using Save = StartGameContract;
constexpr QuestLists ADDITIONAL{&Realms::isAdditionalEpisodeServer, &Save::additionalQuest,
                                &Save::additionalQuestConditions};
constexpr QuestLists EXTRA{&Realms::isExtraEpisodeServer, &Save::quest, &Save::questConditions};
constexpr QuestLists BACKGROUND{&Realms::isBackgroundEpisodeServer, &Save::backgroundQuest,
                                &Save::backgroundQuestConditions};
constexpr QuestLists SINGLE_TIMER{&Realms::isSingleTimerEpisodeServer, &Save::singleTimerQuest,
                                  &Save::singleTimerQuestConditions};

// The kinds are asked in this order and the first that holds the realm wins. Null for an empty
// name, which is never put to the tests, and for a realm that is of no server kind; callers must
// check for it.
const QuestLists* listsOf(std::string_view realm) {
    for (const QuestLists* lists : {&ADDITIONAL, &EXTRA, &BACKGROUND, &SINGLE_TIMER}) {
        if (!realm.empty() && lists->holdsRealm(realm)) {
            return lists;
        }
    }
    return nullptr;
}

// False for an empty entry or one without an episode. Lists can hold such entries, since closing
// an episode may empty its slot and leave it in place.
bool grants(const QuestDataItem* entry, std::string_view realm) {
    return entry && entry->episode() && entry->episode()->key == realm;
}

/// The realm's records that are on offer in these entries.
std::vector<Ref<RealmServerContract>> currentEpisodes(const std::vector<Ref<QuestDataItem>>& entries,
                                                      std::string_view realm) {
    // The order of the entries is kept, so the front of the result is the first one listed.
    std::vector<Ref<RealmServerContract>> episodes;
    for (const auto& entry : entries) {
        if (grants(entry, realm) && !ExtraEpisodesCarousele::isExtraEpisodeOutdated(entry->episode())) {
            episodes.push_back(entry->episode());
        }
    }
    return episodes;
}

// A slot that is empty gives a null entry, which `grants` later passes over.
std::vector<Ref<QuestDataItem>> chosenEntries(const std::vector<Ref<QuestConditionsItem>>& slots) {
    std::vector<Ref<QuestDataItem>> entries;
    for (const auto& slot : slots) {
        entries.push_back(slot ? slot->chosenEntry() : nullptr);
    }
    return entries;
}

/// Ends the realm's first plain entry and all its conditional ones; `alsoPlain` and `alsoConditional` add the rest.
void closeServerEpisode(Save& save, const QuestLists& lists, std::string_view realm,
                        void (*alsoPlain)(Ref<QuestDataItem>& slot),
                        void (*alsoConditional)(RealmServerContract& episode) = nullptr) {
    auto& plain = save.*lists.plain;
    // The plain entry is closed even if its time has run out, as only the name is compared here.
    const auto slot = std::ranges::find_if(plain, [realm](const auto& entry) { return grants(entry, realm); });
    if (slot != plain.end()) {
        (*slot)->d->setDuration(0);
        // The callback gets the slot and not just the record, because it may empty it. The
        // duration must therefore be set before, while the entry is still there.
        alsoPlain(*slot);
    }
    // Only conditional records still on offer are ended. They are gathered before the first is
    // changed, so setting one duration to 0 cannot drop another from the loop.
    for (const auto& episode : currentEpisodes(chosenEntries(save.*lists.conditional), realm)) {
        episode->setDuration(0);
        if (alsoConditional) {
            alsoConditional(*episode);
        }
    }
}

// The end is kept in milliseconds while the clock answers in seconds: 2,000 seconds are stored as
// 2,000,000.
void stampEnd(RealmServerContract& episode) {
    episode.end = TimeUtil::getCurrentTimestampSec() * MILLISECONDS_PER_SECOND;
}

int lulOf(const Save& save) {
    return SavedHistory::getLulByHistory(save.history());
}

Ref<RealmHelperData> storedHelperData() {
    return LocalStorage::getOrCreateRecord<RealmHelperData>(HELPER_DATA_KEY);
}

void storeHelperData(const RealmHelperData* data) {
    LocalStorage::saveObject(HELPER_DATA_KEY, data);
}

// Reads the stored data, resets that one part and puts the whole record back, so the completed
// tutorials kept with it must come from the store and not from a fresh record.
void clearRewardedEpisode() {
    storeHelperData(&storedHelperData()->resetRewardedEpisode());
}

} // namespace

// The local realm and the story realm come first and are returned whatever their times; a server
// record is returned only while it is not outdated. The result is the save's own record, so what a
// caller changes in it is saved by the next write.
Ref<RealmContract> SavedEpisodes::getExtraEpisode(std::string_view realm) {
    Save& save = LiveSave::held();
    if (save.realm && save.realm->key == realm) {
        return save.realm;
    }
    if (save.storyRealm && save.storyRealm->key == realm) {
        return save.storyRealm;
    }
    const QuestLists* lists = listsOf(realm);
    if (!lists) {
        return nullptr;
    }
    const auto& slots = save.*lists->conditional;
    // A single conditional slot is enough to set the plain list aside: with one slot for realm A
    // and a plain entry for realm B, a search for B finds nothing.
    const auto episodes = currentEpisodes(slots.empty() ? save.*lists->plain : chosenEntries(slots), realm);
    return episodes.empty() ? nullptr : episodes.front();
}

void SavedEpisodes::updateExtraEpisodeStartTime(double time, std::string_view realm) {
    if (const auto episode = getExtraEpisode(realm)) {
        // Server records keep their start in milliseconds and the others in seconds: a time of 90
        // is stored as 90,000 in the first and as 90 in the second.
        episode->setStart(is<RealmServerContract>(episode) ? time * MILLISECONDS_PER_SECOND : time);
        // A start of 0 means not begun, which is how the reset below also takes back the visit.
        episode->visited = time > 0;
    }
    LiveSave::write();
}

void SavedEpisodes::updateExtraEpisodeDisplayStartTime(double time, std::string_view realm) {
    // Only server records have a display start; for another realm, or none found, nothing is
    // changed or written.
    if (auto* episode = as<RealmServerContract>(getExtraEpisode(realm))) {
        episode->displayStart = time * MILLISECONDS_PER_SECOND;
        LiveSave::write();
    }
}

void SavedEpisodes::resetExtraEpisodeStartTime(std::string_view realm) {
    updateExtraEpisodeStartTime(0, realm);
}

// Empties the history but leaves the start time and the visit, which `resetExtraEpisode` clears as
// well.
void SavedEpisodes::resetExtraEpisodeProgress(std::string_view realm) {
    if (const auto episode = getExtraEpisode(realm)) {
        episode->history()->clear();
    }
    LiveSave::write();
}

void SavedEpisodes::resetExtraEpisode(std::string_view realm) {
    resetExtraEpisodeProgress(realm);
    resetExtraEpisodeStartTime(realm);
}

void SavedEpisodes::completeExtraEpisode(std::string_view realm) {
    Save& save = LiveSave::held();
    if (save.realm && save.realm->key == realm) {
        // The held realm is both the argument and the place of the result, so its successor takes
        // over at once. Another realm's name leaves it alone, though the rewarded episode is
        // cleared all the same.
        save.realm = ExtraEpisodesCarousele::getNextExtraEpisode(save.realm, lulOf(save), true);
    }
    clearRewardedEpisode();
    LiveSave::write();
}

// The finished story realm stays in the save, marked, until `updateStoryRealmContract` works out
// what follows.
void SavedEpisodes::completeStoryEpisode(std::string_view realm) {
    if (const auto story = LiveSave::held().storyRealm; story && story->key == realm) {
        story->setFinished(true);
    }
    clearRewardedEpisode();
    LiveSave::write();
}

void SavedEpisodes::completeServerExtraEpisode(std::string_view realm) {
    // The slot is emptied, not erased, so the other entries keep their positions and the list its
    // length.
    closeServerEpisode(LiveSave::held(), EXTRA, realm, [](auto& slot) { slot.reset(); });
    LiveSave::write();
}

// The record stays in its list with a duration of 0, and the end is stamped on plain and
// conditional records alike.
void SavedEpisodes::completeBackgroundServerExtraEpisode(std::string_view realm) {
    closeServerEpisode(
        LiveSave::held(), BACKGROUND, realm, [](auto& slot) { stampEnd(*slot->d); }, &stampEnd);
    LiveSave::write();
}

void SavedEpisodes::completeAdditionalExtraServerEpisode(std::string_view realm) {
    // The plain record stays but loses its start and history; the conditional ones get only the
    // duration of 0.
    closeServerEpisode(LiveSave::held(), ADDITIONAL, realm, [](auto& slot) {
        slot->d->setStart(0);
        slot->d->setHistory(nullptr);
        stampEnd(*slot->d);
    });
    LiveSave::write();
}

void SavedEpisodes::completeSingleTimerServerExtraEpisode(std::string_view realm) {
    const auto leaveAndEmpty = [](auto& slot) {
        // The flag goes before the reset, since the record cannot be reached through the slot
        // afterwards.
        slot->d->visited = false;
        slot.reset();
    };
    const auto leave = [](auto& episode) { episode.visited = false; };
    closeServerEpisode(LiveSave::held(), SINGLE_TIMER, realm, leaveAndEmpty, leave);
    LiveSave::write();
}

void SavedEpisodes::updateStoryRealmContract() {
    Save& save = LiveSave::held();
    save.storyRealm = SavedStory::updateRealmUserData(save.storyRealm, lulOf(save));
    LiveSave::write();
}

void SavedEpisodes::updateServerRealmStatus(std::string_view realm) {
    const QuestLists* lists = listsOf(realm);
    if (!lists) {
        return;
    }
    bool wasNew = false;
    for (const auto& entry : LiveSave::held().*lists->plain) {
        if (entry && entry->d && entry->d->key == realm) {
            // `std::exchange` clears the flag and hands back its old value, so one new entry among
            // several is enough to set `wasNew`, and a second call finds none and spares the
            // write.
            wasNew |= std::exchange(entry->d->isNew, false);
        }
    }
    if (wasNew) {
        LiveSave::write();
    }
}

// Answers null and changes nothing outside the EE mode. Asked for the realm already held, it keeps
// that record with its progress.
Ref<RealmContract> SavedEpisodes::updateRealmData(std::string_view key) {
    if (!DebugSwitches::isEEMode()) {
        return nullptr;
    }
    Save& save = LiveSave::held();
    // A save that holds no local realm yet, as where none was on before the mode, takes the new one as well.
    if (!save.realm || save.realm->key != key) {
        if (save.realm) {
            // Run for its clearing of the rewarded episode; the successor it puts into the save is
            // replaced by the chosen realm just below.
            completeExtraEpisode(save.realm->key);
        }
        save.realm = ExtraEpisodesCarousele::setExtraEpisode(std::string(key));
        Main::userModel()->setRealmUserData(save.realm);
    }
    LiveSave::write();
    return save.realm;
}

void SavedEpisodes::updateTutorial(std::string_view tutorial, std::string_view realm) {
    if (isMainMap(realm)) {
        LiveSave::held().tutorial = tutorial;
    } else {
        if (const auto episode = getExtraEpisode(realm)) {
            episode->tutorial = tutorial;
        }
        // Noted in the helper data even if the realm has no record on offer, so the tutorial still
        // counts as completed there.
        storeHelperData(&storedHelperData()->updateCompletedTutorial(realm, tutorial));
    }
    LiveSave::write();
}

Ref<RealmHelperData> SavedEpisodes::getExtraEpisodesHelperData() {
    return storedHelperData();
}

void SavedEpisodes::saveExtraEpisodesHelperData(const RealmHelperData* data) {
    storeHelperData(data);
}

// Empty when nothing was stored, so a caller cannot tell that from a stored empty key.
std::string SavedEpisodes::extraEpisodeTriggeredKey() {
    return LocalStorage::getString(TRIGGER_KEY).value_or("");
}

void SavedEpisodes::updateExtraEpisodeTriggeredKey(std::string_view key) {
    LocalStorage::saveString(TRIGGER_KEY, key);
}

int SavedEpisodes::extraEpisodeTriggeredLevel() {
    return toInt32(LocalStorage::getNumber(TRIGGER_LEVEL_KEY));
}

void SavedEpisodes::updateExtraEpisodeTriggeredLevel(int level) {
    LocalStorage::saveNumber(TRIGGER_LEVEL_KEY, level);
}

} // namespace skyrowan
