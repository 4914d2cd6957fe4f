/*
 * Runs the daily wheel's dialog, from the offer of a spin to the claim of its prize. A tap leads
 * to a request to the server, whose reply names the prize; the dialog finds it in its list, starts
 * the wheel and keeps its coins off the shown balance until the claim. The field _state decides
 * what the buttons look like and what a tap does, while _isTouchAvailable shuts out further taps
 * during a request. The reply is kept until the claim or the close, when it is passed to the
 * player model. DailyBonusWheel handles the turning and DailyBonusPaidSpins the spins paid by ad,
 * invite, store or social network.
 */
#include "game/rewards/wheel/DailyBonusMobile.h"

#include "engine/display/Button.h"
#include "foundation/Log.h"
#include "game/ads/Ads.h"
#include "game/player/AppUserModel.h"
#include "game/player/DailyBonusManager.h"
#include "game/player/LevelHelper.h"
#include "game/player/contracts/DailyBonusContract.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/save/GameSave.h"
#include "game/records/levels/LevelInfo.h"
#include "game/rewards/wheel/DailyBonusHelper.h"
#include "game/rewards/wheel/DailyBonusPaidSpins.h"
#include "game/rewards/wheel/DailyBonusWheel.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/rules/boosters/GoldCoinsPackMobile.h"
#include "game/server/Server.h"
#include "game/server/TransportManager.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/Main.h"
#include "game/shell/sound/Sounds.h"
#include "game/shell/texts/Language.h"
#include "game/shop/BankFactory.h"
#include "game/shop/ShopMobile.h"
#include "game/social/SocialController.h"
#include "game/tracking/EconomyReports.h"
#include "game/tracking/FBAppEventTrackAdapter.h"
#include "game/tracking/Reports.h"
#include "game/tracking/SessionReports.h"
#include "game/tracking/SocialReports.h"
#include "game/tracking/currency/Currency.h"
#include "game/ui/dialogs/AlertMobile.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {
namespace {

/// The wheel's prizes in the game in play.
struct WheelPrizes {
    // The order matters: _prizeIndex is a position in this list, kept from the reply until the
    // claim.
    std::vector<Ref<DailyBonusRewardContract>> prizeList;
};

WheelPrizes& wheelPrizes() {
    return context().one<WheelPrizes>();
}

constexpr auto BUTTON_CLOSE = "interactiveLayer.upPanel.buttonClose";
constexpr auto BUTTON_MAIN = "background.downPanel.buttonMain";
constexpr auto MAIN_ICON = "background.downPanel.buttonMain.roundIcon";
constexpr auto MAIN_SPINS = "background.downPanel.buttonMain.multiplySpin";
// A view may lack this button; refreshMainButton() then turns the main button into the one that
// claims.
constexpr auto BUTTON_GET = "interactiveLayer.boosterSlot.buttonGet";
constexpr auto BUTTON_BUY = "background.downPanel.buttonBuy";
constexpr auto BUY_ICON = "background.downPanel.buttonBuy.roundIcon";
constexpr auto BUY_CLAIM = "background.downPanel.buttonBuy.claim";
constexpr auto BUTTON_ADS = "background.downPanel.buttonWatchAds";
constexpr auto BUTTON_INVITE = "background.downPanel.buttonInvite";
// The sharing methods do nothing in a view without this box, so such a view needs no other
// handling.
constexpr auto CHECK_BOX = "interactiveLayer.checkbox";
constexpr auto CHECK_MARK = "interactiveLayer.checkbox.check";
constexpr auto DESCRIPTION_TEXT = "background.text1";

constexpr auto AD_LOCATION = "daily_bonus";
constexpr auto SHARE_POST = "daily_bonus";
constexpr int NO_LEVEL = -1;

DailyBonusHelper& rules() {
    return context().one<DailyBonusHelper>();
}

// Needs an existing user model, as the pointer is dereferenced at once.
AppUserModel& player() {
    return *Main::userModel();
}

// Used for the session funnel. Unlike playedLevel(), it takes id() and not idLevel(), and it marks
// a missing level with NO_LEVEL where the other gives 0.
unsigned levelIdOrNone() {
    return toUint32(context().flags().currentLevel ? context().flags().currentLevel->id() : NO_LEVEL);
}

struct PlayedLevel {
    unsigned id;
    std::string realm;
    std::string type;
};

PlayedLevel playedLevel() {
    const LevelInfo* level = context().flags().currentLevel;
    return {level ? static_cast<unsigned>(level->idLevel()) : 0, context().flags().realm,
            level ? level->levelType() : ""};
}

} // namespace

