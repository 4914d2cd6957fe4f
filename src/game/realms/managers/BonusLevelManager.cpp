/*
 * Carries a wager level from offer to payout, keeping its state in one Bonus object held by the
 * context. A valid record passed to updateUserData switches the feature on and may start the
 * free-rate timer. An entry point then opens the start dialog, its play button sends the request,
 * and the reply makes the level current and starts it. After a win the prize is first noted as
 * pending, then shown by the complete dialog, whose close presents the coins and leads back to the
 * start dialog. A rate is a string key whose numeric value is its price, and the same key finds
 * its prize list.
 */
#include "game/realms/managers/BonusLevelManager.h"

#include "engine/core/Numbers.h"
#include "engine/time/Timer.h"
#include "foundation/Log.h"
#include "foundation/utils/Mathf.h"
#include "game/board/ScoresManager.h"
#include "game/player/AppUserModel.h"
#include "game/player/Histories.h"
#include "game/player/Ledger.h"
#include "game/player/LevelHelper.h"
#include "game/player/PlayerGoods.h"
#include "game/player/contracts/Answer.h"
#include "game/realms/dialogs/BonusLevelViewController.h"
#include "game/realms/managers/BonusLevelShopHelper.h"
#include "game/records/levels/LevelInfo.h"
#include "game/records/realms/BonusLevelConfigWrapper.h"
#include "game/records/save/BonusLevelUserContract.h"
#include "game/server/RealmRequests.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/Realms.h"
#include "game/shop/BankFactory.h"
#include "game/shop/ShopMobile.h"
#include "game/tracking/EconomyReports.h"
#include "game/tracking/LevelReports.h"
#include "game/tracking/Reports.h"
#include "game/ui/dialogs/AlertMobile.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace skyrowan {

