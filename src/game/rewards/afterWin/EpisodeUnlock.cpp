/*
 * Ends an episode of the main map and passes the locker behind it, by purchase or for free.
 * finishEpisodeIfDue celebrates the end and picks the route, and each route leads to
 * completeUnlock, which updates the player and the histories. From there a locker inside an
 * episode just moves the marker on, while a new episode asks the server for its levels and redraws
 * the map in updateMap. The last won level of the main map is the reference point throughout, and
 * the next locker is read before storeUnlock updates it.
 */
#include "game/rewards/afterWin/EpisodeUnlock.h"

#include "engine/core/Error.h"
#include "foundation/Log.h"
#include "game/level/dialogs/EpisodeFinishedMobile.h"
#include "game/map/MapState.h"
#include "game/player/AppUserModel.h"
#include "game/player/Histories.h"
#include "game/player/HistoryManager.h"
#include "game/player/UnlockLevelsController.h"
#include "game/player/achievements/AchievementKeys.h"
#include "game/player/achievements/AchievementsHelper.h"
#include "game/player/levels/WinProgress.h"
#include "game/records/map/UnlockHelpersBlockData.h"
#include "game/records/save/HistoryItemContract.h"
#include "game/rewards/afterWin/NextLevel.h"
#include "game/server/Server.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/Realms.h"
#include "game/shell/states/State.h"
#include "game/shell/states/StateView.h"
#include "game/shop/Shop.h"
#include "game/shop/ShopMobile.h"
#include "game/shop/UnlockLevelsItem.h"
#include "game/tracking/EconomyReports.h"
#include "game/tracking/TrackedLevel.h"
#include "game/ui/dialogs/AlertMobile.h"
#include "game/ui/dialogs/DialogRegistry.h"
#include "game/ui/dialogs/Dialogs.h"

#include <algorithm>