void DailyBonusMobile::construct() {
    DialogMobile::construct();
    // The list is copied, so when rules().update() later swaps in new rewards, the prizes of this
    // wheel keep their places. The prize objects themselves are shared.
    setPrizeList(rules().getPrizeList());
    _wheel = make<DailyBonusWheel>(this);
    _paidSpins = make<DailyBonusPaidSpins>(this);
}

// The store takes precedence over any price. Then a real-money price means the social network, and
// coins are what remains. Until the settings have been read, needBillingProducts is true by
// default, which gives Store.
DailyBonusMobile::PaidMode DailyBonusMobile::paidMode() const {
    if (rules().needBillingProducts()) {
        return PaidMode::Store;
    }
    return rules().isHardMoney() ? PaidMode::Social : PaidMode::Coins;
}

Button* DailyBonusMobile::button(std::string_view name) const {
    // Gives null without a view, so callers test the result before using it.
    return _view ? _view->getButtonByName(name).get() : nullptr;
}

// Life cycle

void DailyBonusMobile::prepare(const Value& params) {
    if (!SocialController::socialValidator().checkSelectedDailyBonus()) {
        hideShare();
    }
    // A turn in progress must survive a new prepare, so the state, the tap gate and the prices are
    // left alone while one runs.
    if (!_isTurnRunning) {
        // A prize that was shown but not claimed keeps its state, and the player can still collect
        // it when the dialog returns.
        if (!_isPrizeShown) {
            _state = STATE_READY;
        }
        _isTouchAvailable = true;
        // A new local day brings the free spin back, also to a game that was left open over midnight.
        rules().update(context().get<GameSave>().startGameContract()->dailyBonus);
        rules().checkBuyDailyCoins();
        // Asked after the update above, which sets both the product id and the real-money price
        // that paidMode() may look at.
        if (paidMode() == PaidMode::Store) {
            _paidSpins->lookUpSpinProduct();
        }
    }
    _wheel->setup();
    _wheel->hidePrizeDescription();
    if (_view) {
        _view->setElementVisible(BUTTON_ADS, false);
    }
    _wheel->playPersonageIdle();
    refreshButtonRow();
    refreshInviteButton();
    refreshButtonLooks();
    hideShareBox();
    // The start-balance spin has to be finished, so the player gets neither a close button nor the
    // share option.
    if (rules().isFirstPackAvailable()) {
        hideButtonClose();
        hideShare();
    }
    // The dialog came back with a prize still waiting, so the prize and its share option are shown
    // again without a new turn.
    if (_state == STATE_STOPPED) {
        if (!_isShareHidden) {
            showShareByRule();
            const PlayedLevel level = playedLevel();
            context().get<SocialReports>().sharePostBanner(level.id, level.realm, level.type, SHARE_POST);
        }
        _wheel->showPrize(true);
    }
    DialogMobile::prepare(params);
    // A turn that was cut short by hiding is started again, after the base class has prepared the
    // dialog.
    if (_isTurnRunning && _wheel->hasTurnTween()) {
        _wheel->startTurn();
    }
}