namespace {

constexpr auto BANK_PLACE = "bonusLevelStart";
constexpr auto BANK_REFERER = "blStart";
// Lies below every real price, so even the free rate at 0 compares higher than no rate at all.
constexpr double NO_PRICE = -1;
// Caps the index into a prize list: score thresholds beyond the third pay no more than the third.
constexpr int MOST_STARS = 3;

/// A prize waiting for the complete dialog to close.
struct PendingPrize {
    double coins = 0;
    int stars = 0;
};

struct Bonus {
    Ref<BonusLevelUserContract> userData;
    bool isAvailable = false;
    Ref<BonusLevelViewController> view;
    std::string currentRateKey;
    // The fallback of currentPrizeList, for when a newer record no longer lists the rate being
    // played.
    Value currentPrizes;
    // The rate the start dialog opens on. It climbs through movePreselectedUpTo; the first entry
    // empties it, and the end of the free timer puts it back to the lowest rate.
    std::optional<std::string> preselected;
    std::string lastEntryPoint;
    // Set by earnPrizeCoins and emptied when the complete dialog closes, so that one win is
    // presented once.
    std::optional<PendingPrize> pendingPrize;
    Ref<Timer> freeTimer;
    // Ticks of the running timer, FREE_BET_TIME_GAP included; onFreeTimerTick subtracts the ticks
    // already done.
    int timerLength = 0;
};

Bonus& bonus() {
    return context().one<Bonus>();
}

/// A key that is not a rate prices -1.
double priceOf(const std::optional<std::string>& key) {
    if (!key) {
        return NO_PRICE;
    }
    const double price = parseNumber(*key);
    return std::isnan(price) ? NO_PRICE : price;
}

// Raises the preselected rate and never lowers it. With "100" preselected, "500" replaces it and
// "50" changes nothing. With none preselected the comparison is against -1, so the free rate "0"
// is accepted too.
void movePreselectedUpTo(const std::optional<std::string>& key) {
    const double price = priceOf(key);
    if (price != NO_PRICE && price > priceOf(bonus().preselected)) {
        bonus().preselected = key;
    }
}

std::optional<std::string> lowestKey() {
    const auto keys = BonusLevelManager::getAvailableRateKeys();
    return keys.empty() ? std::nullopt : std::optional(keys.front());
}

// Steps one rate up and stays on the highest. Among "0", "100" and "500", "100" leads to "500" and
// "500" to itself, while an empty or unlisted key leads to "0". Without rates there is no result.
std::optional<std::string> nextRateAfter(const std::string& key) {
    const auto keys = BonusLevelManager::getAvailableRateKeys();
    const auto found = std::ranges::find(keys, key);
    if (key.empty() || found == keys.end()) {
        return lowestKey();
    }
    return std::next(found) == keys.end() ? key : *std::next(found);
}

/// The prize list of the current rate: the record's, or the one taken when its play was asked for.
Value currentPrizeList() {
    const Value rates = BonusLevelManager::getRates();
    const Value listed = rates[bonus().currentRateKey];
    return listed.isNull() ? bonus().currentPrizes : listed;
}

// Without a current level the list is empty, which getCurrentPrize turns into a prize of 0.
std::vector<int> goals() {
    return context().flags().currentLevel ? context().flags().currentLevel->scores() : std::vector<int>();
}

// Builds the controller on first use, so callers always get one; after reset the next call builds
// another.
BonusLevelViewController& view() {
    if (!bonus().view) {
        bonus().view = make<BonusLevelViewController>();
    }
    return *bonus().view;
}

// Empties the field before cancelling, so the state no longer refers to the timer while cancel
// runs. The local reference keeps the timer alive until then, and a call without a timer does
// nothing.
void stopTimer() {
    if (const auto timer = std::exchange(bonus().freeTimer, nullptr)) {
        timer->cancel();
    }
}

// Tracking

/// The last available level of a realm, or an empty record.
Ref<LevelInfo> lulOf(std::string_view realm) {
    // Outside the regular realm the name is not used for the lookup: the level is that of the
    // current realm, which is also the realm the callers pass. The empty record lets them read its
    // fields without a null check.
    Ref<LevelInfo> level = Realms::isRegular(realm)
                               ? LevelHelper::getLevelById(LevelHelper::getLastAvailableLevelId(realm), realm)
                               : LevelHelper::getLulCurrentRealm();
    if (!level) {
        Log::warning("Cant't get lul for", realm);
        level = make<LevelInfo>();
    }
    return level;
}

void trackLobbyClick() {
    const Ref<LevelInfo> lobby = lulOf(Realms::REGULAR);
    const Ref<LevelInfo> current = lulOf(context().flags().realm);
    context().get<LevelReports>().bonusLevelLobbyClick(lobby->id(), Realms::REGULAR, lobby->levelType(), current->id(),
                                                       context().flags().realm, current->levelType());
}

void trackStartDialog() {
    const Ref<LevelInfo> current = lulOf(context().flags().realm);
    context().get<LevelReports>().bonusLevelPpShow(bonus().lastEntryPoint, current->id(), context().flags().realm,
                                                   current->levelType());
}

void trackPlay(const LevelInfo& level) {
    const Ref<LevelInfo> current = lulOf(context().flags().realm);
    const int currentId = current->id();
    const std::string currentType = current->levelType();
    const unsigned lobbyId = lulOf(Realms::REGULAR)->id();
    context().get<LevelReports>().playBonusLevel(
        level.id(), context().flags().realm, level.levelType(), bonus().preselected.value_or(""),
        bonus().currentRateKey, bonus().lastEntryPoint, currentId, context().flags().realm, currentType, lobbyId);
    // The wager starts the level's money anew, before its price is counted.
    context().get<Reports>().storageData().playLevel();
    // The free rate costs 0 and a key without a price gives -1, so neither is reported as coins
    // spent.
    if (const double price = priceOf(bonus().currentRateKey); price > 0) {
        context().get<EconomyReports>().coinsSpend(currentId, context().flags().realm, currentType, price, "blRate");
    }
}

void trackWin(const PendingPrize& prize) {
    const Ref<LevelInfo>& level = context().flags().currentLevel;
    if (!level) {
        return;
    }
    context().get<LevelReports>().winBonusLevel(level->id(), context().flags().realm, level->levelType(),
                                                ScoresManager::current(), toUint32(Main::userModel()->movesAfterWin()),
                                                bonus().currentRateKey, prize.coins);
    context().get<EconomyReports>().coinsGet(level->id(), context().flags().realm, level->levelType(), prize.coins,
                                             level->levelType(), true);
}

// The free rate's timer

void onFreeRateUserData(const Value& answer) {
    if (!answer.isNull()) {
        Main::updateUser(answer);
    }
    if (BonusLevelManager::isShowBonusLevelAvailable()) {
        if (const auto lowest = lowestKey()) {
            // Assigned directly because movePreselectedUpTo could not go down: a player left on
            // "500" returns to the lowest rate.
            bonus().preselected = lowest;
            view().updateBonusLevelStart(BonusLevelManager::getRates(), BonusLevelManager::getAvailableRateKeys(),
                                         callback(&BonusLevelManager::onPlayBonusLevel), lowest, *lowest);
        }
    }
    // Sent even if the answer was null or no rate is listed, so listeners learn in every case that
    // the countdown is over.
    context().bus().dispatch(BonusLevelManager::BONUS_LEVEL_FREE_TIMER_COMPLETE_EVENT, nullptr);
}

void onFreeTimerTick() {
    const Timer* timer = bonus().freeTimer;
    // The remainder includes the gap: with a length of 70 and 3 ticks done it is 67.
    const int left = bonus().timerLength - (timer ? timer->currentCount() : 0);
    context().bus().dispatch(BonusLevelManager::BONUS_LEVEL_FREE_TIMER_UPDATE_EVENT, left);
}

// The end of the countdown changes no rate by itself. It asks for new user data, and
// onFreeRateUserData refreshes the dialog once the answer is there.
void onFreeTimerComplete() {
    stopTimer();
    context().get<RealmRequests>().getUserData(callback(&onFreeRateUserData));
}

// Replaces a running timer with one for the present waiting time. A wait of 59.2 seconds is
// rounded up to 60, and the gap of 10 makes it 70 ticks.
void restartTimer() {
    stopTimer();
    const int length =
        toInt32(std::ceil(BonusLevelManager::timeToFreeBonusLevel())) + BonusLevelManager::FREE_BET_TIME_GAP;
    // A waiting time of 0 leaves just the gap. That is also the result while the level cannot be
    // played, so no timer starts then.
    if (length <= BonusLevelManager::FREE_BET_TIME_GAP) {
        return;
    }
    bonus().timerLength = length;
    const auto timer = make<Timer>(1000, length);
    timer->addEventListener(Timer::TIMER, callback(&onFreeTimerTick));
    timer->addEventListener(Timer::TIMER_COMPLETE, callback(&onFreeTimerComplete));
    bonus().freeTimer = timer;
    timer->start();
}

// Playing

void requestStartDialog(const std::string& entryPoint) {
    trackStartDialog();
    // The entry point completes the event name, for example "BONUS_LEVEL::BLWinEntry".
    context().bus().dispatch(EventName::of(BonusLevelManager::EVENT_PREFIX + entryPoint), nullptr);
    view().showBonusLevelStart(BonusLevelManager::getRates(), BonusLevelManager::getAvailableRateKeys(),
                               callback(&BonusLevelManager::onPlayBonusLevel), bonus().preselected);
}

void startLevel(const Ref<LevelInfo>& level) {
    // The game type below is asked of the current level, so this level has to become current
    // first.
    LevelHelper::updateCurrentLevel(level);
    ExtraStateAssets assets;
    assets.parameters = {std::to_string(level->episode())};
    MobileRoot::instance().startState(LevelHelper::getCurrentLevelGameType(), Value::list({level}), assets);
}

void onPlayReply(const Value& answer) {
    // Comes before the checks because onPlayBonusLevel locked the view, and a failed reply has to
    // release it as well.
    view().unlock();
    if (answer.isNull()) {
        Log::error("PlayBonusLevelCallback failed", "invalid response data");
        return;
    }
    const Value data = Answer::field(answer, "data");
    const Ref<LevelInfo> level = Answer::isSuccess(answer) && data ? LevelInfo::getLevelInfoByObject(data) : nullptr;
    if (!level) {
        Log::error("PlayBonusLevelCallback failed", Answer::field(answer, "success"));
        return;
    }
    // Clears the play-on count and the raised prices of the previous bonus level before this one
    // starts.
    BonusLevelShopHelper::onStartBonusLevel();
    context().flags().isBonusLevel = true;
    Main::userModel()->setIsInGameNow(true);
    level->setIsBonusLevel(true);
    // Reports the preselected rate beside the one played, so it has to run before the next call
    // can move the preselection.
    trackPlay(*level);
    movePreselectedUpTo(bonus().currentRateKey);
    view().closeOtherDialogs(true);
    startLevel(level);
}

} // namespace

