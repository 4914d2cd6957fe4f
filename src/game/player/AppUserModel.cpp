/*
 * Mirrors the ledger's balances, lives and items into the values that screens read, and tells the
 * global bus when a shown value changes. A ledger change arrives in `onLedgerChanged`, which runs
 * `follow`; the methods that change lives, boosters or holds end in `follow` too. Coins are kept
 * twice: `_savedCoins` as the save has them, for counting and tracking, and `_balance` less the
 * held part, for display. History, levels and helpers are passed on to their managers.
 */
#include "game/player/AppUserModel.h"

#include "engine/core/EventDispatcher.h"
#include "foundation/time/ISODateUtil.h"
#include "game/player/Histories.h"
#include "game/player/HistoryManager.h"
#include "game/player/Ledger.h"
#include "game/player/PlayerHooks.h"
#include "game/player/UnlockLevelsController.h"
#include "game/player/UserLivesController.h"
#include "game/player/achievements/AchievementKeys.h"
#include "game/player/achievements/AchievementsHelper.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/helpers/GameHelpersManager.h"
#include "game/player/save/GameSave.h"
#include "game/player/save/SaveRules.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/session/ServerClock.h"
#include "game/session/Tracking.h"
#include "game/shell/Frame.h"
#include "game/shell/Realms.h"
#include "game/shell/UserModel.h"

#include <algorithm>
#include <utility>