void DailyBonusMobile::activate() {
    DialogMobile::activate();
    if (!_view) {
        return;
    }
    onTap(BUTTON_CLOSE, callback(this, &DailyBonusMobile::closeDialog));
    // The main and the get button share one handler, which spins or claims depending on _state.
    onTap(BUTTON_MAIN, callback(this, &DailyBonusMobile::onMainTap));
    onTap(BUTTON_GET, callback(this, &DailyBonusMobile::onMainTap));
    onTap(CHECK_BOX, callback(this, &DailyBonusMobile::onCheckBoxTap));
    onTap(BUTTON_BUY, callback(this, &DailyBonusMobile::onBuyTap));
    onTap(BUTTON_ADS, callback(_paidSpins.get(), &DailyBonusPaidSpins::onAdTap));
    onTap(BUTTON_INVITE, callback(_paidSpins.get(), &DailyBonusPaidSpins::onInviteTap));
    rules().trackEventShow();
    // A spin bought from the store while the wheel was closed is given now.
    if (_state == STATE_READY && !_isTurnRunning) {
        _paidSpins->claimOwedSpin();
    }
}

void DailyBonusMobile::deactivate() {
    DialogMobile::deactivate();
    _wheel->hideSpark();
    _wheel->releaseSpark();
}

void DailyBonusMobile::hide() {
    leaveWheel();
    DialogMobile::hide();
}

void DailyBonusMobile::forceHide() {
    leaveWheel();
    DialogMobile::forceHide();
}

void DailyBonusMobile::leaveWheel() {
    _wheel->hideFadeMask();
    // Leaving in any state but ready counts the bonus as used. After that checkBuyDailyCoins() no
    // longer brings the coin price back to its base.
    if (_state != STATE_READY) {
        context().flags().isFreeBonusUsed = true;
    }
    // On a hide that is not a close the flag stays set, which tells the next prepare() to leave
    // the spin as it is.
    if (closeOnHide()) {
        _isTurnRunning = false;
    }
    // A turn left running would go on after the dialog is gone.
    _wheel->stopTurn(true);
}

void DailyBonusMobile::closeDialog() {
    // Closing settles an unclaimed prize: the held coins appear in the balance and the kept reply
    // reaches the player model, much as a claim would do, but without the flight or the sharing.
    releaseHeldPrize();
    _isTurnRunning = false;
    applyKeptReply();
    _wheel->cancel();
    DialogMobile::closeDialog();
}

void DailyBonusMobile::onHideComplete() {
    // Asked before the base class finishes hiding, so the clean-up below does not depend on what
    // that call changes.
    const bool isClosed = closeOnHide();
    DialogMobile::onHideComplete();
    _wheel->releasePointer();
    if (isClosed) {
        _paidSpins->cancel();
        _wheel->release();
    }
}

void DailyBonusMobile::hideShare() {
    // Callers of showShareByRule() test this flag first, because that method would set _isShare
    // again from the stored choice.
    _isShareHidden = true;
    _isShare = false;
}

void DailyBonusMobile::hideButtonClose() {
    if (_view) {
        _view->setElementVisible(BUTTON_CLOSE, false);
    }
}

void DailyBonusMobile::showButtonClose() {
    if (DisplayObject* close = _view ? _view->getDisplayByName(BUTTON_CLOSE).get() : nullptr;
        close && !close->visible()) {
        close->setVisible(true);
    }
}

// Buttons

void DailyBonusMobile::setButtonLook(Button* target, bool enabled) {
    if (target) {
        target->setColor(enabled ? TINT_ENABLED : TINT_DISABLED);
        target->setTouchable(enabled);
    }
}

// When the view has been rebuilt, the name leads to a new button object. It takes colour, text and
// touchability from the remembered one, which it then replaces. Visibility is not copied, as the
// callers set it themselves. If the new view has no such button, null is remembered.
void DailyBonusMobile::takeOverLook(Ref<Button>& remembered, std::string_view name) {
    Button* current = button(name);
    if (remembered && current && remembered != current) {
        current->setColor(remembered->color());
        current->setText(remembered->text());
        current->setTouchable(remembered->touchable());
    }
    remembered = current;
}

