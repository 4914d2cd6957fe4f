/*
 * Records level results and unlocks in the live save and opens the level that follows a won one.
 * getHistoryForRealm finds the list to work on, and that list is shared with the save, so a
 * changed entry is already part of it and LiveSave::write only has to store it. Results of the
 * regular map are also queued in PendingScores. Those of a running story episode are gathered
 * there from the history itself, which therefore has to be changed first. The counting methods at
 * the end change nothing and tell how far the player is.
 */
#include "game/player/save/SavedHistory.h"

#include "foundation/config/Config.h"
#include "game/player/AppUserModel.h"
#include "game/player/EpisodeRecords.h"
#include "game/player/LevelHelper.h"
#include "game/player/PendingScores.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/save/ExtraEpisodesCarousele.h"
#include "game/player/save/LiveSave.h"
#include "game/player/save/SaveRules.h"
#include "game/player/save/SavedEpisodes.h"
#include "game/player/save/SavedStory.h"
#include "game/records/save/OptionalLevelsUserData.h"
#include "game/session/Context.h"
#include "game/session/DebugSwitches.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"
#include "game/shell/episodes/ExtraEpisodeData.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace skyrowan {
namespace {

constexpr double UNLOCKED_SCORE = HistoryItemContract::UNLOCKED_SCORE;

Ref<HistoryItemContract> lastEntry(const History& history) {
    return history->empty() ? nullptr : history->back();
}

// Searches from the back, so the points must be in ascending order. With points 5, 10 and 15,
// level 10 gives 5, as the point has to lie strictly below; level 5 gives 0, which stands for no
// check point.
int lastCheckPointBelow(const std::vector<int>& checkPoints, int level) {
    const auto found =
        std::find_if(checkPoints.rbegin(), checkPoints.rend(), [level](int point) { return point < level; });
    return found == checkPoints.rend() ? 0 : *found;
}

// The highest level of the history is open but not counted as done: with 20 levels and a highest
// of 5, 20 - (5 - 1) = 16 are left. A story that is not this episode or has not started counts in
// full, and one that has started and has duration 0 counts as nothing.
int storyLevelsLeft(const std::string& key, int levelsAmount, const RealmContract* story) {
    if (!story || story->key != key || story->start() <= 0) {
        return levelsAmount;
    }
    return story->duration() == 0 ? 0 : levelsAmount - (SavedHistory::getLulByHistory(story->history()) - 1);
}

} // namespace

// A level without an entry gets no result and queues no score, but the next level is still checked
// and the save still written. The result goes in before openNextLevel, which looks at whether the
// last entry is won.
void SavedHistory::updateHistory(int level, double scores, int stars, std::string_view realm) {
    if (const auto entry = HistoryItemContract::find(getHistoryForRealm(realm), level)) {
        if (DebugSwitches::isLevelMode()) {
            entry->setResult(scores, stars);
        } else {
            entry->improve(scores, stars);
        }
        if (isMainMap(realm)) {
            context().get<PendingScores>().setScoresToSync(level, scores);
        }
    }
    openNextLevel(realm);
    LiveSave::write();

    const auto story = LiveSave::held().storyRealm;
    // The sync data is built from the won entries of this realm's history, so this has to follow
    // the change of the entry above.
    if (story && story->key == realm && story->duration() > 0 && Realms::isStoryEpisode(realm)) {
        context().get<PendingScores>().updateExtraEpisodeSyncData(realm);
    }
}

// Adds at most one entry, and only behind a won one. A repeated call therefore changes nothing
// until the newly opened level is won as well.
void SavedHistory::openNextLevel(std::string_view realm) {
    const History history = getHistoryForRealm(realm);
    const auto last = lastEntry(history);
    if (!last || !last->isWon()) {
        return;
    }
    const bool endsWithLastLevel = !isMainMap(realm) && Realms::isExtraEpisodeServer(realm);
    // With a count of 100, winning level 100 still opens 101 on the regular map, while an extra
    // server episode stops at 100.
    if (last->level() >= LevelHelper::getLevelsAmount() + (endsWithLastLevel ? 0 : 1)) {
        return;
    }
    history->add(HistoryItemContract::of(last->level() + 1));
    if (isMainMap(realm)) {
        LiveSave::held().game->level = last->level() + 1;
    }
}

// Unlike updateHistory, this adds an entry for a level that has none, as optional levels are not
// opened one after the other here.
void SavedHistory::updateOptionalHistory(int level, double scores, int stars) {
    const History history = LiveSave::held().optionalLevels->history;
    if (const auto entry = HistoryItemContract::find(history, level)) {
        entry->improve(scores, stars);
    } else {
        history->add(HistoryItemContract::of(level, scores, stars));
    }
    LiveSave::write();
}

// Acts only if the given level is the last entry of the episode's history. With check points 5 and
// 10 and level 8, entries 6 to 8 go and 5 stays; if 5 is won, openNextLevel then opens 6 again.
void SavedHistory::dropHistoryToCheckPoint(std::string_view realm, int level, int) {
    const auto* episode = as<RealmServerContract>(SavedEpisodes::getExtraEpisode(realm));
    if (!episode || episode->checkPoints.empty()) {
        return;
    }
    const auto last = lastEntry(episode->history());
    if (!last || last->level() != level) {
        return;
    }
    const int checkPoint = lastCheckPointBelow(episode->checkPoints, level);
    episode->history()->removeIf([checkPoint](const auto& entry) { return !entry || entry->level() > checkPoint; });
    openNextLevel(realm);
    LiveSave::write();
}