void BonusLevelManager::updateUserData(BonusLevelUserContract* data) {
    if (!data || !data->isValid()) {
        // Null or invalid data switches the feature off instead of leaving the earlier record in
        // force.
        reset();
        return;
    }
    Bonus& state = bonus();
    state.userData = data;
    view();
    // Has to be set before restartTimer, which finds a waiting time of 0 while the feature is
    // unavailable.
    state.isAvailable = true;
    restartTimer();
}

bool BonusLevelManager::isAvailable() {
    return bonus().isAvailable;
}

const std::string& BonusLevelManager::currentRateKey() {
    return bonus().currentRateKey;
}

const std::optional<std::string>& BonusLevelManager::preselectedRateKey() {
    return bonus().preselected;
}

const std::string& BonusLevelManager::lastEntryPoint() {
    return bonus().lastEntryPoint;
}

bool BonusLevelManager::hasPendingPrize() {
    return bonus().pendingPrize.has_value();
}

const Value& BonusLevelManager::config() {
    return BonusLevelConfigWrapper::config();
}

// Asks isAvailable first, because userData can be null when it is false.
bool BonusLevelManager::isShowBonusLevelAvailable() {
    return isAvailable() && context().get<Histories>().getUserLul() >= bonus().userData->levelPreview;
}