namespace skyrowan {
namespace {

/// The book names an item's units "item N", and a new list of items "items".
constexpr std::string_view ITEMS_IN_THE_BOOK = "item";

/// What a hold or a presentation takes: an amount that is no number, or not above 0, takes nothing.
double amountOf(double amount) {
    // Every comparison with NaN is false, so NaN ends up as 0 just as -5 does.
    return amount > 0 ? amount : 0;
}

void announce(EventName name, Value data) {
    context().bus().dispatch(name, std::move(data));
}

/// An id that the shop does not know still gives the item, without a type.
Ref<ItemContract> newItem(int id, int count) {
    Ref<ItemContract> known = context().get<PlayerHooks>().shopItem(id, count);
    return known ? known : ItemContract::of(id, count);
}

} // namespace

void AppUserModel::setLevel(int level) {
    _level = level;
    // The shell's user model keeps a level of its own, so both are set together here.
    Frame::userModel()->Level = level;
}

void AppUserModel::followLedger() {
    // Only the first call gets past this line, so the listener is added once however often
    // start-up asks.
    if (std::exchange(_isFollowing, true)) {
        return;
    }
    context().bus().addEventListener(Ledger::CHANGED, callback(this, &AppUserModel::onLedgerChanged));
    // A model made after the save was read takes it as it stands: it is being made, so nobody listens to it yet, and
    // what it would tell reaches folders that ask for the model in turn.
    if (context().get<Ledger>().isOpen()) {
        // `_savedCoins` is filled along with the balance; otherwise the first `follow` on a save
        // with 500 coins would report a change from 0 to 500 to the tracking.
        _savedCoins = context().get<Ledger>().balance(Ledger::COINS);
        _balance = _savedCoins;
        _softCurrency = context().get<Ledger>().balance(Ledger::SOFT);
        _lives = std::min(toInt32(context().get<Ledger>().balance(Ledger::LIVES)), MAX_LIVES_AMOUNT);
        // A ledger without a list leaves the present one, so `_items` is not replaced by none.
        _items = context().get<Ledger>().items() ? context().get<Ledger>().items() : _items;
    }
}

void AppUserModel::onLedgerChanged(const Value& changed) {
    follow();
    // A booster's count is the save's units of its item, whatever changed them.
    for (std::size_t index = 0; index < changed.size(); ++index) {
        // The prefix matches both forms, "item 7" as well as "items". The return makes it one call
        // to the hook per change, even when several items changed.
        if (changed[index].toString().starts_with(ITEMS_IN_THE_BOOK)) {
            context().get<PlayerHooks>().boosterCountsChanged();
            return;
        }
    }
}

void AppUserModel::follow() {
    // Before the save is read there is nothing to show, and reading it here would read it early.
    if (!context().get<Ledger>().isOpen()) {
        return;
    }
    // Must come before `showCoins`, which works from the `_savedCoins` stored here.
    countCoins(context().get<Ledger>().balance(Ledger::COINS));
    showCoins();
    showSoftCurrency();
    showLives();
    showItems();
}

// Compares save with save, so holding or presenting coins never counts as spending or earning. A
// fall from 500 to 380 adds 120 to the spending achievement.
void AppUserModel::countCoins(double saved) {
    if (saved == _savedCoins) {
        return;
    }
    if (saved < _savedCoins) {
        AchievementsHelper::hitAchievementProgress(AchievementKeys::SPEND_COINS, toInt32(_savedCoins - saved));
    }
    context().get<Tracking>().onBalanceUpdated(_savedCoins, saved);
    _savedCoins = saved;
    if (saved >= AchievementsHelper::EARN_COINS_TARGET) {
        AchievementsHelper::hitAchievementProgress(AchievementKeys::EARN_COINS);
    }
}

void AppUserModel::showCoins() {
    // With 300 saved and 120 held the screens show 180; with 400 held they show 0, not -100.
    const double shown = std::max(0.0, _savedCoins - _heldCoins);
    if (shown != _balance) {
        _balance = shown;
        announce(GameEvents::BALANCE_CHANGED, _balance);
    }
}

void AppUserModel::showSoftCurrency() {
    // Compared as displayed, fake amount included, because that is the number the event carries.
    const double before = softCurrencyToDisplay();
    _softCurrency =
        context().get<Ledger>().isOpen() ? std::max(0.0, context().get<Ledger>().balance(Ledger::SOFT) - _heldSoft) : 0;
    if (softCurrencyToDisplay() != before) {
        announce(GameEvents::SOFT_CURRENCEY_BALANCE_CHANGED, softCurrencyToDisplay());
    }
}

void AppUserModel::showLives() {
    // Capped before the comparison: a ledger that goes from 5 to 7 lives still shows 5 and sends
    // no event.
    const int lives = std::min(toInt32(context().get<Ledger>().balance(Ledger::LIVES)), MAX_LIVES_AMOUNT);
    if (lives == _lives) {
        return;
    }
    // Worked out before `_lives` is overwritten. The hook then runs with the new count in place,
    // but ahead of the timer's update and the event.
    const bool isLastLifeLost = _lives == 1 && lives == 0;
    _lives = lives;
    if (isLastLifeLost) {
        context().get<PlayerHooks>().lastLifeLost();
    }
    UserLivesController::update();
    announce(GameEvents::LIVES_COUNT_CHANGED, _lives);
}

void AppUserModel::showItems() {
    if (const ItemList held = context().get<Ledger>().items()) {
        _items = held;
    }
}

void AppUserModel::setLives(int lives, std::string_view why) {
    const int before = _lives;
    context().get<Ledger>().setLives(std::min(lives, MAX_LIVES_AMOUNT), why);
    follow();
    // `showLives` has already sent the event if the count moved, so this branch covers only an
    // unchanged one. Comparing with `before` holds whether the ledger's listener or the `follow`
    // above took the change.
    if (_lives == before) {
        UserLivesController::update();
        announce(GameEvents::LIVES_COUNT_CHANGED, _lives);
    }
}

void AppUserModel::setMoves(int moves) {
    _moves = std::max(moves, 0);
    announce(GameEvents::MOVES_COUNT_CHANGE, _moves);
}

void AppUserModel::setMovesAfterWin(int moves) {
    _movesAfterWin = std::max(moves, 0);
}

void AppUserModel::holdCoins(double coins) {
    // The save's coins stay as they are; `follow` only works out the shown balance again and
    // announces it if it differs.
    _heldCoins += amountOf(coins);
    follow();
}

void AppUserModel::holdSoftCurrency(double soft) {
    _heldSoft += amountOf(soft);
    follow();
}

void AppUserModel::presentCoins(double coins) {
    // Presenting more than is held stops at 0: with 50 held, presenting 80 leaves none held rather
    // than -30, which would lift the shown balance above the save's.
    _heldCoins = std::max(0.0, _heldCoins - amountOf(coins));
    follow();
}

void AppUserModel::presentSoftCurrency(double soft) {
    _heldSoft = std::max(0.0, _heldSoft - amountOf(soft));
    follow();
}

void AppUserModel::releaseHeldCoins() {
    // Passing the whole held amount brings the hold to exactly 0 and sends the balance event by
    // the usual way.
    presentCoins(_heldCoins);
}

void AppUserModel::releaseWithheldSoftCurrency() {
    presentSoftCurrency(_heldSoft);
}

void AppUserModel::setFakeSoftCurrency(double amount) {
    _fakeSoftCurrency = std::max(0.0, amount);
    announce(GameEvents::SOFT_CURRENCEY_BALANCE_CHANGED, softCurrencyToDisplay());
}

double AppUserModel::softCurrencyToDisplay() const {
    // With 50 in `_softCurrency`, a fake amount of 10 shows 60, while 100010 hides 10 and shows
    // 40.
    if (_fakeSoftCurrency >= WITHHELD_SOFT_CURRENCY) {
        return _softCurrency - (_fakeSoftCurrency - WITHHELD_SOFT_CURRENCY);
    }
    return _softCurrency + _fakeSoftCurrency;
}

void AppUserModel::chargeBooster(int boosterId, int count, std::string_view why) {
    context().get<Ledger>().grantItem(*newItem(boosterId, count), count, why);
    // The save catches up, as it has at each grant of a booster: the day's bonus and the bonus level may move on.
    context().get<GameSave>().startGameContract();
    // Called directly, as is the hook below, so the items and booster counts refresh even when the
    // model does not follow the ledger yet.
    follow();
    context().get<PlayerHooks>().boosterCountsChanged();
}

int AppUserModel::getHelperLevel(int helperId) const {
    const int level = context().one<GameHelpersManager>().getHelperLevel(helperId);
    return level == -1 ? 1 : level;
}

History AppUserModel::history() const {
    return getHistoryByRealm(context().flags().realm);
}

void AppUserModel::setHistory(const History& history) {
    // No history is handed over as an empty list. The realm is fixed to the regular one, whichever
    // realm is current.
    HistoryManager::updateUserHistory(Realms::REGULAR, history ? Value(history->entries()) : Value::list());
}

History AppUserModel::getHistoryByRealm(std::string_view realm) const {
    return HistoryManager::getHistoryByRealm(realm);
}

Ref<HistoryItemContract> AppUserModel::getLevelFromHistory(int levelId, std::string_view realm) const {
    return HistoryManager::getLevelFromHistory(levelId, realm);
}

int AppUserModel::getLastLevelIdByRealm(std::string_view realm) const {
    return HistoryManager::getLastLevelIdByRealm(realm);
}

bool AppUserModel::isCurrentExtraEpisode(std::string_view realm) const {
    // True only when `_realm` is set, so callers may use it unchecked after a yes. The other five
    // kinds of episode are not looked at.
    return !isMainMap(realm) && _realm && _realm->key == realm;
}

std::string AppUserModel::getTutorialByRealm(std::string_view realm) const {
    return isCurrentExtraEpisode(realm) ? _realm->tutorial : _tutorial;
}

void AppUserModel::setTutorialByRealm(std::string progress, std::string_view realm) {
    // A realm that is neither the main map nor the current extra episode is ignored.
    // `getTutorialByRealm` answers such a realm with the regular progress, which a write from
    // there would otherwise replace.
    if (isMainMap(realm)) {
        _tutorial = std::move(progress);
    } else if (isCurrentExtraEpisode(realm)) {
        _realm->tutorial = std::move(progress);
    }
}

void AppUserModel::setDateRegistration(std::string isoDate) {
    _dateRegistration = std::move(isoDate);
    // The parser would take a text without a year for the start of 1970.
    const bool isDate = parseInt(_dateRegistration) > 0;
    // Counted once, against the server's clock at this call, and not again as days pass. A date
    // ahead of that clock gives 0.
    _daysAfterRegistration =
        isDate ? std::max(0, ISODateUtil::getDaysAfterDate(_dateRegistration, context().get<ServerClock>().seconds()))
               : 0;
}

void AppUserModel::setUserUnlockEpisodeTime(double time) {
    _userUnlockEpisodeTime = time;
    UnlockLevelsController::update();
}

const std::map<std::string, int>& AppUserModel::realmsLevelsAmount() {
    // An empty map stands for "not known yet", so an empty answer is asked for again at the next
    // call.
    if (_realmsLevelsAmount.empty()) {
        _realmsLevelsAmount = context().get<Histories>().getRealmsLevelsAmount();
    }
    return _realmsLevelsAmount;
}

} // namespace skyrowan
