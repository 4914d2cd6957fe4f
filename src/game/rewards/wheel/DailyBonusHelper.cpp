/*
 * Decides when the daily wheel is offered, draws its prizes, prices its coin spins and reports
 * them. The rules come from the game settings and are read late, on first use, while prices,
 * prizes and show times arrive through update() from a reply or the save. The show methods test
 * those values against the last won level, then queue a DailyBonusMobile dialog. PrizesAnswer lets
 * other code ask the same questions through the WheelPrizes interface without knowing this class.
 * A run counter of bought spins links the price, the start-balance spin and the dialog.
 */
#include "game/rewards/wheel/DailyBonusHelper.h"
#include "game/player/LoginsAndStartBalance.h"

#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "foundation/config/MainConfig.h"
#include "foundation/utils/Mathf.h"
#include "game/player/AppUserModel.h"
#include "game/player/Ledger.h"
#include "game/player/WheelPrizes.h"
#include "game/player/contracts/DailyBonusContract.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/save/GameSave.h"
#include "game/records/levels/LevelInfo.h"
#include "game/rewards/LevelWinHelper.h"
#include "game/rewards/wheel/DailyBonusMobile.h"
#include "game/rules/boosters/BoosterDailyJackpotMobile.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/rules/boosters/GoldCoinsPackMobile.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"
#include "game/shell/texts/Language.h"
#include "game/tracking/EconomyReports.h"
#include "game/tracking/PopupReports.h"
#include "game/tracking/SocialReports.h"
#include "game/tracking/TrackMapping.h"
#include "game/tracking/TrackedLevel.h"
#include "game/ui/dialogs/AlertMobile.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/Dialogs.h"

