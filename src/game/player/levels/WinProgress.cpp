/*
 * Holds the state of the last win and the highest unlocked level in one record per context, and
 * derives level limits and episode numbers from the configuration and the history. The first-win
 * mark gates checkLevel and is mirrored in the context's flags, so both must change together
 * through setIsNewLevelComplete.
 */
#include "game/player/levels/WinProgress.h"

#include "foundation/config/Config.h"
#include "game/player/AppUserModel.h"
#include "game/player/HistoryManager.h"
#include "game/player/LevelHelper.h"
#include "game/records/levels/LevelInfo.h"
#include "game/records/save/HistoryItemContract.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"

#include <algorithm>

namespace skyrowan {
namespace {

/// What the game in play knows of its last win and of how far it has come.
struct WinState {
    bool isNewLevelComplete = false;
    Value levelReward = nullptr;
    int lastUnlockedLevelId = 0;
    std::vector<int> episodeLevels;
};

WinState& state() {
    return context().one<WinState>();
}

} // namespace

int WinProgress::lastUnlockedLevelId() {
    return state().lastUnlockedLevelId;
}

void WinProgress::raiseLastUnlockedLevelId(int levelId) {
    state().lastUnlockedLevelId = std::max(state().lastUnlockedLevelId, levelId);
}

bool WinProgress::isNewLevelComplete() {
    return state().isNewLevelComplete;
}

const Value& WinProgress::levelReward() {
    return state().levelReward;
}

void WinProgress::setLevelReward(Value reward) {
    state().levelReward = std::move(reward);
}

int WinProgress::getLastWinLevelId(std::string_view realm) {
    // An empty realm name is replaced by the current realm of the context's flags.
    return HistoryItemContract::highestWonLevel(
        HistoryManager::getHistoryByRealm(realm.empty() ? context().flags().realm : realm));
}

int WinProgress::maxLevelId() {
    return getMaxLevelIdForRealm(context().flags().realm);
}

int WinProgress::getMaxLevelIdForRealm(std::string_view realm) {
    // The regular realm takes its size from the settings; other realms take it from their last
    // level.
    return Realms::isRegular(realm) ? Config::getGameSettingsConfig("levelsAmount").toInt()
                                    : LevelHelper::getLastLevelId(realm);
}

int WinProgress::lastUnlockedLevelIdRegularRealm() {
    // The two cases measure different things: the highest level won in the history, or the last
    // level available to play.
    return Main::userModel()->realmStoryUserData() ? getLastWinLevelId(Realms::REGULAR)
                                                   : LevelHelper::getLastAvailableLevelId(Realms::REGULAR);
}

const std::vector<int>& WinProgress::episodeLevels() {
    std::vector<int>& lastLevels = state().episodeLevels;
    // Read until it is there, since the settings may still be loading.
    if (lastLevels.empty()) {
        lastLevels = Config::getGameSettingsConfig("episodeLevels").to<std::vector<int>>();
    }
    return lastLevels;
}

bool WinProgress::isEpisodeLevel(int levelId, bool strongCheck) {
    // The strong check compares with the last win of the current realm, since no realm is passed.
    return std::ranges::count(episodeLevels(), levelId) > 0 && (!strongCheck || levelId == getLastWinLevelId());
}

int WinProgress::getEpisodeIdByLevelId(int levelId) {
    // Counts the episode ends strictly below the level, so an end still belongs to its own
    // episode. With ends {10, 20, 30}, level 10 gives 1, level 11 gives 2 and level 31 gives 4.
    // While the list is empty, every level gives 1.
    return 1 + static_cast<int>(std::ranges::count_if(episodeLevels(), [levelId](int last) { return last < levelId; }));
}

bool WinProgress::checkLevel(std::string_view listName) {
    // The current level is tested before its id is read, so without one the answer is false.
    return state().isNewLevelComplete && context().flags().currentLevel &&
           isListed(Config::getGameSettingsConfig(listName), context().flags().currentLevel->id());
}

bool WinProgress::isListed(const Value& levels, int levelId) {
    // The first comparison handles a plain number, the second the entries of a list.
    return levels == Value(levelId) ||
           std::ranges::any_of(levels.items(), [levelId](const Value& level) { return level.toInt() == levelId; });
}

void WinProgress::reset() {
    // Clears only what belongs to the last win; the highest unlocked level and the episode ends
    // stay.
    setIsNewLevelComplete(false);
    state().levelReward = nullptr;
}

void WinProgress::setIsNewLevelComplete(bool isNew) {
    state().isNewLevelComplete = isNew;
    context().flags().isNewLevelComplete = isNew;
}

} // namespace skyrowan
