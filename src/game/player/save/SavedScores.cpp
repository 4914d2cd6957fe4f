/*
 * Holds the scores that the server has yet to confirm, in the player stats: regular levels,
 * optional levels and extra episodes have a queue each. Setters fill the queues, the getters turn
 * them into the values to send, and the methods for a synced answer compare what was sent with
 * what came back. A score in the regular and optional queues only rises while it waits, whereas an
 * episode's scores are replaced from its history. Reading the regular scores can itself add an
 * entry, the marker of a level opened by its locker.
 */
#include "game/player/save/SavedScores.h"

#include "engine/core/Digest.h"
#include "foundation/config/Config.h"
#include "game/player/Histories.h"
#include "game/player/HistoryManager.h"
#include "game/player/LevelHelper.h"
#include "game/player/PlayerIdentity.h"
#include "game/player/PlayerStats.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/levels/WinProgress.h"
#include "game/player/save/LiveSave.h"
#include "game/player/save/SaveRules.h"
#include "game/player/save/SavedHistory.h"
#include "game/player/save/SavedStory.h"
#include "game/session/Context.h"
#include "game/shell/Frame.h"
#include "game/shell/Realms.h"
#include "game/shell/UserModel.h"
#include "game/shell/episodes/ExtraEpisodeData.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace skyrowan {
namespace {

constexpr double UNLOCKED_SCORE = HistoryItemContract::UNLOCKED_SCORE;
/// What a repair claims for a level that has no score.
constexpr double REPAIR_SCORE = 320000;

// Adds the level if it is missing and otherwise keeps the better score: 500 stays when 300 comes
// in, and becomes 700 when 700 does.
void raiseScore(LevelScores& waiting, int level, double score) {
    double& held = waiting.try_emplace(level, score).first->second;
    held = std::max(held, score);
}

// True only while the last unlocked level is also the last one of the regular map. A level id of 0
// means there is none.
bool isNewestLevelFromLocker() {
    const int level = WinProgress::lastUnlockedLevelId();
    return level > 0 && level == HistoryManager::getLastLevelIdByRealm(Realms::REGULAR);
}

/// The map level behind a running story episode must not reach the server before that episode is over.
void withholdLevelBehindStory(LevelScores& scores, const StoryRealmContract* story) {
    const auto settings = story && story->duration() > 0 ? SavedStory::settingsOf(story->key) : nullptr;
    if (!settings) {
        return;
    }
    // If the story becomes available at level 40, a positive score of level 41 is left out.
    // Entries at 0 or below stay in.
    std::erase_if(scores,
                  [&](const auto& entry) { return entry.first == settings->avaliableLevel + 1 && entry.second > 0; });
}

LevelScores wonScores(const History& history) {
    LevelScores scores;
    for (const auto& entry : *history) {
        if (entry && entry->isWon()) {
            scores[entry->level()] = entry->scores();
        }
    }
    return scores;
}

// Fills the gaps only: with three levels and a score of 500 for the first, the second and third
// get the repair score. An episode that has nothing waiting gets no scores, but the flag is set
// all the same.
void claimAllLevels(PlayerStatData& stats, const std::string& realm) {
    stats.testFlag = true;
    const auto waiting = stats.realmsData.find(realm);
    if (waiting == stats.realmsData.end()) {
        return;
    }
    const int levelsAmount = LevelHelper::getLevelsAmount(realm);
    for (int level = 1; level <= levelsAmount; ++level) {
        double& score = waiting->second[level];
        // The score is cut to a whole number first, so a level just added by the lookup, which
        // holds 0, counts as having none.
        if (toInt32(score) == 0) {
            score = REPAIR_SCORE;
        }
    }
}

std::string testKey() {
    const std::string userId = context().get<PlayerIdentity>().lastUserID();
    const std::string salt = Config::getProjectConfig("connection")["testKeySalt"].toString();
    // If no last user is known, the external id of the current user takes its place.
    return Digest::md5(salt + (userId.empty() ? Frame::userModel()->ExternalID : userId));
}

} // namespace

