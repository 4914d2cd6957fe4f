/*
 * Combines the level records of LevelSets with the wins that WinProgress and HistoryManager report
 * to answer questions about scores, reach, episodes and goals. It keeps no state of its own, so an
 * answer follows whatever sets and saves are current at the call. Unknown levels give a neutral
 * result (-1, 0 or an empty list) instead of an error. The goal methods narrow step by step: an id
 * is looked up, the record is split into members, and the members become conditions.
 */
#include "game/player/levels/LevelProgress.h"

#include "game/player/HistoryManager.h"
#include "game/player/UnlockLevelsController.h"
#include "game/player/levels/LevelConditions.h"
#include "game/player/levels/LevelSets.h"
#include "game/player/levels/WinProgress.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"

#include <algorithm>

namespace skyrowan {

int LevelProgress::getLevelStarsCount(int levelId, double score, std::string_view realm, bool isOptional) {
    const auto level = isOptional ? LevelSets::getOptionalLevel(levelId) : LevelSets::getLevelById(levelId, realm);
    if (!level || level->scores().empty()) {
        return -1;
    }
    // The comparison is strict, so a score equal to a threshold does not earn it: with 100, 200
    // and 300, a score of 200 gives 1.
    return static_cast<int>(std::ranges::count_if(level->scores(), [score](int needed) { return needed < score; }));
}

double LevelProgress::getLevelWinScore(int levelId, std::string_view realm) {
    const auto best = HistoryManager::getLevelFromHistory(levelId, Realms::REGULAR);
    // The last level of the history is not left behind itself, so it still asks for the first
    // threshold.
    const bool isLeftBehind = levelId < HistoryManager::getLastLevelIdByRealm(Realms::REGULAR);
    if (best && best->isWon() && isLeftBehind && HistoryManager::getHistoryByRealm(context().flags().realm)) {
        return best->scores();
    }
    const auto level = LevelSets::getLevelById(levelId, realm);
    return level && !level->scores().empty() ? level->scores().front() : 0;
}

int LevelProgress::getLastAvailableLevelId(std::string_view realm) {
    const std::string key(realm);
    // The cap matters once the realm is finished: with 40 levels and the last win at 40, the
    // minimum of 41 and 40 stays at 40.
    const int next = std::min(WinProgress::getLastWinLevelId(key) + 1, WinProgress::getMaxLevelIdForRealm(key));
    return Realms::isRegular() ? std::min(next, UnlockLevelsController::nextLockedLevelId()) : next;
}

int LevelProgress::getLastLevelId(std::string_view realm) {
    const int lastEpisode = getEpisodesCountForRealm();
    int last = 0;
    for (const auto& level : LevelSets::getLevelsDataList(realm)) {
        // Reads just the id and episode that the entry holds, so the walk binds no records. An
        // entry without an episode has 0 and passes.
        if (level.episode() <= lastEpisode) {
            // The highest id is sought because a level added later is appended, whatever its id.
            last = std::max(last, level.id());
        }
    }
    return getEpisodesCountForRealm(realm) > 0 ? last : 0;
}

bool LevelProgress::isLastLevelCompleted(std::string_view realm) {
    const std::string key(realm);
    return WinProgress::getLastWinLevelId(key) >= WinProgress::getMaxLevelIdForRealm(key);
}

int LevelProgress::getEpisodeIdByLevelId(int levelId, std::string_view realm) {
    if (realm != Realms::REGULAR) {
        return 1;
    }
    const std::vector<int>& ends = WinProgress::episodeLevels();
    // Takes the first episode whose last level is not below the id. With ends 20 and 40, level 20
    // is in episode 1, level 21 in 2, and level 41, past both, gives 3.
    const auto own = std::ranges::find_if(ends, [levelId](int lastLevel) { return lastLevel >= levelId; });
    return 1 + static_cast<int>(own - ends.begin());
}

int LevelProgress::getEpisodesCountForRealm(std::string_view realm) {
    return realm == Realms::REGULAR ? static_cast<int>(WinProgress::episodeLevels().size()) : 1;
}

LevelProgress::Conditions LevelProgress::getLevelConditions(int levelId, std::string_view realm, bool bonusLevel) {
    const auto level = bonusLevel ? LevelSets::getBonusLevel(levelId) : LevelSets::getLevelById(levelId, realm);
    return level ? sortConditions(*level) : Conditions();
}

LevelProgress::Conditions LevelProgress::sortConditions(const LevelInfo& level) {
    return sortConditions(level.collectModeConditions(), level.ingradients(), level.lockerConditions(),
                          level.lockerConditionsExt(), level.glassTurn());
}

LevelProgress::Conditions LevelProgress::sortConditions(const Value& collectMode, const Value& ingredients,
                                                        const Value& lockers, const Value& lockersExt, int glassTurn) {
    Conditions all;
    const auto add = [&all](const Conditions& goals) { all.insert(all.end(), goals.begin(), goals.end()); };
    if (collectMode) {
        // Handed a copy, so that the record's own member stays untouched whatever is done with the
        // argument.
        add(LevelConditions::collectChips(collectMode.deepCopy()));
    }
    if (ingredients) {
        add(LevelConditions::ingredients(LevelSets::getIngradients(ingredients)));
    }
    if (lockers) {
        add(LevelConditions::blockers(lockers));
    }
    if (lockersExt) {
        add(LevelConditions::puzzleDrops(lockersExt));
    }
    if (glassTurn != 0) {
        add(LevelConditions::glass(glassTurn));
    }
    return all;
}

} // namespace skyrowan