void SavedHistory::resetHistory(int level, std::string_view realm) {
    if (!DebugSwitches::isLevelMode()) {
        return;
    }
    const History history = getHistoryForRealm(realm);
    // Level 0 matches each entry, null ones included. With another level a null entry does not
    // match, and neither does an entry above that level.
    const auto isCut = [level](const auto& entry) { return level == 0 || (entry && entry->level() <= level); };
    history->cutFrom(isCut);
}

// The list replaces the one of the part of the save that holds the realm. If no part holds it, the
// list is dropped, but the write and the story update still run.
void SavedHistory::updateHistoryAfterMerge(History history, std::string_view realm) {
    StartGameContract& save = LiveSave::held();
    if (isMainMap(realm)) {
        save.setHistory(std::move(history));
    } else if (save.realm && save.realm->key == realm) {
        save.realm->setHistory(std::move(history));
    } else if (save.storyRealm && save.storyRealm->key == realm) {
        save.storyRealm->setHistory(std::move(history));
    }
    LiveSave::write();
    context().get<EpisodeRecords>().updateStoryRealmContract();
}

// The caller gets the save's own list and changes the save through it. For an unknown realm it
// gets a new empty list that belongs to nothing, so it needs no null check for that case, but
// entries added there are not kept.
History SavedHistory::getHistoryForRealm(std::string_view realm) {
    if (isMainMap(realm)) {
        return LiveSave::held().history();
    }
    const auto episode = SavedEpisodes::getExtraEpisode(realm);
    return episode ? episode->history() : makeHistory();
}

void SavedHistory::updateLevel(double level) {
    LiveSave::held().game->level = toInt32(level);
    context().get<PendingScores>().queueLockerMarker();
    LiveSave::write();
}

void SavedHistory::updateEpisode(int episode) {
    LiveSave::held().game->episode = episode;
    LiveSave::write();
}

void SavedHistory::updateUnlockTimer(double time) {
    LiveSave::held().game->unlockedAt = time;
    LiveSave::write();
}

void SavedHistory::updateLastUnlockedLevel(int level) {
    StartGameContract& save = LiveSave::held();
    save.game->lastUnlockedLevel = level;
    // The newest entry takes the score that marks a level as unlocked, with no stars. An empty
    // history has nothing to mark, and the level number is kept all the same.
    if (const auto last = lastEntry(save.history())) {
        last->improve(UNLOCKED_SCORE, 0);
    }
    LiveSave::write();
}

// Compares the entries instead of taking the last, so their order does not matter and null entries
// are skipped. A null or empty history gives 1.
int SavedHistory::getLulByHistory(const History& history) {
    int highest = 1;
    if (!history) {
        return highest;
    }
    for (const auto& entry : *history) {
        if (entry) {
            highest = std::max(highest, entry->level());
        }
    }
    return highest;
}

// Takes the last won entry from the back, and unlike getLulByHistory leaves out a level that is
// merely open: with 1 to 6 won and 7 open this gives 6, the other 7. Without a win it gives 0.
int SavedHistory::getUserLul() {
    const History history = LiveSave::held().history();
    const auto won =
        std::find_if(history->rbegin(), history->rend(), [](const auto& entry) { return entry && entry->isWon(); });
    return won == history->rend() ? 0 : (*won)->level();
}

std::map<std::string, int> SavedHistory::getRealmsLevelsAmount() {
    std::map<std::string, int> amounts;
    for (const std::string& key : Realms::getAllRealmsKeys()) {
        amounts[key] = Config::getMobileConfig("levels" + key)["levelsAmount"].toInt();
    }
    return amounts;
}

// Counts the map levels from one level to the other and adds what is left of the story episodes
// that lie between them. From 10 to 20 that is 10, and 26 with an episode in between that has 16
// levels left.
int SavedHistory::getLevelsAmountBetween(int fromLevel, int toLevel) {
    const auto model = Main::userModel();
    const Ref<RealmContract> story = model ? model->realmStoryUserData() : nullptr;
    // A story episode that is still to be finished may lie one level behind the player.
    const bool isStoryAhead = story && !(story->start() > 0 && story->duration() == 0);
    // With a story ahead and fromLevel 10, an episode that becomes available at level 9 is counted
    // too.
    const int firstEntryLevel = fromLevel - (isStoryAhead ? 1 : 0);

    int amount = toLevel - fromLevel;
    for (const auto& [key, levelsAmount] : model ? model->realmsLevelsAmount() : getRealmsLevelsAmount()) {
        const auto settings = Realms::isStoryEpisode(key) ? SavedStory::settingsOf(key) : nullptr;
        // An episode has to fit in whole: it counts only if its upper level is reached by toLevel
        // as well.
        if (settings && settings->avaliableLevel >= firstEntryLevel && settings->maxLevel <= toLevel) {
            amount += storyLevelsLeft(key, levelsAmount, story);
        }
    }
    return amount;
}

} // namespace skyrowan