bool DailyBonusMobile::isAdSpinPossible() const {
    return DailyBonusManager::isAdBonusAvaliable() && !_isAdFailed &&
           context().get<Ads>().isAllowedInLocation(AD_LOCATION) && TransportManager::isOnline();
}

void DailyBonusMobile::refreshButtonRow() {
    if (!_view) {
        return;
    }
    // Read before the loop below hides everything, and from the remembered buttons, since these
    // may still belong to the earlier view.
    const bool mainWasVisible = _mainButton && _mainButton->visible();
    const bool buyWasVisible = _buyButton && _buyButton->visible();
    for (const auto* name : {BUTTON_MAIN, BUTTON_GET, BUTTON_BUY, BUTTON_INVITE, BUTTON_ADS}) {
        _view->setElementVisible(name, false);
    }
    // During a turn just the main and buy buttons come back, each if it was visible before.
    // Choosing afresh could swap the button under a spin that has already used up the free one.
    if (_isTurnRunning) {
        _view->setElementVisible(BUTTON_MAIN, mainWasVisible);
        _view->setElementVisible(BUTTON_BUY, buyWasVisible);
        hideShareBox();
        return;
    }
    // Paid spins are offered only in a view that has all three buttons. The ad button takes the
    // place of the buy button, so the two are not offered together here.
    const bool hasPaidRow = button(BUTTON_BUY) && button(BUTTON_INVITE) && button(BUTTON_ADS);
    if (!player().isDailyBonusAvailable() && hasPaidRow) {
        if (isAdSpinPossible()) {
            setButtonLook(button(BUTTON_ADS), true);
            _view->setElementVisible(BUTTON_ADS, true);
        } else {
            _view->setElementVisible(BUTTON_BUY, true);
        }
        _view->setElementVisible(BUTTON_INVITE, _isInviteAvailable);
    }
    // A free spin brings up the main button alone, as the paid row above is skipped in that case.
    if (player().isDailyBonusAvailable()) {
        _view->setElementVisible(BUTTON_MAIN, true);
    }
    if (_isShareHidden) {
        hideShareBox();
    } else {
        showShareByRule();
    }
}

void DailyBonusMobile::refreshInviteButton() {
    // Nothing makes the invite spin available; the button stays hidden.
    _paidSpins->refreshInviteButton(_isInviteAvailable);
}

void DailyBonusMobile::refreshButtonLooks() {
    refreshMainButton();
    refreshBuyButton();
}

void DailyBonusMobile::refreshMainButton() {
    if (!_view) {
        return;
    }
    // Hidden at first in any state; the last branch below brings it back when there is a prize to
    // claim.
    _view->setElementVisible(BUTTON_GET, false);
    takeOverLook(_mainButton, BUTTON_MAIN);
    Button* main = _mainButton;
    if (_state != STATE_RETARD) {
        context().get<Sounds>().playSound(_soundClickButton);
    }
    if (main) {
        main->setColor(TINT_ENABLED);
    }
    if (_state == STATE_READY) {
        _wheel->setPointerVisible(true);
        _view->setElementVisible(MAIN_ICON, true);
        const int spins = player().freeSpins();
        // The number appears from two spins up: with 1 the icon stands alone, with 3 the text is
        // 3.
        _view->setElementVisible(MAIN_SPINS, spins > 1);
        if (spins > 1) {
            _view->updateElementText(MAIN_SPINS, spins);
        }
        _wheel->hideSpark();
        setButtonLook(main, true);
        if (main) {
            main->setText("");
        }
    } else if (_state == STATE_RETARD) {
        setButtonLook(main, false);
        if (main) {
            main->setText("");
        }
    } else {
        _wheel->hideSpark();
        Button* get = button(BUTTON_GET);
        if (get) {
            get->setVisible(true);
            get->setTouchable(true);
        }
        if (main) {
            main->setTouchable(true);
            // Either the get button or the main button serves the claim. The main button steps in,
            // with the claim text, when the view has no get button.
            main->setVisible(!get);
            if (!get) {
                main->setText(Language::getText("button_get"));
            }
        }
        _view->setElementVisible(BUTTON_INVITE, false);
        _view->setElementVisible(BUTTON_ADS, false);
        if (!_isShareHidden) {
            showShareByRule();
        }
        _view->setElementVisible(MAIN_ICON, false);
    }
}