void SavedScores::setScoresToSync(int level, double scores) {
    context().get<PlayerStats>().changePlayerStats({"scoresData"}, [level, scores](PlayerStatData& stats) {
        raiseScore(stats.scoresData, level, scores);
        // Winning the last level of the settings also queues the level behind it as unlocked: with
        // 100 levels, a win of 100 adds 101.
        if (scores > UNLOCKED_SCORE && level == Config::getGameSettingsConfig("levelsAmount").toInt()) {
            raiseScore(stats.scoresData, level + 1, UNLOCKED_SCORE);
        }
    });
}

void SavedScores::queueLockerMarker() {
    if (isNewestLevelFromLocker()) {
        setScoresToSync(WinProgress::lastUnlockedLevelId(), UNLOCKED_SCORE);
    }
}

Value SavedScores::getScoresToSync() {
    // The marker has to be queued before the scores are read, or it would miss this sync.
    queueLockerMarker();
    LevelScores scores = context().get<PlayerStats>().getPlayerStatsData({"scoresData"})->scoresData;
    // Works on a copy, so the withheld score stays in the queue and goes out once the story is
    // over.
    withholdLevelBehindStory(scores, LiveSave::held().storyRealm);
    return scoresToValue(scores);
}

void SavedScores::onScoresSynced(const Value& answer, const Value& sent) {
    // An answer that is not a map confirms nothing, and the scores keep waiting.
    if (answer.isMap()) {
        onScoresSynced(*make<StartGameContract>(answer), sent);
    }
}

void SavedScores::onScoresSynced(const StartGameContract& answer, const Value& sent) {
    const History listed = answer.history();
    context().get<PlayerStats>().changePlayerStats(
        {"scoresData"}, [&](PlayerStatData& stats) { acknowledgeScores(stats.scoresData, listed, sent); });
}

// Queues the won levels for which the save has a better score than the given history. With level 7
// known at 900, a saved 1200 is queued, but a saved 900 is not.
void SavedScores::queueScoresUnknownTo(const History& known) {
    std::map<int, double> held;
    for (const auto& entry : *known) {
        if (entry) {
            // A level may be listed more than once, and its best score counts.
            held[entry->level()] = std::max(held[entry->level()], entry->scores());
        }
    }
    std::vector<std::pair<int, double>> unknown;
    for (const auto& entry : *LiveSave::held().history()) {
        // The lookup gives 0 for a level the other history does not have, so a positive score is
        // enough there.
        if (entry && entry->isWon() && entry->scores() > held[entry->level()]) {
            unknown.emplace_back(entry->level(), entry->scores());
        }
    }
    if (unknown.empty()) {
        return;
    }
    context().get<PlayerStats>().changePlayerStats({"scoresData"}, [&](PlayerStatData& stats) {
        for (const auto& [level, scores] : unknown) {
            raiseScore(stats.scoresData, level, scores);
        }
    });
}

void SavedScores::setOptionalScoresToSync(int level, double scores) {
    context().get<PlayerStats>().changePlayerStats(
        {"scoresOptionalData"}, [&](PlayerStatData& stats) { raiseScore(stats.scoresOptionalData, level, scores); });
}

Value SavedScores::getOptionalScoresToSync() {
    return scoresToValue(context().get<PlayerStats>().getPlayerStatsData({"scoresOptionalData"})->scoresOptionalData);
}

void SavedScores::onOptionalScoresSynced(const Value& sent) {
    context().get<PlayerStats>().changePlayerStats({"scoresOptionalData"}, [&](PlayerStatData& stats) {
        // Goes through what was sent, not through the queue, so a level queued since then is not
        // touched. The keys are text and are turned into level numbers.
        for (const auto& [level, score] : sent.members()) {
            acknowledgeScore(stats.scoresOptionalData, Value(level).toInt(), sent);
        }
    });
}