// Both limits must be reached. With levelPreview 20 and levelStart 25, a player at 22 sees the
// feature but cannot play it.
bool BonusLevelManager::isPlayBonusLevelAvailable() {
    return isShowBonusLevelAvailable() && context().get<Histories>().getUserLul() >= bonus().userData->levelStart;
}

// Chooses the rate before it decides between dialog and alert, so the preselection is set even for
// a player who cannot play yet. An existing preselection is kept, except on the first entry.
void BonusLevelManager::onBonusLevelEntryPoint(const std::string& entryPoint, bool showAlert) {
    if (!isAvailable()) {
        return;
    }
    Bonus& state = bonus();
    if (entryPoint == BonusLevelEnum::ENTRY_POINT_LOBBY) {
        trackLobbyClick();
    }
    const bool isFirst = entryPoint == BonusLevelEnum::ENTRY_POINT_FIRST;
    if (!state.preselected || isFirst) {
        if (isFirst) {
            // Emptied because movePreselectedUpTo only raises a choice; now the cheapest rate can
            // take its place.
            state.preselected.reset();
        }
        const auto keys = getAvailableRateKeys();
        const auto all = getAvailableRateKeys(false);
        state.currentRateKey = !keys.empty() ? keys.front() : all.empty() ? "" : all.front();
        movePreselectedUpTo(state.currentRateKey);
    }
    if (isPlayBonusLevelAvailable()) {
        // Stored before the request, whose tracking reads it.
        state.lastEntryPoint = entryPoint;
        requestStartDialog(entryPoint);
    } else if (showAlert) {
        view().showPreviewAlert(state.userData->levelStart);
    }
}

void BonusLevelManager::onRegularLevelComplete(int lastWonLevel) {
    // Tests for equality, so the dialog opens on the unlocking level alone: with levelStart 25, a
    // win of level 25 opens it and a win of 26 does not.
    if (isShowBonusLevelAvailable() && lastWonLevel == bonus().userData->levelStart) {
        onBonusLevelEntryPoint(BonusLevelEnum::ENTRY_POINT_FIRST);
    }
}

