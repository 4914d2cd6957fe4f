/*
 * Gives the wheel its spins by rewarded video, store purchase, social-network payment and friend
 * invitation. A tap starts the outside step, its listeners and timers are kept in a Scope, and
 * success sets the dialog's spin kind and calls its requestSpin. The outside step can outlast the
 * dialog, so the late callbacks test the weak _wheel before they touch it. Store purchases also
 * reach a listener on the game bus that counts unclaimed ones in local storage, and claimOwedSpin
 * later turns that count back into requests, one at a time.
 */
#include "game/rewards/wheel/DailyBonusPaidSpins.h"

#include "engine/display/Button.h"
#include "engine/services/StoreBilling.h"
#include "engine/time/Chance.h"
#include "engine/time/Timer.h"
#include "foundation/Log.h"
#include "foundation/config/MainConfig.h"
#include "foundation/time/TimeUtil.h"
#include "game/ads/AdKeys.h"
#include "game/ads/Ads.h"
#include "game/player/AppUserModel.h"
#include "game/player/DailyBonusManager.h"
#include "game/player/PlayerIdentity.h"
#include "game/rewards/wheel/DailyBonusMobile.h"
#include "game/server/TransportManager.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/session/SocialEvents.h"
#include "game/shell/Main.h"
#include "game/shell/UserModel.h"
#include "game/shell/layout/ScaleMode.h"
#include "game/shell/social/Social.h"
#include "game/shell/social/SocialFront.h"
#include "game/shell/storage/ApplicationDataManager.h"
#include "game/shell/storage/LocalStorage.h"
#include "game/shell/texts/Language.h"
#include "game/shop/Billing.h"
#include "game/shop/billing/CurrencyItem.h"
#include "game/ui/dialogs/AlertMobile.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/widgets/DisplayObjectLoader.h"

#include <chrono>
#include <ctime>