namespace skyrowan {
namespace {} // namespace

namespace {

/// An unlock of the next episode that waits for its levels in the game in play.
struct Unlock {
    // Goes together with the loading locker on screen: set as that is shown, and cleared as it is
    // hidden.
    bool isWaitingForLevels = false;
    /// What the map is to hear again, if it was not there yet to hear it.
    Value pendingMapUpdate;
};

Unlock& unlock() {
    return context().one<Unlock>();
}

int lastWon() {
    return WinProgress::getLastWinLevelId(Realms::REGULAR);
}

// Capped at the end of the map: in a map of 100 levels, 42 gives 43 and 100 gives 100.
int levelAfter(int levelId) {
    return std::min(levelId + 1, WinProgress::getMaxLevelIdForRealm(Realms::REGULAR));
}

UnlockLevelsItem* unlockItem() {
    return as<UnlockLevelsItem>(context().get<Shop>().getItemById(ShopMobile::ITEM_OPEN_EPISODE));
}

/// None without the item.
std::optional<int> lockerPriceAt(int levelId) {
    UnlockLevelsItem* item = unlockItem();
    if (!item) {
        return std::nullopt;
    }
    const int before = item->levelId();
    // The cost depends on the level set in the shop's item. That item is shared, so its own level
    // is put back after the price has been read.
    item->setLevelId(levelId);
    const int price = item->cost();
    item->setLevelId(before);
    return price;
}

// True when the last won level ends the player's present episode or a later one and no locker
// stands on it. If level 40 ends episode 3, it holds while the player's episode is 3 and no longer
// once openEpisodeAfter has set it to 4, so the same episode is not opened twice.
bool hasEarnedNextEpisode() {
    const int last = lastWon();
    return WinProgress::isEpisodeLevel(last) &&
           WinProgress::getEpisodeIdByLevelId(last) >= Main::userModel()->episode() &&
           last != UnlockLevelsController::nextLockedLevelId();
}

void storeUnlock(int last) {
    AppUserModel& player = *Main::userModel();
    player.setUserUnlockEpisodeTime(0);
    player.setLastUnlockedLevelId(last);
    context().get<Histories>().updateLastUnlockedLevel(last);
    // Comes after the player's last unlocked level has been stored, so that the controller works
    // from the new state.
    UnlockLevelsController::update();
    context().get<Histories>().updateUnlockTimer(0);
    // With an empty history there is no last level to send on.
    if (const History history = player.getHistoryByRealm(Realms::REGULAR); history && !history->empty()) {
        context().get<Histories>().updateLevel(player.getLastLevelIdByRealm(Realms::REGULAR));
    }
}

void repeatMapUpdate() {
    // Listens for one entry to the map only; the stored update is emptied as it is sent.
    context().bus().removeEventListener(MapState::ON_MAP_STATE_ENTER, callback(repeatMapUpdate));
    context().bus().dispatch(GameEvents::UPDATE_MAP, std::exchange(unlock().pendingMapUpdate, {}));
}

void showOpenedEpisode() {
    const int last = lastWon();
    Value data;
    // Names the opened episode only if the last won level ended one. The level after it is then
    // the first of the new episode, so its episode id is the right one.
    if (WinProgress::isEpisodeLevel(last)) {
        const int episodeId = WinProgress::getEpisodeIdByLevelId(last + 1);
        data = Value::map({{"openedEpisode", episodeId}});
        Log::info(fmt::format("LevelWinHelper | updateMap | Opened episode id: {}", episodeId));
    }
    LevelHelper::changeCurrentLevel(last + 1);
    context().bus().dispatch(GameEvents::UPDATE_MAP, data);
    // If the view is not ready, the update just sent may have found nobody to hear it, so it is
    // kept and sent again when the map is entered.
    if (const StateView* view = MobileRoot::instance().getCurrentStateView(); !view || !view->isInitialized()) {
        unlock().pendingMapUpdate = data;
        context().bus().addEventListener(MapState::ON_MAP_STATE_ENTER, callback(repeatMapUpdate));
    }
    NextLevel::movePlayerAvatar();
}

void updateMap(const Value& reply) {
    // Done before the reply is checked, since the error thrown for a failed one would otherwise
    // leave the loading locker on screen.
    if (std::exchange(unlock().isWaitingForLevels, false)) {
        context().get<Dialogs>().hideLoadingLocker();
    }
    if (!Answer::isSuccess(reply)) {
        throw Error("App | levelsDataLoadingComplete - invalid levels");
    }
    Log::log("App | levelsDataLoadingComplete - data.success");
    LevelHelper::setLevelsDataForKey(Answer::field(reply, "levels"));
    // Anywhere but on the main map's lobby the levels are only stored, and neither the current
    // level nor the marker moves.
    if (Realms::isRegular() && MobileRoot::currentStateID() == MobileRoot::LOBBY_STATE) {
        showOpenedEpisode();
    }
}

void openEpisodeAfter(int last) {
    const int episodeId = WinProgress::getEpisodeIdByLevelId(last) + 1;
    Main::userModel()->setEpisode(episodeId);
    context().get<Histories>().updateEpisode(episodeId);
    // Set before the request goes out, because updateMap needs it to know that there is a loading
    // locker to hide.
    unlock().isWaitingForLevels = true;
    context().get<Dialogs>().showLoadingLocker(true);
    context().get<Server>().getInfoLevels(callback(updateMap), Realms::REGULAR);
}

} // namespace

void EpisodeUnlock::checkEpisodeFinished() {
    if (Realms::isRegular() && hasEarnedNextEpisode()) {
        unlockEpisodeForFree();
    } else {
        // Falls back to the current level. The episode id of 0 is used only when a new level has
        // just been won.
        finishEpisodeIfDue(0);
    }
}

void EpisodeUnlock::finishEpisodeIfDue(int episodeId, int wonLevelId) {
    const int levelId = wonLevelId != 0                  ? wonLevelId
                        : context().flags().currentLevel ? context().flags().currentLevel->id()
                                                         : 0;
    const bool isNew = WinProgress::isNewLevelComplete();
    // The second half covers a new win whose episode already lies behind the player's: level 40
    // ends episode 3 while the player is in 4, yet it still counts if it is the last one won.
    const bool isFinished = WinProgress::getEpisodeIdByLevelId(levelId) >= Main::userModel()->episode() ||
                            (isNew && Realms::isRegular() && lastWon() == levelId);
    if (!WinProgress::isEpisodeLevel(levelId) || !isFinished) {
        return;
    }
    const int locked = UnlockLevelsController::nextLockedLevelId();
    // The next episode is locked exactly when the locker stands on the level just won.
    // AfterWinFlow reads this before it offers the next level.
    nextEpisode().isNextEpisodeLocked = lastWon() == locked;
    // A repeated win may still open what is due below, but earns no achievement and no
    // celebration.
    if (isNew) {
        AchievementsHelper::hitAchievementProgress(AchievementKeys::EPISODE_FINISHED_PREFIX +
                                                   std::to_string(episodeId));
        context().get<Dialogs>().addDialog(make<EpisodeFinishedMobile>(), Dialogs::CONFIGURED_PRIORITY, episodeId);
    }
    // Without the shop's item there is no price and neither branch runs. A price above 0 on the
    // level just won also opens nothing here: that is left to the gate dialog.
    const auto price = lockerPriceAt(locked);
    if (price == 0) {
        buyUnlockLevels();
    } else if (price && hasEarnedNextEpisode()) {
        // The locker with that price stands further on.
        unlockEpisodeForFree();
    }
}

void EpisodeUnlock::queueGateDialog(int lockedLevelId) {
    context().get<Dialogs>().addDialog(DialogRegistry::create("UnlockLevelsMobile"), Dialogs::CONFIGURED_PRIORITY,
                                       WinProgress::getEpisodeIdByLevelId(lockedLevelId), lockedLevelId);
}

// With nothing won there can be no locker. Otherwise the last won level needs a block of its own
// that is enabled.
bool EpisodeUnlock::isEpisodeLockerEnabled() {
    const int last = WinProgress::getLastWinLevelId();
    return last > 0 && std::ranges::any_of(UnlockLevelsController::helpersBlocksData(), [last](const auto& block) {
               return block->levelId == last && block->enabled;
           });
}

void EpisodeUnlock::buyUnlockLevels() {
    const int locked = UnlockLevelsController::nextLockedLevelId();
    const bool isMapDone =
        locked == UnlockLevelsController::NO_LOCKER && lastWon() == WinProgress::getMaxLevelIdForRealm(Realms::REGULAR);
    // No enabled locker on the last won level, or a map won to its end, means there is nothing to
    // pay for, so the shop is passed by.
    if (!isEpisodeLockerEnabled() || isMapDone) {
        unlockEpisodeForFree();
        return;
    }
    if (UnlockLevelsItem* item = unlockItem()) {
        // Must be set before the purchase, as the item's price goes by its level.
        item->setLevelId(locked);
    }
    context().get<EconomyReports>().clickUnlockBuy(WinProgress::getLastWinLevelId(), context().flags().effectiveRealm(),
                                                   TrackedLevel::current().type);
    context().get<Shop>().buyItem(ShopMobile::ITEM_OPEN_EPISODE, 1, callback(&EpisodeUnlock::onUnlockReply),
                                  "UnlockLevels");
}

void EpisodeUnlock::onUnlockReply(const Value& reply) {
    // "Nothing to unlock" counts as a success, so that the game catches up with a server that
    // holds no closed locker. Another failure leaves the locker as it is.
    if (!Answer::isSuccess(reply) && Answer::field(reply, "response").toString() != "Nothing to unlock") {
        return;
    }
    // A free locker, or a missing item, reports no coins spent.
    if (const int price = lockerPriceAt(lastWon()).value_or(0); price > 0) {
        const auto level = TrackedLevel::lastAvailable(context().flags().effectiveRealm());
        context().get<EconomyReports>().coinsSpend(level.id, level.realm, level.type, price, "buyUnlock");
    }
    completeUnlock();
}

void EpisodeUnlock::unlockEpisodeForFree() {
    completeUnlock();
}

void EpisodeUnlock::completeUnlock() {
    if (context().flags().currentLevel) {
        context().get<EconomyReports>().successUnlock(context().flags().currentLevel->id());
    }
    context().get<Dialogs>().hideByName("UnlockLevelsMobile");
    context().get<Dialogs>().hideByClass<AlertMobile>(true);

    const int last = lastWon();
    const auto next = HistoryManager::getLevelFromHistory(last + 1, Realms::REGULAR);
    // The locker has to be compared before storeUnlock updates the controller. The record of the
    // next level then gets the score that marks it as unlocked, unless it has been won, as its
    // real score would be lost.
    if (last == UnlockLevelsController::nextLockedLevelId() && next && !next->isWon()) {
        next->setResult(HistoryItemContract::UNLOCKED_SCORE, next->stars());
    }
    updateLastUnlockedLevelId();
    storeUnlock(last);

    // Inside an episode the levels are already loaded, so moving the marker is enough. Otherwise
    // the next episode's levels are fetched first and the marker moves in updateMap.
    if (Realms::isRegular(context().flags().effectiveRealm()) && !WinProgress::isEpisodeLevel(last)) {
        LevelHelper::changeCurrentLevel(last + 1);
        NextLevel::movePlayerAvatar();
    } else {
        openEpisodeAfter(last);
    }
}

void EpisodeUnlock::updateLastUnlockedLevelId() {
    const int last = lastWon();
    // A missing price compares as not greater than 0, so without the item this goes to the other
    // branch. With level 40 won at a paid locker and 38 unlocked so far, the mark rises to 41.
    if (levelAfter(last) > WinProgress::lastUnlockedLevelId() && lockerPriceAt(last) > 0) {
        WinProgress::raiseLastUnlockedLevelId(levelAfter(last));
        context().get<Server>().updateBalance(Main::userModel()->balance(), 0, {});
    } else {
        updateLastEpisodeUnlockedLevelId(last);
    }
}

void EpisodeUnlock::updateLastEpisodeUnlockedLevelId(int levelId) {
    // Holds for the last won level only, when it ends an episode and costs nothing. A locker with
    // a price must wait for its purchase, and a missing price does not equal 0.
    if (levelId == lastWon() && lockerPriceAt(levelId) == 0 && WinProgress::isEpisodeLevel(levelId)) {
        WinProgress::raiseLastUnlockedLevelId(levelAfter(levelId));
    }
}

EpisodeUnlock::NextEpisode& EpisodeUnlock::nextEpisode() {
    return context().one<NextEpisode>();
}

} // namespace skyrowan