void DailyBonusMobile::refreshBuyButton() {
    if (!_view) {
        return;
    }
    takeOverLook(_buyButton, BUTTON_BUY);
    Button* buy = _buyButton;
    if (_state != STATE_RETARD) {
        context().get<Sounds>().playSound(_soundClickButton);
    }
    if (buy) {
        buy->setColor(TINT_ENABLED);
    }
    if (_state == STATE_READY) {
        std::string price;
        switch (paidMode()) {
        case PaidMode::Coins:
            // The price is remembered for the report, because onCoinReply() raises the purchase
            // count before trackPrize() runs. With price 10 and step 5, the first spin is reported
            // at 10 although getSoftPrice() gives 15 by then.
            _coinPrice = rules().getSoftPrice();
            // Set while drawing the button, before any tap. A tap on the free spin overwrites it
            // with TYPE_DAILY in onMainTap().
            _spinKind = TYPE_BUY_COINS;
            price = std::to_string(_coinPrice);
            break;
        case PaidMode::Social: {
            Currency currency;
            currency.initDefault();
            price = currency.getCurrency(rules().dailyBonusPriceUSD(), -2, Currency::PRE, true);
            break;
        }
        case PaidMode::Store:
            price = _paidSpins->spinPrice();
            break;
        }
        // With no price to show, the button keeps the text it had.
        if (buy && !price.empty()) {
            buy->setText(Language::getText("button_daily_buy", price));
        }
        setButtonLook(buy, true);
        _view->setElementVisible(BUY_ICON, true);
        _view->setElementVisible(BUY_CLAIM, false);
    } else if (_state == STATE_RETARD) {
        _view->setElementVisible(BUTTON_INVITE, false);
        setButtonLook(buy, false);
        _view->setElementVisible(BUY_CLAIM, false);
    } else {
        const bool hasGet = button(BUTTON_GET) != nullptr;
        if (buy) {
            buy->setTouchable(true);
            // Once the wheel has stopped, this button is shown beside the get button as a second
            // way to claim; onBuyTap() passes such a tap to onMainTap(). Without a get button the
            // main one claims and this one is hidden.
            buy->setVisible(hasGet);
            if (!hasGet) {
                buy->setText("");
            }
        }
        _view->setElementVisible(BUTTON_ADS, false);
        if (!_isShareHidden) {
            showShareByRule();
        }
        _view->setElementVisible(BUY_ICON, false);
        _view->setElementVisible(BUY_CLAIM, true);
        _view->setElementVisible(MAIN_ICON, false);
        _view->setElementVisible(MAIN_SPINS, false);
    }
}

// Spins

void DailyBonusMobile::onMainTap() {
    // The first tap shuts the gate as it tests it, so a quick second tap cannot send another
    // request or claim twice. A reply or a finished claim opens it again.
    if (!std::exchange(_isTouchAvailable, false)) {
        return;
    }
    if (_state == STATE_READY) {
        _spinKind = TYPE_DAILY;
        rules().trackEventClick(TYPE_DAILY);
        requestSpin(TYPE_DAILY);
    } else if (_state == STATE_STOPPED) {
        claim();
    }
    // Comes after claim(), which still needs _reply to update the rules. After a request for a new
    // spin there is usually no kept reply, and the call then does nothing.
    applyKeptReply();
    context().get<Reports>().popupActivity(name(), "ok");
}

