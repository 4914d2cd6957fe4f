/*
 * Finds the next closed locker on the main map from the configured blocks, the lockers' prices and
 * the player's progress, and runs the countdown to its opening. `update` recomputes the blocks
 * first, because a countdown is started only when the player stands right at a closed locker. When
 * the countdown elapses, `unlockLevels` announces the new levels and asks `LockerServices` to open
 * the episode. The static getters answer from what the last `update` left in the context's single
 * instance.
 */
#include "game/player/UnlockLevelsController.h"

#include "foundation/config/Config.h"
#include "foundation/time/ExtendedTimer.h"
#include "game/player/AppUserModel.h"
#include "game/player/HistoryManager.h"
#include "game/player/PlayerStatData.h"
#include "game/player/PlayerStats.h"
#include "game/player/levels/WinProgress.h"
#include "game/records/map/UnlockHelpersBlockData.h"
#include "game/session/Context.h"
#include "game/session/DebugSwitches.h"
#include "game/session/GameEvents.h"
#include "game/shell/Main.h"

#include <algorithm>

namespace skyrowan {
namespace {

/// The price of the locker after that level, which the shop's item is set to tell; none when there is no such item.
std::optional<int> lockerPriceAt(int levelId) {
    return context().get<LockerServices>().lockerPrice(levelId);
}

/// The last won level, or the one after it once a locker has opened that.
int reachedLevel() {
    const int last = HistoryManager::getLastLevelIdByRealm(Realms::REGULAR);
    const auto entry = HistoryManager::getLevelFromHistory(last, Realms::REGULAR);
    // If the last entry in the history is level 21, the result is 21 when its scores have come to
    // `UNLOCKED_SCORE`, and otherwise 20.
    return entry && entry->scores() >= HistoryItemContract::UNLOCKED_SCORE ? last : last - 1;
}

double unlockTime() {
    return Main::userModel()->userUnlockEpisodeTime();
}

int lastUnlockedLevel() {
    return Main::userModel()->lastUnlockedLevelId();
}

void announceTime() {
    context().bus().dispatch(GameEvents::UNLOCK_LEVELS_TIMER_UPDATE, UnlockLevelsController::timeString());
}

} // namespace

void UnlockLevelsController::construct() {
    initConfig();
}

void UnlockLevelsController::initConfig() {
    const Value config = Config::getPositionConfig("UnlockHelpers");
    // Without a configuration the blocks read earlier stay in place.
    if (config.isNull()) {
        return;
    }
    _blocks.clear();
    for (const auto& [level, entry] : config.members()) {
        // The level is the member's key, not a part of its entry.
        _blocks.emplace_back(make<UnlockHelpersBlockData>(entry))->levelId = Value(level).toInt();
    }
    std::erase_if(_blocks, [](const auto& block) { return block->levelId < 1; });
    // `updateBlock` takes the first block that fits as the next locker, so the blocks have to be
    // visited in ascending order of level.
    std::stable_sort(_blocks.begin(), _blocks.end(),
                     [](const auto& a, const auto& b) { return a->levelId < b->levelId; });
}

void UnlockLevelsController::update() {
    UnlockLevelsController& self = context().one<UnlockLevelsController>();
    if (DebugSwitches::isIntegrationMode()) {
        self.initConfig();
    }
    self.updateBlocksData(lastUnlockedLevel() + 1);
    self.updateCountdown();
}

// `minimum` is the lowest level that may be given as the next locked one: a locker found at 20
// with a minimum of 25 gives 25. `NO_LOCKER` is the greatest int and so passes unchanged.
void UnlockLevelsController::updateBlocksData(int minimum) {
    _nextLockedLevelId = NO_LOCKER;
    _isNextLevelLocked = false;
    if (_blocks.empty()) {
        return;
    }
    const int reached = reachedLevel();
    for (const auto& block : _blocks) {
        updateBlock(*block, reached);
    }
    // Called for its effect on the shop's item, not for the price. The loop has left the item set
    // to the last block, and this sets it to the next locker.
    lockerPriceAt(_nextLockedLevelId);
    _nextLockedLevelId = std::max(_nextLockedLevelId, minimum);
}

// Relies on `_nextLockedLevelId` being `NO_LOCKER` before the first block. With priced blocks at
// 10, 20 and 35, level 20 reached and 19 the last unlocked, block 10 is merely enabled, 20 becomes
// the next locker and active, and 35 stays disabled.
void UnlockLevelsController::updateBlock(UnlockHelpersBlockData& block, int reachedLevel) {
    const auto price = lockerPriceAt(block.levelId);
    const bool isPriced = price && *price > 0;
    block.enabled = isPriced && block.levelId <= reachedLevel;
    if (isPriced && block.levelId >= reachedLevel && _nextLockedLevelId == NO_LOCKER) {
        // This locker has been opened already, so the search goes on to the next block. With 20
        // unlocked in the example above, 35 becomes the next locker.
        if (block.levelId <= WinProgress::lastUnlockedLevelId()) {
            return;
        }
        _nextLockedLevelId = block.levelId;
        block.enabled = true;
    }
    // Active means that the player stands right before this locker. A next locker further on is
    // enabled but not active.
    block.isActive = block.levelId == reachedLevel && block.levelId == _nextLockedLevelId;
    _isNextLevelLocked |= block.isActive;
}

void UnlockLevelsController::updateCountdown() {
    const int seconds = unlockTime() > 0 ? toInt32(unlockTime() - Main::serverTime()) : 0;
    if (seconds <= 0) {
        // The member is emptied before the timer is destroyed, so `timeString` finds no countdown
        // from then on.
        if (const auto stopped = std::exchange(_countdown, nullptr)) {
            stopped->destroy();
        }
    } else if (_countdown) {
        // A running countdown is set to the new time, which keeps its listeners and avoids a
        // second timer.
        _countdown->setSecondsTime(seconds);
    } else if (_isNextLevelLocked) {
        initializeTimer(seconds);
    }
}

void UnlockLevelsController::initializeTimer(int seconds) {
    _countdown = make<ExtendedTimer>(seconds);
    // The listeners are added before `init`, so that they are in place when the timer starts.
    _countdown->addEventListener(ExtendedTimer::TIME_UPDATED, callback(announceTime));
    _countdown->addEventListener(ExtendedTimer::TIME_EPLASED, callback(unlockLevels));
    _countdown->init();
}

bool UnlockLevelsController::isLockerLevel(int levelId) {
    return std::ranges::any_of(helpersBlocksData(), [levelId](const auto& block) { return block->levelId == levelId; });
}

std::string UnlockLevelsController::timeString() {
    const ExtendedTimer* countdown = context().one<UnlockLevelsController>()._countdown;
    return countdown ? countdown->getTimeString(countdown->hours() > 0 ? "HH:MM:SS" : "MM:SS") : "";
}

double UnlockLevelsController::getUnlockedAt(int level) {
    // A time already stored in the player model wins over the level asked for, so asking again
    // does not postpone the opening.
    if (unlockTime() > 0) {
        return unlockTime();
    }
    const int wonLevel = level > 0 ? level : WinProgress::getLastWinLevelId(Realms::REGULAR);
    const Value delays = Config::getGameSettingsConfig("platform_settings")["unlockLevelsDelay"];
    const Value delay = delays[std::to_string(wonLevel)];
    // No delay is configured for this level, or it is itself the last unlocked one: nothing opens
    // by time.
    if (delay.isNull() || wonLevel == lastUnlockedLevel()) {
        return 0;
    }
    const auto price = lockerPriceAt(wonLevel);
    // A price of 0 or less means no wait, while an unknown price still lets the delay count. A
    // delay of 86400 at server time 1000 gives 87400.
    return price && *price <= 0 ? 0 : Main::serverTime() + delay.toNumber();
}

void UnlockLevelsController::unlockLevels() {
    // The event goes out before the episode is opened. Without a launched game's `LockerServices`
    // the event is all that happens.
    context().bus().dispatch(GameEvents::NEW_LEVELS_UNLOCKED);
    context().get<LockerServices>().openEpisodeForFree();
}

int UnlockLevelsController::getUnlockHelpersCount(std::string_view realm) {
    const int wonLevel = WinProgress::getLastWinLevelId(std::string(realm));
    // Compares with the result of the last `update`. Until the player has won the level before the
    // locker, or when there is no locker, no help is counted.
    if (wonLevel < nextLockedLevelId()) {
        return 0;
    }
    // The locker stands between two episodes, and the help is booked under the one that it closes.
    const int nextEpisode = WinProgress::getEpisodeIdByLevelId(wonLevel) + 1;
    return context().get<LockerServices>().friendsHelpCount(nextEpisode, wonLevel);
}

void UnlockLevelsController::onUnlockVideoRewardObtain(int episodeId) {
    const auto stats = context().get<PlayerStats>().getPlayerStatsData();
    ++stats->unlockFromAdRewardsCount[episodeId];
    context().get<PlayerStats>().savePlayerStatsData(stats);
}

int UnlockLevelsController::getVideoRewardObtainCount(int episodeId) {
    return context().get<PlayerStats>().getPlayerStatsData()->unlockFromAdRewardsCount[episodeId];
}

} // namespace skyrowan