// Refuses in steps and changes the state only once the request is certain to be made. A price that
// is missing, negative or above the balance leads to the bank, as does an unavailable feature; the
// later refusals show an alert or just log.
void BonusLevelManager::onPlayBonusLevel(const std::string& rateKey) {
    Bonus& state = bonus();
    const double price = parseNumber(rateKey);
    if (!isAvailable() || std::isnan(price) || price < 0 || Main::userModel()->balance() < price) {
        context().get<Reports>().setBankCalledFrom(BANK_REFERER);
        BankFactory::show(BANK_PLACE);
        return;
    }
    if (!ShopMobile::isPurchaseAvaliable()) {
        AlertMobile::showText("payment_unavailable");
        return;
    }
    const Value prizes = getRates()[rateKey];
    // A numeric key can pass the price check without being a listed rate, so its prize list has to
    // exist and hold something.
    if (rateKey.empty() || !prizes.isList() || prizes.size() == 0) {
        Log::error("BonusLevelManager - onPlayBonusLevel | invalid rateKey");
        return;
    }
    // The facade drops a play while a game is marked as started, and its reply would be the only way to lift the
    // locker.
    if (context().get<RealmRequests>().isGameStarted()) {
        Log::error("BonusLevelManager - onPlayBonusLevel | a game is already started");
        return;
    }
    view().closeOtherDialogs(true);
    // From here on the reply unlocks the view, which is why each check that can refuse the play
    // stands above.
    view().lock();
    // Set ahead of the request because onPlayReply reads the rate from the state for its tracking
    // and the new preselection.
    state.currentRateKey = rateKey;
    state.currentPrizes = prizes;
    context().get<RealmRequests>().playBonusGame(callback(&onPlayReply), toInt32(price));
}

void BonusLevelManager::showGameTask() {
    view().showGameTask(goals(), getJackpot());
}

void BonusLevelManager::showBonusLevelFailedIngame(FailedIngameHandler onClose, bool fromExitButton, bool fromTimebomb,
                                                   bool fromGingerman, bool isExtraMoves) {
    if (!isAvailable()) {
        // Without the feature nothing can be offered, and the level must not wait for an answer.
        onClose.callOnce(false, false, false, false, 0);
        return;
    }
    const double score = ScoresManager::current();
    // Leaving through the exit button shows no prize; otherwise the score reached so far
    // determines it.
    const double prize = fromExitButton ? 0 : getCurrentPrize(score);
    view().showBonusLevelFailedIngame(std::move(onClose), fromExitButton, fromTimebomb, fromGingerman, goals(),
                                      getJackpot(), score, isExtraMoves, prize);
}

void BonusLevelManager::earnPrizeCoins(int coins, int stars) {
    if (!isAvailable()) {
        return;
    }
    // Holds one prize at a time: a new one replaces it and is not added to it.
    bonus().pendingPrize = PendingPrize{static_cast<double>(coins), stars};
    // The answer has paid the prize into the save already, and the balance shown holds it back for the complete
    // dialog; the save is not worked out from the screen, which may hold back other rewards too.
    context().get<RealmRequests>().updateBalance(context().get<Ledger>().balance(Ledger::COINS), coins, nullptr);
}

void BonusLevelManager::onBonusLevelLoose(const std::string& remainingTasks) {
    const Ref<LevelInfo>& level = context().flags().currentLevel;
    if (!level) {
        return;
    }
    context().get<LevelReports>().looseBonusLevel(level->id(), context().flags().realm, level->levelType(),
                                                  ScoresManager::current(), bonus().currentRateKey, remainingTasks);
}

void BonusLevelManager::showBonusLevelFailed(Callback<> onRetry, Callback<> onClose) {
    if (isAvailable()) {
        view().showBonusLevelFailed(std::move(onRetry), std::move(onClose), goals(), getJackpot(),
                                    ScoresManager::current());
    }
}