void DailyBonusMobile::onBuyTap() {
    if (_state == STATE_STOPPED) {
        onMainTap();
        return;
    }
    // The state is tested first, so a tap in the wrong state is ignored without shutting the gate.
    if (_state != STATE_READY || !std::exchange(_isTouchAvailable, false)) {
        return;
    }
    context().get<Sounds>().playSound("sound_buy");
    switch (paidMode()) {
    case PaidMode::Coins:
        spinForCoins();
        break;
    case PaidMode::Store:
        // Spin taps stay ignored until the wheel is prepared again, or the purchase completes.
        _paidSpins->buyFromStore();
        break;
    case PaidMode::Social:
        _paidSpins->buyThroughSocialNetwork();
        break;
    }
}

void DailyBonusMobile::spinForCoins() {
    if (!ShopMobile::isPurchaseAvaliable()) {
        // The alert covers the wheel, which is prepared again when it returns.
        AlertMobile::showText("payment_unavailable");
        return;
    }
    // A balance equal to the price is enough: 20 coins pay for a spin at 20, while 19 lead to the
    // bank.
    if (rules().getSoftPrice() > player().balance()) {
        context().get<Reports>().setBankCalledFrom("fortune");
        BankFactory::show("dailyBonus");
        // Whether or not the bank opens, the wheel must answer the next tap.
        _isTouchAvailable = true;
        return;
    }
    rules().trackEventClick(TYPE_BUY);
    // The step is the number of the coin spin, starting at 1, and is the same count that
    // getSoftPrice() builds the price from.
    requestSpin(TYPE_COINS, rules().buyDailyCoins());
}

void DailyBonusMobile::requestSpin(const std::string& type, int step, const std::string& paymentId) {
    const bool forCoins = type == TYPE_COINS;
    // Noted before the request, because once the reply is here the balance already contains both
    // the cost and the prize.
    _shownBeforeSpin = player().balance();
    // Coin spins have their own reply handler, which counts the purchase before the common
    // handling.
    context().get<Server>().useDailyBonus(
        type, forCoins ? callback(this, &DailyBonusMobile::onCoinReply) : callback(this, &DailyBonusMobile::onReply),
        paymentId, step);
}

void DailyBonusMobile::onCoinReply(const Value& answer) {
    _isTouchAvailable = true;
    const auto* reply = answer.toObject<DailyBonusResponseContract>();
    // A refused spin does not raise the next price. The count must rise before onReply(), since
    // endSpin() is asked in there and a count of 2 keeps a bought spin from being taken for the
    // start-balance one.
    if (reply && reply->error.empty()) {
        rules().buyDailyCoinsComplete();
    }
    rules().trackEventSpin(TYPE_BUY);
    onReply(answer);
}

void DailyBonusMobile::onReply(const Value& answer) {
    _isTouchAvailable = true;
    // Cleared for each reply; trackPrize() sets it again if this draw is the start-balance one.
    _isStartBalanceSpin = false;
    context().get<Dialogs>().hideLoadingLocker();
    const Ref<DailyBonusResponseContract> reply = answer.toObject<DailyBonusResponseContract>();
    // A refused claim, or a draw that found no prize, has granted nothing: the wheel must not turn to a prize.
    if (!reply || std::isnan(reply->bonus) || !reply->error.empty()) {
        Log::warning("The daily wheel's claim was refused:", reply ? reply->error : "no answer");
        AlertMobile::showText("daily_bonus_error");
        return;
    }
    // The reply names the prize by its bonus number, while the list holds it as text, so each
    // entry is parsed for the comparison. The first match is taken.
    const auto found = std::ranges::find_if(wheelPrizes().prizeList, [&](const DailyBonusRewardContract* prize) {
        return parseNumber(prize->bonus) == reply->bonus;
    });
    if (found == wheelPrizes().prizeList.end()) {
        refuseUnknownPrize(reply);
        return;
    }
    _reply = reply;
    // A missing cost means a free spin. Example: 100 coins shown before, cost 20, prize 50. The
    // balance is now 130, the held part is 130 - (100 - 20) = 50, and the player sees 80 until the
    // claim.
    const double cost = std::isnan(reply->cost) ? 0 : std::trunc(reply->cost);
    // The save has the prize already; the balance shows the price at once, and the prize once it is claimed.
    holdPrize(player().balance() - (_shownBeforeSpin - cost));
    rules().trackSpin(cost);
    // Set before the turn starts, as startTurn() is not told which prize to stop at.
    _prizeIndex = static_cast<int>(found - wheelPrizes().prizeList.begin());
    _wheel->startTurn();
    trackPrize(wheelPrizes().prizeList[_prizeIndex]);
    if (_spinKind == TYPE_DAILY) {
        rules().trackEventSpin(TYPE_DAILY);
    }
    rules().spinComplete();
    context().bus().dispatch(GameEvents::USED_DAILY);
}