// Lists the positive scores in the order of the history, without their levels. The marker is added
// at the end only if the last entry does not already carry it.
std::string SavedScores::getStoredScores(std::string_view realm) {
    const History history = context().get<Histories>().getHistoryForRealm(realm);
    const Value scores = Value::list();
    for (const auto& entry : *history) {
        if (entry && entry->scores() > 0) {
            scores.push(entry->scores());
        }
    }
    const auto last = history->empty() ? nullptr : history->back();
    if (last && last->scores() != UNLOCKED_SCORE && isNewestLevelFromLocker()) {
        scores.push(UNLOCKED_SCORE);
    }
    return scores.toString();
}

// Takes the scores of the won levels from the realm's history, so the history has to be up to date
// before the call. Without a win, scores that already wait are left as they are.
void SavedScores::updateExtraEpisodeSyncData(std::string_view realm, bool testMode) {
    if (isMainMap(realm)) {
        return;
    }
    const std::string key(realm);
    const LevelScores scores = wonScores(context().get<Histories>().getHistoryForRealm(realm));
    const auto stats = context().get<PlayerStats>().getPlayerStatsData();
    if (!scores.empty()) {
        stats->realmsData[key] = scores;
    }
    if (Realms::isStoryEpisode(realm)) {
        // Comes after the won scores are put in, as the repair fills only an episode that has an
        // entry.
        if (testMode) {
            claimAllLevels(*stats, key);
        }
        // Only one story episode waits at a time, so those with another key are dropped. Episodes
        // that are not stories stay.
        std::erase_if(stats->realmsData,
                      [&](const auto& entry) { return entry.first != key && Realms::isStoryEpisode(entry.first); });
    }
    context().get<PlayerStats>().savePlayerStatsData(stats);
}

// Leaves out an episode without a positive score. The result is null if there is nothing to send,
// but the test key alone is enough for an answer.
Value SavedScores::getRealmsDataToSync() {
    const auto stats = context().get<PlayerStats>().getPlayerStatsData({"realmsData", "testFlag"});
    const Value result = Value::map();
    for (const auto& [realm, scores] : stats->realmsData) {
        if (std::ranges::any_of(scores, [](const auto& entry) { return entry.second > 0; })) {
            result.set(realm, scoresToValue(scores));
        }
    }
    if (stats->testFlag) {
        result.set("testKey", testKey());
    }
    return result.size() > 0 ? result : nullptr;
}

void SavedScores::onRealmDataSynced(const Value& answer, const Value& sent) {
    // An answer that is not a map is passed on as no story: no score is confirmed, but the test
    // flag is still cleared.
    acknowledgeStory(answer.isMap() ? make<StartGameContract>(answer)->storyRealm : nullptr, sent);
}

void SavedScores::onRealmDataSynced(const StartGameContract& answer, const Value& sent) {
    acknowledgeStory(answer.storyRealm, sent);
}

void SavedScores::acknowledgeStory(const Ref<StoryRealmContract>& story, const Value& sent) {
    context().get<PlayerStats>().changePlayerStats({"realmsData", "testFlag"}, [&](PlayerStatData& stats) {
        // The key is looked for first, because the access by key below would otherwise add an
        // empty episode to the queue.
        if (story && stats.realmsData.contains(story->key) && Realms::isStoryEpisode(story->key)) {
            acknowledgeScores(stats.realmsData[story->key], story->history(), sent[story->key]);
        }
        stats.testFlag = false;
    });
}

void SavedScores::tryToFixExtraEpisodeSyncData() {
    // The story is brought up to date by the highest level of the regular map, which is at least 1
    // even for an empty history.
    SavedStory::updateLastStoryRealmContract(SavedHistory::getLulByHistory(LiveSave::held().history()));
}

} // namespace skyrowan
