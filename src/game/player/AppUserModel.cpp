#include "game/player/AppUserModel.h"

#include "engine/core/EventDispatcher.h"
#include "foundation/time/ISODateUtil.h"
#include "game/player/GameDataManager.h"
#include "game/player/HistoryManager.h"
#include "game/player/Ledger.h"
#include "game/player/PlayerHooks.h"
#include "game/player/UnlockLevelsController.h"
#include "game/player/UserLivesController.h"
#include "game/player/achievements/AchievementKeys.h"
#include "game/player/achievements/AchievementsHelper.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/helpers/GameHelpersManager.h"
#include "game/player/save/SaveRules.h"
#include "game/session/Context.h"
#include "game/session/GVars.h"
#include "game/session/GameEvents.h"
#include "game/session/Tracking.h"
#include "game/shell/Frame.h"
#include "game/shell/Realms.h"
#include "game/shell/UserModel.h"

#include <algorithm>

namespace skyrowan {
namespace {

void announce(EventName name, Value data) {
    GVars::eventDispatcherMobile().dispatch(name, std::move(data));
}

/// An id that the shop does not know still gives the item, without a type.
Ref<ItemContract> newItem(int id, int count) {
    Ref<ItemContract> known = PlayerHooks::shopItem ? PlayerHooks::shopItem(id, count) : nullptr;
    return known ? known : ItemContract::of(id, count);
}

} // namespace

void AppUserModel::setLevel(int level) {
    _level = level;
    Frame::userModel()->Level = level;
}

void AppUserModel::setLives(int lives, std::string_view why) {
    const bool isLastLifeLost = _lives == 1 && lives == 0;
    _lives = std::min(lives, MAX_LIVES_AMOUNT);
    if (isLastLifeLost && PlayerHooks::lastLifeLost) {
        PlayerHooks::lastLifeLost();
    }
    UserLivesController::update();
    Ledger::setLives(_lives, why);
    announce(GameEvents::LIVES_COUNT_CHANGED, _lives);
}

void AppUserModel::setMoves(int moves) {
    _moves = std::max(moves, 0);
    announce(GameEvents::MOVES_COUNT_CHANGE, _moves);
}

void AppUserModel::setMovesAfterWin(int moves) {
    _movesAfterWin = std::max(moves, 0);
}

void AppUserModel::setBalance(double coins) {
    if (coins < _balance) {
        AchievementsHelper::hitAchievementProgress(AchievementKeys::SPEND_COINS, toInt32(_balance - coins));
    }
    context().get<Tracking>().onBalanceUpdated(_balance, coins);
    _balance = coins;
    if (_balance >= AchievementsHelper::EARN_COINS_TARGET) {
        AchievementsHelper::hitAchievementProgress(AchievementKeys::EARN_COINS);
    }
    announce(GameEvents::BALANCE_CHANGED, _balance);
}

void AppUserModel::setSoftCurrency(double amount) {
    // A won level's reward is held back until its presentation ends.
    const double pending = GVars::softSubtracted();
    _softCurrency = pending >= 0 ? pending : amount;
    announce(GameEvents::SOFT_CURRENCEY_BALANCE_CHANGED, softCurrencyToDisplay());
}

void AppUserModel::releaseWithheldSoftCurrency() {
    if (GVars::softSubtracted() >= 0) {
        GVars::setSoftSubtracted(GVars::NO_PENDING_REWARD);
        setSoftCurrency(Ledger::balance(Ledger::SOFT));
    }
}

namespace {

/// What a balance shows once a presentation has added its part: no less than before, and no more than the save has.
double withPresented(double shown, double presented, double saved) {
    return std::max(shown, std::min(shown + std::max(presented, 0.0), saved));
}

} // namespace

void AppUserModel::presentCoins(double coins) {
    setBalance(withPresented(_balance, coins, Ledger::balance(Ledger::COINS)));
}

void AppUserModel::presentSoftCurrency(double soft) {
    // While held back, the balance took no answer: the save is what they brought.
    const bool wasHeld = GVars::softSubtracted() >= 0;
    GVars::setSoftSubtracted(GVars::NO_PENDING_REWARD);
    const double saved = Ledger::balance(Ledger::SOFT);
    setSoftCurrency(wasHeld ? saved : withPresented(_softCurrency, soft, saved));
}

void AppUserModel::setFakeSoftCurrency(double amount) {
    _fakeSoftCurrency = std::max(0.0, amount);
    announce(GameEvents::SOFT_CURRENCEY_BALANCE_CHANGED, softCurrencyToDisplay());
}

double AppUserModel::softCurrencyToDisplay() const {
    if (_fakeSoftCurrency >= WITHHELD_SOFT_CURRENCY) {
        return _softCurrency - (_fakeSoftCurrency - WITHHELD_SOFT_CURRENCY);
    }
    return _softCurrency + _fakeSoftCurrency;
}

void AppUserModel::setItems(ItemList items) {
    _items = items ? std::move(items) : makeSharedList<ItemContract>();
}

void AppUserModel::chargeBooster(int boosterId, int count, std::string_view why) {
    Ledger::grantItem(*newItem(boosterId, count), count, why);
    setItems(GameDataManager::startGameContract()->items);
    if (PlayerHooks::boosterCountsChanged) {
        PlayerHooks::boosterCountsChanged();
    }
}

int AppUserModel::getHelperLevel(int helperId) const {
    const int level = GameHelpersManager::instance().getHelperLevel(helperId);
    return level == -1 ? 1 : level;
}

History AppUserModel::history() const {
    return getHistoryByRealm(GVars::realm());
}

void AppUserModel::setHistory(const History& history) {
    HistoryManager::updateUserHistory(Realms::REGULAR, history ? Value(*history) : Value::list());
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
    return !isMainMap(realm) && _realm && _realm->key == realm;
}

std::string AppUserModel::getTutorialByRealm(std::string_view realm) const {
    return isCurrentExtraEpisode(realm) ? _realm->tutorial : _tutorial;
}

void AppUserModel::setTutorialByRealm(std::string progress, std::string_view realm) {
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
    _daysAfterRegistration = isDate ? std::max(0, ISODateUtil::getDaysAfterDate(_dateRegistration)) : 0;
}

void AppUserModel::setUserUnlockEpisodeTime(double time) {
    _userUnlockEpisodeTime = time;
    UnlockLevelsController::update();
}

const std::map<std::string, int>& AppUserModel::realmsLevelsAmount() {
    if (_realmsLevelsAmount.empty()) {
        _realmsLevelsAmount = GameDataManager::getRealmsLevelsAmount();
    }
    return _realmsLevelsAmount;
}

} // namespace skyrowan