namespace skyrowan {
namespace {

constexpr auto SETTINGS_NAME = "showDailyBonusSettings";
// Upper end of the draw, so the chance ranges of the prizes are measured on a scale from 0 to 100.
constexpr double MAX_DRAW = 100;

unsigned currentLevelId() {
    return context().flags().currentLevel ? context().flags().currentLevel->idLevel() : 0;
}

// Coin packs are tested first because they are boosters too, but they must go to the ledger as an
// amount. Any other booster is charged as one piece, and null grants nothing.
void grant(const BoosterMobile* booster) {
    if (const auto* pack = as<GoldCoinsPackMobile>(booster)) {
        context().get<Ledger>().grant(Ledger::COINS, Value(pack->value()).toInt(), "wheel");
    } else if (booster) {
        Main::userModel()->chargeBooster(booster->id(), 1, "wheel");
    }
}

/// The questions of the save and the on-device answers to the wheel, answered from the start.
class PrizesAnswer final : public WheelPrizes {
public:
    bool isFirstPackAvailable() override { return context().one<DailyBonusHelper>().isFirstPackAvailable(); }
    bool needsBillingProducts() override { return context().one<DailyBonusHelper>().needBillingProducts(); }
    Ref<DailyBonusRewardContract> drawPrize(bool isFreeSpin) override {
        return context().one<DailyBonusHelper>().getRandomPrize(isFreeSpin);
    }
    int softPrice() override { return context().one<DailyBonusHelper>().getSoftPrice(); }
    void grantPrize(const DailyBonusRewardContract* prize) override {
        const Ref<BoosterMobile> booster = context().one<DailyBonusHelper>().getBoosterByPrize(prize);
        const auto* jackpot = as<BoosterDailyJackpotMobile>(booster);
        if (!jackpot) {
            grant(booster);
            return;
        }
        // A jackpot is not granted itself: each type it lists is looked up and granted once. With
        // three ids in prizes(), three grants follow.
        for (const int id : jackpot->prizes()) {
            grant(BoosterMobile::getBoosterByType(id));
        }
    }
};

} // namespace

void DailyBonusHelper::answerPrizes(Context& context) {
    context.provide<WheelPrizes, PrizesAnswer>();
}

DailyBonusHelper::DailyBonusHelper() = default;

const DailyBonusHelper::Rules& DailyBonusHelper::rules() const {
    if (!_isSettingsRead) {
        readRules();
    }
    return _rules;
}

void DailyBonusHelper::readRules() const {
    // Returning before the flag is set keeps the defaults in use for now and makes the next
    // rules() call try again.
    if (Config::instance().getConfigById(Config::GAME_SETTINS_CONFIG).isNull()) {
        return;
    }
    // Set even when the wheel's section turns out not to be a map. From then on rules() stops
    // reading and the defaults of Rules stay in force.
    _isSettingsRead = true;
    const Value settings = Config::getGameSettingsConfig(SETTINGS_NAME);
    if (settings.isMap()) {
        _rules.dailyLevelAccess = toInt32(settings["dailyLevelAccess"].valueOr(0).toNumber());
        _rules.showDailyAfterWin = settings["showDailyAfterWin"];
        _rules.onlyFirstTime = settings["onlyFirstTime"] == true;
        _rules.afterAllLevels = settings["afterAllLevels"] == true;
        _rules.needBillingProducts = settings["needBillingProducts"] == true;
        _rules.startBalanceAfterLevel = toInt32(settings["startBalanceAfterLevel"].valueOr(0).toNumber());
    }
    // Passed on also when no section was found, so the other side gets the default level 1 in that
    // case.
    context().get<WheelPrizes>().setStartBalanceLevel(_rules.startBalanceAfterLevel);
}

// A null block changes nothing. An empty reward list keeps the prizes already held, while prices,
// times, product and free spins are still replaced.
void DailyBonusHelper::update(const DailyBonusContract* block) {
    if (!block) {
        return;
    }
    _price = block->price;
    _priceStep = block->priceStep;
    _priceUSD = block->priceUSD;
    _lastShowOnStartGameTime = block->lastShowOnStartGameTime;
    _showOnStartGamePeriod = block->showOnStartGamePeriod;
    if (!block->rewards.empty()) {
        _prizes = block->rewards;
        for (const DailyBonusRewardContract* prize : _prizes) {
            // The amount of a coin prize is written into its booster, because grant() and
            // trackPrize() read the pack's value and not the prize's count.
            if (auto* pack = prize->isCoins() ? as<GoldCoinsPackMobile>(getBoosterByPrize(prize)) : nullptr) {
                pack->setValue(Value(prize->count).toString());
            }
        }
    }
    MainConfig::setDailyProductId(block->product);
    Main::userModel()->setIsFriendAskedDaily(block->freeForInvite());
    Main::userModel()->setFreeSpins(block->freeSpins());
}

int DailyBonusHelper::lastWonLevel() {
    return LevelWinHelper::getLastWinLevelId(Realms::REGULAR);
}

void DailyBonusHelper::showDailyBonusEnterGame() {
    // Both flags are set before any check, since place() and the tracking methods read them later
    // to tell how the wheel was opened.
    _isAutomatic = true;
    _isEnterGame = true;
    const int lastWon = lastWonLevel();
    if (lastWon < rules().dailyLevelAccess) {
        return;
    }
    const double now = Main::serverTime();
    // The wait applies only when a period is set and an earlier show is known. With a period of
    // 500 and a last show at 1000, a call at 1400 stops here and one at 1500 goes on.
    if (_showOnStartGamePeriod > 0 && _lastShowOnStartGameTime > 0 &&
        now - _lastShowOnStartGameTime < _showOnStartGamePeriod) {
        return;
    }
    _lastShowOnStartGameTime = now;
    const Ref<StartGameContract> save = context().get<GameSave>().startGameContract();
    if (save && save->dailyBonus) {
        // The time goes into the save as well, because update() copies this field back from the
        // save's block and would otherwise restore the older time.
        save->dailyBonus->lastShowOnStartGameTime = now;
        context().get<GameSave>().updateStartGameContract(save);
    }
    queueWheel(lastWon);
}

void DailyBonusHelper::showDailyBonusAfterWin(Callback<>) {
    _isAutomatic = true;
    _isEnterGame = false;
    if (!Realms::isRegular(context().flags().effectiveRealm())) {
        return;
    }
    const int lastWon = lastWonLevel();
    const bool isStartBalanceLevel = lastWon == rules().startBalanceAfterLevel;
    const bool hasFreeSpin = Main::userModel()->isDailyBonusAvailable();
    // With onlyFirstTime set, a free spin is needed and the last won level may not be past the
    // start-balance level. If that level is 3, a player with a free spin passes at 3 and stops at
    // 4.
    if (rules().onlyFirstTime && (!hasFreeSpin || lastWon > rules().startBalanceAfterLevel)) {
        return;
    }
    // This path skips both the level list and queueWheel(), so it leaves _isShowInRun as it was.
    if (rules().afterAllLevels) {
        context().get<Dialogs>().addDialog(make<DailyBonusMobile>());
        return;
    }
    // At the start-balance level the wheel needs a free spin and must not have been queued for it
    // already in this run.
    if (isStartBalanceLevel && (!_isShowInRun || !hasFreeSpin)) {
        return;
    }
    // The list is compared with the level just played, which can differ from the last won one when
    // an old level is replayed. With no level it is -1.
    const int played = context().flags().currentLevel ? context().flags().currentLevel->idLevel() : -1;
    for (const Value& level : rules().showDailyAfterWin.items()) {
        if (toInt32(level.toNumber()) == played) {
            queueWheel(lastWon);
        }
    }
}

void DailyBonusHelper::queueWheel(int lastWon) {
    context().get<Dialogs>().addDialog(make<DailyBonusMobile>());
    // Only an offer at the start-balance level with the balance not yet accepted uses up the run's
    // showing. reset() makes it possible again.
    if (lastWon == rules().startBalanceAfterLevel && !context().get<LoginsAndStartBalance>().isStartBalanceAccepted()) {
        _isShowInRun = false;
    }
}

// A player's own tap is held to the level limit but not to the waiting period, and too low a level
// is answered with an alert naming the level needed.
void DailyBonusHelper::showDailyBonusFromLobby() {
    _isAutomatic = false;
    if (lastWonLevel() >= rules().dailyLevelAccess) {
        context().get<Dialogs>().addDialog(make<DailyBonusMobile>());
    } else {
        AlertMobile::showMessage(Language::getText("daily_level_descriptions", rules().dailyLevelAccess));
    }
}

Ref<DailyBonusRewardContract> DailyBonusHelper::getRandomPrize(bool isFreeSpin) const {
    if (_prizes.empty()) {
        return nullptr;
    }
    // One number is drawn and tested against the prizes in list order, so where ranges overlap the
    // earlier prize wins. A number outside them all is logged and gives null.
    const double draw = Mathf::randRange(0, MAX_DRAW, 2);
    for (const Ref<DailyBonusRewardContract>& prize : _prizes) {
        if (prize->isValueInChanceRange(draw, isFreeSpin)) {
            return prize;
        }
    }
    Log::error("DB gerRandomPrize", "invalid prize", draw);
    return nullptr;
}

// The count starts at 1, so the first spin costs the base price and each bought one adds a step.
// With price 10 and step 5, count 1 gives 10, count 2 gives 15 and count 3 gives 20.
int DailyBonusHelper::getSoftPrice() const {
    if (_buyDailyCoins <= 1) {
        return toInt32(_price);
    }
    return toInt32(_price + _priceStep * (_buyDailyCoins - 1));
}

// The price falls back to the base one as long as isFreeBonusUsed is unset. The dialog sets that
// flag on a claim, or when it is left in a state other than ready.
void DailyBonusHelper::checkBuyDailyCoins() {
    if (!context().flags().isFreeBonusUsed) {
        _buyDailyCoins = 1;
    }
}

bool DailyBonusHelper::endSpin() const {
    return context().get<LoginsAndStartBalance>().isStartBalanceDue(rules().startBalanceAfterLevel) &&
           _buyDailyCoins == 1;
}

bool DailyBonusHelper::isFirstPackAvailable() const {
    if (!endSpin()) {
        return false;
    }
    if (Main::userModel()->isDailyBonusAvailable()) {
        return true;
    }
    // The free spin may already be spent while its prize is still unclaimed. An open wheel that is
    // in the middle of the start-balance spin therefore counts too, until the balance is accepted.
    Dialogs& dialogs = context().get<Dialogs>();
    const auto* wheel = dialogs.getDialogByClass<DailyBonusMobile>();
    if (!wheel) {
        wheel = as<DailyBonusMobile>(dialogs.currentDialog());
    }
    return wheel && wheel->isStartBalanceSpin() && !context().get<LoginsAndStartBalance>().isStartBalanceAccepted();
}

void DailyBonusHelper::acceptStartBalance() {
    context().get<LoginsAndStartBalance>().acceptStartBalance();
    // The save is read after the acceptance, so update() takes the block as it stands once the
    // start balance is settled.
    if (const Ref<StartGameContract> save = context().get<GameSave>().startGameContract()) {
        update(save->dailyBonus);
    }
}

// The prize's name is read as a number and used as the booster type; a null prize gives null.
Ref<BoosterMobile> DailyBonusHelper::getBoosterByPrize(const DailyBonusRewardContract* prize) {
    return prize ? BoosterMobile::getBoosterByType(toInt32(parseNumber(prize->name))) : nullptr;
}

bool DailyBonusHelper::isHardMoney() const {
    // The price is not a number until update() has brought one, and that counts as no real-money
    // price, as does zero.
    return !std::isnan(_priceUSD) && _priceUSD != 0;
}

int DailyBonusHelper::freeSpins() const {
    return Main::userModel()->freeSpins();
}

// Restores just the counters and the once-per-run showing. Rules, prices and prizes stay as they
// were.
void DailyBonusHelper::reset() {
    _buyDailyCoins = 1;
    _spinsCount = 0;
    _isShowInRun = true;
}

// _isEnterGame counts only for an automatic show, because opening from the lobby leaves its old
// value in place.
std::string DailyBonusHelper::place() const {
    if (!_isAutomatic) {
        return "DailyButton";
    }
    return _isEnterGame ? "EnterGame" : "LevelComplete";
}

void DailyBonusHelper::trackEventShow() const {
    if (_isAutomatic) {
        context().get<PopupReports>().popupFortuneShow(currentLevelId(), place());
    } else {
        context().get<SocialReports>().showBonusWindow();
    }
}

void DailyBonusHelper::trackEventClick(const std::string& kind) const {
    if (_isAutomatic) {
        context().get<PopupReports>().popupFortuneClick(currentLevelId(), place(), kind);
    }
}

void DailyBonusHelper::trackEventSpin(const std::string& kind) const {
    if (_isAutomatic) {
        context().get<PopupReports>().popupFortuneSpin(currentLevelId(), place(), kind);
    }
}

void DailyBonusHelper::trackSpin(double price) const {
    // Written as a negation so that a price that is not a number is dropped along with zero and
    // negative ones.
    if (!(price > 0)) {
        return;
    }
    const auto level = TrackedLevel::lastAvailable(context().flags().realm);
    context().get<EconomyReports>().coinsSpend(level.id, level.realm, level.type, price, "buyDB");
}

void DailyBonusHelper::trackPrize(const BoosterMobile* booster, double count, const std::string& kind,
                                  bool isStartBalance) const {
    if (!booster) {
        return;
    }
    std::string reason = "dbFree";
    // The start balance is tested before the kind, so such a spin is reported as "dbStartBalance"
    // whatever kind it was.
    if (isStartBalance) {
        reason = "dbStartBalance";
    } else if (kind == DailyBonusMobile::TYPE_BUY_COINS) {
        reason = "dbPayed";
    } else if (kind == DailyBonusMobile::TYPE_AD) {
        reason = "adReward";
    }
    const auto level = TrackedLevel::lastAvailable(context().flags().realm);
    if (const auto* pack = as<GoldCoinsPackMobile>(booster)) {
        // For coins the amount comes from the pack and count is ignored; for other boosters count
        // is what gets reported.
        context().get<EconomyReports>().coinsGet(level.id, level.realm, level.type, parseNumber(pack->value()), reason);
    } else {
        context().get<EconomyReports>().boosterGet(level.id, level.realm, level.type, toInt32(count),
                                                   context().one<TrackMapping>().getBoosters(booster->id()), reason);
    }
}

} // namespace skyrowan