void DailyBonusMobile::refuseUnknownPrize(const Ref<DailyBonusResponseContract>& reply) {
    // The wheel has no sector for what was drawn, so it must not turn to another. Whatever the claim booked stays
    // booked, and the balance on screen follows the save.
    Log::warning("The daily wheel's prize is not on the wheel:", reply->bonus);
    // No claim will follow, so the reply is stored just for applyKeptReply() to hand on at once.
    _reply = reply;
    applyKeptReply();
    releaseHeldPrize();
    context().bus().dispatch(GameEvents::USED_DAILY);
    AlertMobile::showText("daily_bonus_error");
}

void DailyBonusMobile::trackPrize(const DailyBonusRewardContract* prize) {
    const Ref<BoosterMobile> booster = DailyBonusHelper::getBoosterByPrize(prize);
    if (!booster) {
        return;
    }
    std::string prizeText = booster->title();
    if (const auto* pack = as<GoldCoinsPackMobile>(booster)) {
        prizeText = pack->value();
        // Decided now and remembered, because accepting the balance or a newer bonus block can
        // change the answer of endSpin() before the claim is done. Only a coin pack can count as
        // the start balance.
        _isStartBalanceSpin = rules().endSpin();
    }
    const PlayedLevel level = playedLevel();
    // A spin of any other kind sends no fortune event, but its prize is still reported through
    // rules().trackPrize() below.
    if (_spinKind == TYPE_BUY_COINS) {
        context().get<EconomyReports>().fortunePay(level.id, level.realm, level.type, toUint32(_coinPrice), prizeText);
        FBAppEventTrackAdapter::trackFortuneSpin(LevelHelper::getUniqueLevelId(toInt32(level.id)), _coinPrice);
    } else if (_spinKind == TYPE_DAILY || _spinKind == TYPE_FRIEND) {
        context().get<EconomyReports>().fortuneFree(level.id, level.realm, level.type, _spinKind, prizeText);
    }
    rules().trackPrize(booster, prize->count, _spinKind, _isStartBalanceSpin);
    if (_isStartBalanceSpin) {
        context().get<SessionReports>().startFunnel(levelIdOrNone(), "startBalance");
    }
}

// The claim

void DailyBonusMobile::claim() {
    _isPrizeShown = false;
    _isTurnRunning = false;
    context().flags().isFreeBonusUsed = true;
    releaseHeldPrize();
    context().get<Sounds>().playSound(_soundClickButton);
    // The new block has to be in place before endSpin() is asked and the sectors are refreshed
    // below.
    if (_reply && _reply->dailyBonus) {
        rules().update(_reply->dailyBonus);
    }
    // Both are asked because the update above may already have moved the bonus on; the flag still
    // knows what was drawn.
    if (rules().endSpin() || _isStartBalanceSpin) {
        _wheel->hidePrizeDescription();
        _wheel->flyPrize();
        rules().acceptStartBalance();
        if (_isStartBalanceSpin) {
            context().get<SessionReports>().startFunnel(levelIdOrNone(), "startBalanceGet");
        }
    } else {
        _wheel->bringBack();
        // Sharing belongs to ordinary prizes; the start-balance branch flies the prize off and
        // posts nothing.
        if (_isShare) {
            const PlayedLevel level = playedLevel();
            context().get<SocialReports>().clickSharePost(level.id, level.realm, level.type, SHARE_POST);
            // The cast turns a negative index into a very large number, so this one test covers
            // both ends before the list is read.
            const bool isCoins = static_cast<std::size_t>(_prizeIndex) < wheelPrizes().prizeList.size() &&
                                 wheelPrizes().prizeList[_prizeIndex]->isCoins();
            isCoins ? SocialController::sendAcceptGoldCoins() : SocialController::sendDailyBonus();
        }
    }
    _wheel->refreshSectors();
    // Opened last of the claim's steps that touch the prize, so no tap can start a spin while they
    // are under way.
    _isTouchAvailable = true;
    refreshButtonRow();
    refreshInviteButton();
}