namespace skyrowan {

namespace {

constexpr auto BUTTON_ADS = "background.downPanel.buttonWatchAds";
constexpr auto BUTTON_INVITE = "background.downPanel.buttonInvite";
constexpr auto FRIEND_PHOTO = "interactiveLayer.buttonInvite.friendHolder.avatarPlayer";

/// The paid spin that waits for its answer in the game in play.
struct PaidSpins {
    /// The wheel that waits for a store purchase, if any; a purchase that comes while none waits is owed.
    Weak<DailyBonusPaidSpins> waiting;
    /// Whether this game's bus already tells of purchases to be owed.
    bool isListening = false;
};

PaidSpins& paidSpins() {
    return context().one<PaidSpins>();
}

// A product id that Billing does not know yields no item and so counts as no spin.
bool isSpinProduct(const std::string& productId) {
    const Ref<CurrencyItem> item = context().get<Billing>().getCurrencyItem(productId);
    return item && item->iapType == Billing::TYPE_SPIN;
}

void setOwedSpins(int count) {
    LocalStorage::saveNumber(DailyBonusPaidSpins::OWED_SPINS_KEY, count);
}

// Hears purchases on the bus even while a wheel is waiting, and then leaves them to
// onPurchaseCompleted. It has to run before that handler clears the waiting flag, or one purchase
// would be both claimed and owed.
void owePurchase(const Value& data) {
    const DailyBonusPaidSpins* wheel = paidSpins().waiting.get();
    if (wheel && wheel->isWaitingForPurchase()) {
        return;
    }
    const auto purchase = data.to<StorePurchase>();
    if (isSpinProduct(purchase.productId)) {
        setOwedSpins(DailyBonusPaidSpins::owedSpins() + 1);
        Log::log("DailyBonus: a spin bought with the wheel closed is owed", purchase.productId);
    }
}

/// Day, month and year of the time, in the device's calendar.
std::tm calendarDay(double seconds) {
    const auto time = static_cast<std::time_t>(seconds);
    std::tm day{};
    // The fields come out in the device's time zone, so a day changes at local midnight.
    localtime_r(&time, &day);
    return day;
}

// Compares calendar fields, not elapsed time: 23:59 and 00:01 two minutes later are different
// days, while 00:05 and 23:50 of one date are the same. Both arguments are in seconds.
bool isSameDay(double first, double second) {
    const std::tm a = calendarDay(first);
    const std::tm b = calendarDay(second);
    return a.tm_mday == b.tm_mday && a.tm_mon == b.tm_mon && a.tm_year == b.tm_year;
}

} // namespace

void DailyBonusPaidSpins::listenForOwedSpins() {
    // The exchange sets the flag and tests its old value in one step, so a repeated call adds no
    // second listener. Two listeners would owe one purchase twice.
    if (!std::exchange(paidSpins().isListening, true)) {
        context().bus().addEventListener(GameEvents::IAP_ITEM_PURCHASED, callback(&owePurchase));
    }
}

int DailyBonusPaidSpins::owedSpins() {
    return toInt32(LocalStorage::getNumber(OWED_SPINS_KEY));
}

void DailyBonusPaidSpins::construct(DailyBonusMobile* wheel) {
    _wheel = wheel;
}

// Dereferences the weak reference without a test, so the dialog must be alive. Callbacks that may
// come late check _wheel.get() first.
DailyBonusMobile& DailyBonusPaidSpins::wheel() const {
    return *_wheel.get();
}

// The ad spin

void DailyBonusPaidSpins::onAdTap() {
    DailyBonusMobile& dialog = wheel();
    if (!TransportManager::isOnline()) {
        AlertMobile::showText("popup_error_ads");
        return;
    }
    if (!context().get<Ads>().isAllowedInLocation(AdKeys::REWARD_VIDEO_LOCATION_DAILY_BONS)) {
        return;
    }
    // The button is greyed and its tap handler removed before the video is asked for, so a second
    // tap cannot start another one.
    if (Button* button = dialog.button(BUTTON_ADS)) {
        button->setColor(TINT_USED);
        button->setTouchable(false);
    }
    dialog.offTap(BUTTON_ADS);
    context().get<Ads>().showRewardVideoByEventType(AdKeys::REWARD_VIDEO_LOCATION_DAILY_BONS,
                                                    callback(this,
                                                             [this](bool isRewardGranted) {
                                                                 // The player may have closed the dialog while the
                                                                 // video ran.
                                                                 if (!_wheel.get()) {
                                                                     return;
                                                                 }
                                                                 if (!isRewardGranted) {
                                                                     Log::log("Reward is not granted");
                                                                     return;
                                                                 }
                                                                 wheel()._spinKind = DailyBonusMobile::TYPE_AD;
                                                                 wheel().requestSpin(DailyBonusMobile::TYPE_AD);
                                                                 DailyBonusManager::adBonusUsed();
                                                             }),
                                                    callback(this, [this] {
                                                        if (!_wheel.get()) {
                                                            return;
                                                        }
                                                        // Set before the row is refreshed, so the refresh
                                                        // already finds the ad marked as failed.
                                                        wheel()._isAdFailed = true;
                                                        wheel().refreshButtonRow();
                                                        AlertMobile::showText("popup_no_ads");
                                                    }));
}

// The store spin

void DailyBonusPaidSpins::lookUpSpinProduct() {
    if (const auto& goods = context().get<Billing>().marketGoods(); goods && !goods->empty()) {
        useGoods(Value(*goods));
        return;
    }
    // Drops the listener and timer of an earlier look-up, so repeated calls do not stack them.
    _goods.cancel();
    _goods.listen(context().bus(), GameEvents::GOODS_LOADED, callback(this, &DailyBonusPaidSpins::onGoodsLoaded));
    if (TransportManager::isOnline()) {
        context().get<Dialogs>().showLoadingLocker();
        // The timeout only takes the locker away. The listener stays, so goods that come after ten
        // seconds are still used.
        _goods.hold(Timer::after(GOODS_TIMEOUT, callback([] { context().get<Dialogs>().hideLoadingLocker(); })));
    }
    // Asked for last, so that an answer sent during the call already finds its listener.
    context().get<Billing>().initGoods();
}

void DailyBonusPaidSpins::onGoodsLoaded(const Value& data) {
    _goods.cancel();
    // Hidden before the wheel is tested, or the locker would stay over the game when the dialog
    // has gone.
    context().get<Dialogs>().hideLoadingLocker();
    if (!_wheel.get()) {
        return;
    }
    useGoods(data["goods"]);
}

// Takes the first product of the spin type. A filled list without one leaves _spinProduct as it
// was and still refreshes the buttons.
void DailyBonusPaidSpins::useGoods(const Value& goods) {
    DailyBonusMobile& dialog = wheel();
    if (goods.isList() && goods.size() > 0) {
        for (const Value& entry : goods.items()) {
            auto* item = entry.toObject<CurrencyItem>();
            if (item && item->iapType == Billing::TYPE_SPIN) {
                _spinProduct = item;
                break;
            }
        }
        dialog.refreshButtonLooks();
        return;
    }
    // With no goods at all, the dialog closes only when neither the free spin nor an ad spin is
    // left to offer.
    if (!Main::userModel()->isDailyBonusAvailable() && !dialog.isAdSpinPossible()) {
        dialog.hide();
        AlertMobile::showText("payment_unavailable");
    }
}

std::string DailyBonusPaidSpins::spinPrice() const {
    return _spinProduct ? _spinProduct->iapPrice : "";
}

void DailyBonusPaidSpins::buyFromStore() {
    if (!_spinProduct) {
        AlertMobile::showText("payment_unavailable");
        return;
    }
    context().get<Dialogs>().showLoadingLocker();
    _purchase.cancel();
    // This timer too only removes the locker: a purchase that completes after eight seconds is
    // still heard and claimed.
    _purchase.hold(Timer::after(PURCHASE_TIMEOUT, callback([] { context().get<Dialogs>().hideLoadingLocker(); })));
    _purchase.listen(context().bus(), GameEvents::IAP_ITEM_PURCHASED,
                     callback(this, &DailyBonusPaidSpins::onPurchaseCompleted));
    // Both the flag and the waiting reference are set before makePurchase. If the purchase were
    // announced during that call without them, owePurchase would count it as owed although this
    // object claims it.
    _isWaitingForPurchase = true;
    paidSpins().waiting = this;
    context().get<Billing>().makePurchase(_spinProduct->iapKey);
}

void DailyBonusPaidSpins::onPurchaseCompleted() {
    // Whatever product the purchase names, it gives the spin.
    _purchase.cancel();
    // From here on a further purchase of a spin product is owed, until buyFromStore waits again.
    _isWaitingForPurchase = false;
    context().get<Dialogs>().hideLoadingLocker();
    if (!_wheel.get()) {
        // The wheel is gone: the spin waits for its next opening.
        setOwedSpins(owedSpins() + 1);
        return;
    }
    wheel()._spinKind = DailyBonusMobile::TYPE_BUY;
    wheel().requestSpin(DailyBonusMobile::TYPE_BUY);
}

// Gives one spin per call: with 2 owed, 1 is saved back and one request goes out. The dialog must
// be alive, as it is used without a test.
bool DailyBonusPaidSpins::claimOwedSpin() {
    const int owed = owedSpins();
    if (owed <= 0) {
        return false;
    }
    // Taken off before the request, so a second call cannot claim the same spin.
    setOwedSpins(owed - 1);
    wheel()._isTouchAvailable = false;
    wheel()._spinKind = DailyBonusMobile::TYPE_BUY;
    wheel().requestSpin(DailyBonusMobile::TYPE_BUY);
    return true;
}

// The social-network payment spin

void DailyBonusPaidSpins::removePaymentListeners() {
    _payment.cancel();
    if (DailyBonusMobile* dialog = _wheel.get()) {
        dialog->_isTouchAvailable = true;
    }
}

void DailyBonusPaidSpins::buyThroughSocialNetwork() {
    removePaymentListeners();
    Social* network = context().get<SocialFront>().connector();
    if (!network) {
        return;
    }
    // Both success events lead to one handler, which removes all the payment listeners after its
    // request, so a payment announced by both claims a single spin.
    for (const EventName event : {SocialEvents::PAYMENT_ASYNC_SUCCESS, SocialEvents::PAYMENT_SUCCESS}) {
        _payment.listen(network, event, callback(this, &DailyBonusPaidSpins::onPaymentSuccess));
    }
    _payment.listen(network, SocialEvents::PAYMENT_FAIL, callback(this, &DailyBonusPaidSpins::onPaymentFailure));
    _payment.listen(network, SocialEvents::PAYMENT_CANCEL,
                    callback(this, &DailyBonusPaidSpins::removePaymentListeners));
    const std::string& productId = MainConfig::dailyProductId();
    // The address is the configured base, then "object", the id and ".html": an id of 7 ends it in
    // "object7.html".
    network->buyItem(productId, Value(1), MainConfig::setting("paymentOG") + "object" + productId + ".html");
}

void DailyBonusPaidSpins::onPaymentSuccess(const Value& data) {
    // An answer without data leaves the listeners in place, so a later event can still complete
    // the payment.
    if (data.isNull() || !_wheel.get()) {
        return;
    }
    context().get<Dialogs>().showLoadingLocker();
    wheel()._spinKind = DailyBonusMobile::TYPE_BUY;
    // The step of 1 is the default, written out only to reach the payment id behind it.
    wheel().requestSpin(DailyBonusMobile::TYPE_BUY, 1, data["payment_id"].toString());
    removePaymentListeners();
}

void DailyBonusPaidSpins::onPaymentFailure() {
    removePaymentListeners();
    AlertMobile::showText("payment_fail");
}

// The invite spin

void DailyBonusPaidSpins::refreshInviteButton(bool isInviteAvailable) {
    DailyBonusMobile& dialog = wheel();
    const Ref<DialogView>& view = dialog.view();
    if (!view) {
        return;
    }
    const Social* network = context().get<SocialFront>().connector();
    // isFriendAskedDaily reads true while the invitation is still to be had; onInvited sets it to
    // false, which hides the button at the next refresh.
    if (!isInviteAvailable || !Main::userModel()->isFriendAskedDaily() || context().get<PlayerIdentity>().isGuest() ||
        !network) {
        view->setElementVisible(BUTTON_INVITE, false);
        return;
    }
    const double today = Main::serverTime();
    const Value used = ApplicationDataManager::usedFriendsIds();
    std::vector<Ref<UserModel>> candidates;
    for (const Ref<UserModel>& person : network->friendsAll) {
        // A friend is ruled out only by an entry with the same id and today's date, so yesterday's
        // entry does not count. If the saved value is no list, nobody is ruled out.
        const bool isUsedToday =
            used.isList() && std::ranges::any_of(used.items(), [&](const Value& entry) {
                return entry["sid"].toString() == person->ExternalID && isSameDay(entry["date"].toNumber(), today);
            });
        if (!isUsedToday) {
            candidates.push_back(person);
        }
    }
    if (candidates.empty()) {
        view->setElementVisible(BUTTON_INVITE, false);
        return;
    }
    // Needs a random number from 0 to below 1: with 3 candidates, 0.7 gives 2.1 and so index 2.
    // The empty list has been handled above.
    const Ref<UserModel>& chosen = candidates[static_cast<std::size_t>(Chance::random() * candidates.size())];
    // Kept for onInviteTap, so the friend invited is the one whose photo is shown.
    _friendId = chosen->ExternalID;
    if (const auto holder = as<DisplayObjectContainer>(view->getDisplayByName(FRIEND_PHOTO))) {
        DisplayObjectLoader::load(chosen->PhotoBig(), holder, {}, true, ScaleMode::SHOW_ALL,
                                  UserModel::DEFAULT_AVATAR_BIG_TEXTURE_NAME);
    }
}

void DailyBonusPaidSpins::onInviteTap() {
    Social* network = context().get<SocialFront>().connector();
    if (_friendId.empty() || !network) {
        return;
    }
    // Leaves one listener however often the button is tapped, so one invitation is not claimed
    // twice.
    _invitation.cancel();
    _invitation.listen(network, SocialEvents::FRIENDS_INVITE_SUCCESS, callback(this, &DailyBonusPaidSpins::onInvited));
    network->inviteFriend(_friendId, Language::getText("notification_invite"), Language::getText("popup_invite_title"));
}

void DailyBonusPaidSpins::onInvited() {
    _invitation.cancel();
    if (!_wheel.get()) {
        return;
    }
    Value used = ApplicationDataManager::usedFriendsIds();
    if (!used.isList()) {
        used = Value::list();
    }
    // These are the two fields that refreshInviteButton compares. The whole list is read, extended
    // and written back.
    used.push(Value::map({{"date", std::floor(TimeUtil::getCurrentTimestampSec())}, {"sid", _friendId}}));
    ApplicationDataManager::setUsedFriendsIds(used);
    Main::userModel()->setIsFriendAskedDaily(false);
    wheel()._spinKind = DailyBonusMobile::TYPE_FRIEND;
    wheel().requestSpin(DailyBonusMobile::TYPE_FRIEND);
    if (wheel().view()) {
        // Hides the button at once, without waiting for the next refresh.
        wheel().view()->setElementVisible(BUTTON_INVITE, false);
    }
}

void DailyBonusPaidSpins::cancel() {
    _goods.cancel();
    _purchase.cancel();
    _payment.cancel();
    _invitation.cancel();
    // Clearing the flag hands later purchases to owePurchase, so a spin product paid for after the
    // close is owed instead of ignored.
    _isWaitingForPurchase = false;
}

} // namespace skyrowan