void BonusLevelManager::showBonusLevelComplete() {
    if (!isAvailable()) {
        return;
    }
    Bonus& state = bonus();
    // Runs before the check for a prize, so the preselection moves up even when there is none to
    // show. After playing "100" among "0", "100" and "500" it becomes "500".
    movePreselectedUpTo(nextRateAfter(state.currentRateKey));
    if (!state.pendingPrize) {
        return;
    }
    const PendingPrize prize = *state.pendingPrize;
    AppUserModel& player = *Main::userModel();
    // While the dialog shows the balance leaves the prize out, and its close counts it in.
    const double lowered =
        context().get<RealmRequests>().isOnline() ? prize.coins : prize.coins - priceOf(state.currentRateKey);
    // For a rate of 100 and a prize of 250, this holds 250 coins online and 150 offline; the close
    // presents the full 250 either way.
    player.holdCoins(lowered);
    trackWin(prize);
    view().showBonusLevelComplete(prize.coins, prize.stars, callback([] {
                                      Bonus& state = bonus();
                                      // Takes the prize out of the state before using it, so a
                                      // repeated close presents nothing and does not reopen the
                                      // start dialog.
                                      if (const auto pending = std::exchange(state.pendingPrize, std::nullopt)) {
                                          Main::userModel()->presentCoins(pending->coins);
                                          onBonusLevelEntryPoint(BonusLevelEnum::ENTRY_POINT_WIN);
                                      }
                                  }));
}

// Counts the thresholds reached and uses that number as the position in the prize list. With
// thresholds 100, 200 and 300, a score of 200 reaches two and wins the second prize. No threshold
// reached, a list that is too short or a prize that is not a number gives 0.
double BonusLevelManager::getCurrentPrize(double score) {
    const std::vector<int> thresholds = goals();
    const int reached = thresholds.empty() ? -1
                                           : static_cast<int>(std::ranges::count_if(
                                                 thresholds, [score](int threshold) { return score >= threshold; }));
    if (!isAvailable() || reached <= 0) {
        return 0;
    }
    const Value prizes = currentPrizeList();
    const auto index = static_cast<std::size_t>(std::min(reached, MOST_STARS) - 1);
    return prizes.isList() && index < prizes.size() ? zeroIfNaN(prizes[index].toNumber()) : 0;
}

double BonusLevelManager::getJackpot() {
    const Value prizes = currentPrizeList();
    // Starts below every number, so the first numeric prize replaces it. An entry that is NaN
    // fails the comparison and is skipped; with no numeric entry this start value is returned.
    double most = -std::numeric_limits<double>::infinity();
    for (const Value& prize : prizes.isList() ? prizes.items() : ValueList{}) {
        most = std::max(most, prize.toNumber());
    }
    return most;
}

Value BonusLevelManager::getRates() {
    return isAvailable() ? bonus().userData->rates : Value();
}

// Without sorting, the keys come in the order of the record. nextRateAfter and lowestKey rely on
// the sorted form, where the first key is the cheapest.
std::vector<std::string> BonusLevelManager::getAvailableRateKeys(bool sorted) {
    std::vector<std::string> keys;
    const Value rates = getRates();
    if (!rates.isMap()) {
        return keys;
    }
    for (const auto& [key, prizes] : rates.members()) {
        keys.push_back(key);
    }
    if (sorted) {
        // Compares by number because text order would put "1000" before "200". A key that is not a
        // number counts as 0, and equal prices keep their order.
        std::ranges::stable_sort(keys, {}, [](const std::string& key) { return zeroIfNaN(parseNumber(key)); });
    }
    return keys;
}

// A key that is not a number prices at -1, so it does not pass for the free rate.
bool BonusLevelManager::isFreeRate(const std::optional<std::string>& rateKey) {
    return rateKey && priceOf(rateKey) == 0;
}

double BonusLevelManager::timeToFreeBonusLevel() {
    return isPlayBonusLevelAvailable() ? context().get<PlayerGoods>().timeToFreeBonusLevel() : 0;
}

// Also the path for an invalid record. Clearing isAvailable together with userData matters, since
// the methods that read the record rely on that flag and not on a null check.
void BonusLevelManager::reset() {
    stopTimer();
    Bonus& state = bonus();
    state.userData = nullptr;
    state.view = nullptr;
    state.isAvailable = false;
}

} // namespace skyrowan