void DailyBonusMobile::holdPrize(double coins) {
    // An earlier hold is given back first, so there is one held amount at a time and _heldPrize
    // matches it.
    releaseHeldPrize();
    // A balance that came out lower than expected holds nothing: 70 now, 100 before and a cost of
    // 20 give -10, which becomes 0.
    _heldPrize = std::max(coins, 0.0);
    player().holdCoins(_heldPrize);
}

void DailyBonusMobile::releaseHeldPrize() {
    // The save catches up first, as it has at each claim: the day's bonus and the bonus level may move on.
    context().get<GameSave>().startGameContract();
    // The amount is zeroed as it is read, so a close after a claim does not present the same coins
    // a second time.
    player().presentCoins(std::exchange(_heldPrize, 0));
}

void DailyBonusMobile::applyKeptReply() {
    // Taking the reply out of the field first means it is applied at most once, however many paths
    // lead here.
    const Ref<DailyBonusResponseContract> reply = std::exchange(_reply, nullptr);
    if (!reply) {
        return;
    }
    Main::updateUser(Value(reply));
    // With the prize settled, the next prepare() may put the wheel back to ready.
    _isPrizeShown = false;
}

// Sharing

void DailyBonusMobile::showShareByRule() {
    if (!_view || !_view->getDisplayByName(CHECK_BOX)) {
        return;
    }
    // The box appears once a prize is on show and sharing is allowed. It takes turns with the
    // description text, so one of the two is visible.
    const bool shows = SocialController::socialValidator().isShareGetPrize() && _isPrizeShown;
    _view->setElementVisible(CHECK_BOX, shows);
    _view->setElementVisible(DESCRIPTION_TEXT, !shows);
    // The tick is read from the stored choice at each refresh. onCheckBoxTap() therefore stores a
    // change at once, or the next refresh would undo it.
    _isShare = SocialController::socialValidator().checkSelectedGetPrize();
    _view->setElementVisible(CHECK_MARK, _isShare);
}

void DailyBonusMobile::hideShareBox() {
    if (!_view || !_view->getDisplayByName(CHECK_BOX)) {
        return;
    }
    // Changes just what is seen. Unlike hideShare(), it leaves _isShare and _isShareHidden alone,
    // so the box can return.
    _view->setElementVisible(DESCRIPTION_TEXT, true);
    _view->setElementVisible(CHECK_BOX, false);
}

void DailyBonusMobile::onCheckBoxTap() {
    _isShare = !_isShare;
    SocialController::socialValidator().setCheckSelectedGetPrize(_isShare);
    if (_view) {
        _view->setElementVisible(CHECK_MARK, _isShare);
    }
}

// Hands out the list itself and not a copy. Reordering it between a reply and its claim would make
// _prizeIndex point to another prize.
std::vector<Ref<DailyBonusRewardContract>>& DailyBonusMobile::prizeList() {
    return wheelPrizes().prizeList;
}

void DailyBonusMobile::setPrizeList(std::vector<Ref<DailyBonusRewardContract>> prizes) {
    wheelPrizes().prizeList = std::move(prizes);
}

} // namespace skyrowan
