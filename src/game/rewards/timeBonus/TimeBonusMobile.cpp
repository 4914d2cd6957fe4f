/*
 * Runs a claim of the time-bonus chest from the tap to the shown gift. A tap locks the buttons and
 * asks the server; a good answer books price and gift as one trade and starts the opening. From
 * then on the animation and a delayed crediting run side by side. _rewardData marks a gift that is
 * booked but not yet shown, and updateReward takes it just once, so the delay, the animation's
 * shortcuts and both hiding steps can call it in whatever order they come. The manager's events
 * refresh the timer and the buttons meanwhile.
 */
#include "game/rewards/timeBonus/TimeBonusMobile.h"

#include "engine/display/Image.h"
#include "engine/time/Clock.h"
#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "foundation/time/TimeUtil.h"
#include "game/player/AppUserModel.h"
#include "game/player/Ledger.h"
#include "game/player/contracts/GiftContract.h"
#include "game/player/contracts/ItemContract.h"
#include "game/player/contracts/ReplyContracts.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/save/GameSave.h"
#include "game/player/save/LiveSave.h"
#include "game/player/timeBonus/TimeBonusManager.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/rules/boosters/BoosterRegistry.h"
#include "game/server/Server.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"
#include "game/shell/display/ParticleFactory.h"
#include "game/shop/BankFactory.h"
#include "game/shop/ShopMobile.h"
#include "game/tracking/EconomyReports.h"
#include "game/tracking/Reports.h"
#include "game/tracking/TrackMapping.h"
#include "game/tracking/TrackedLevel.h"
#include "game/ui/dialogs/AlertMobile.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {

namespace {

constexpr auto REASON_FREE = "timeBonusFree";
constexpr auto REASON_PAID = "timeBonusPayed";
/// The book's name of a paid claim, whose price and gift are one trade.
constexpr auto BUY_REASON = "buyTimeBonus";
constexpr double PRIZE_START_SCALE = 0.2;

// Needs the user model to exist; the pointer is not checked.
AppUserModel& player() {
    return *Main::userModel();
}

void showElement(const DialogView* view, std::string_view element, bool visible) {
    if (const auto found = view ? view->getDisplayByName(element) : nullptr) {
        found->setVisible(visible);
    }
}

/// Sends the balance that the save now holds, with the change that led to it.
void reportCoins(double change) {
    context().get<Server>().updateBalance(context().get<Ledger>().balance(Ledger::COINS), change, {});
}

} // namespace

void TimeBonusMobile::prepare(const Value& params) {
    // Listeners from an earlier preparing go first, or an event would be handled twice.
    _whilePrepared.cancel();
    TimeBonusManager& manager = context().one<TimeBonusManager>();
    _whilePrepared.listen(manager, TimeBonusEvent::UPDATE_TIME, callback(this, &TimeBonusMobile::updateTimer));
    _whilePrepared.listen(manager, TimeBonusEvent::UPDATE_STATE, callback(this, &TimeBonusMobile::updateButtons));
    onTap(GET_BUTTON, callback(this, &TimeBonusMobile::getBonus));
    onTap(UNLOCK_BUTTON, callback(this, &TimeBonusMobile::buyBonus));
    showElement(_view, CHEST_CLOSED, true);
    showElement(_view, CHEST_OPEN, false);
    if (const auto prize = _view ? _view->getDisplayByName(PRIZE) : nullptr) {
        // The opening moves and scales the prize, so its place and scale are kept here for
        // stopAnimation to put back.
        _prizePosition = {prize->x(), prize->y()};
        _prizeScale = {prize->scaleX(), prize->scaleY()};
        prize->setVisible(false);
    }
    // This also binds the chest's tap, which depends on the state and so is not set with the two
    // buttons above.
    updateButtons();
    // The old effects are disposed before the fields take new ones.
    disposeEffects();
    if (const auto container = _view ? _view->getDisplayByName(LEVITATION) : nullptr) {
        _levitation = make<ParticleFactory>(ParticleFactory::LEVITATION_CHEST, container);
        _levitation->activate();
    }
    if (const auto container = _view ? _view->getDisplayByName(CONFETTI) : nullptr) {
        _confetti = make<ParticleFactory>(ParticleFactory::CONFETY_CHEST, container);
        _confetti->activate();
    }
    DialogWithJackpot::prepare(params);
}

void TimeBonusMobile::activate() {
    closeOnTap(CLOSE_BUTTON);
    DialogWithJackpot::activate();
}

void TimeBonusMobile::deactivate() {
    offTap(CLOSE_BUTTON);
    offTap(GET_BUTTON);
    offTap(UNLOCK_BUTTON);
    offTap(CHEST_CLOSED);
    _whilePrepared.cancel();
    disposeEffects();
    if (const auto icon = std::exchange(_prizeIcon, nullptr)) {
        icon->removeFromParent(true);
    }
    DialogWithJackpot::deactivate();
}

void TimeBonusMobile::closeDialog() {
    DialogWithJackpot::closeDialog();
    // The chest's return is completed here as well, for a dialog that closes before the delay in
    // stopAnimation has run out.
    TimeBonusManager::completeAnimation();
}

void TimeBonusMobile::hide() {
    // The back key may close the dialog between the answer and its crediting; the gift is the player's all the same.
    updateReward();
    DialogWithJackpot::hide();
}

void TimeBonusMobile::onHideComplete() {
    // The crediting comes before the cancelling, since _opening also holds the delayed call that
    // would credit the gift. If hide has already credited it, this does nothing.
    updateReward();
    _opening.cancel();
    disposeEffects();
    if (const auto icon = std::exchange(_prizeIcon, nullptr)) {
        icon->removeFromParent(true);
    }
    DialogWithJackpot::onHideComplete();
}

// Brings the view in line with the manager's state and lifts the tap lock. Waiting shows the
// price, the unlock button and the timer; free shows the get button. In other states both buttons
// and the timer box are hidden and the chest's handler is left alone.
void TimeBonusMobile::updateButtons() {
    const std::string_view state = TimeBonusManager::bonusState();
    const bool isWaiting = state == TimeBonusManager::UNLOCK_STATE;
    const bool isFree = state == TimeBonusManager::FREE_STATE;
    showElement(_view, UNLOCK_BUTTON, isWaiting);
    showElement(_view, GET_BUTTON, isFree);
    if (_view && _view->getDisplayByName(UNLOCK_BUTTON)) {
        _view->fillElementText(UNLOCK_BUTTON, {Value(TimeBonusManager::correctPrice())});
    }
    // A tap on the closed chest does the same as the button that is shown.
    if (isFree) {
        setChestClickHandler(callback(this, &TimeBonusMobile::getBonus));
    } else if (isWaiting) {
        setChestClickHandler(callback(this, &TimeBonusMobile::buyBonus));
    }
    showElement(_view, TIMER_BOX, isWaiting);
    updateTimer();
    // onServerRespond and track read this to tell a free claim from a paid one.
    _isFree = isFree;
    // Undoes the lock set by getBonus or buyBonus, and below it the closed-off close button that
    // onServerRespond leaves.
    _uiTouchable = true;
    if (const auto close = _view ? _view->getDisplayByName(CLOSE_BUTTON) : nullptr) {
        close->setTouchable(true);
    }
}

void TimeBonusMobile::updateTimer() {
    if (_view && _view->getDisplayByName(TIMER_TEXT)) {
        _view->setElementText(TIMER_TEXT, TimeUtil::secondsToTimecode(TimeBonusManager::currentTimeLeft()));
    }
}

void TimeBonusMobile::setChestClickHandler(Callback<> handler) {
    onTap(CHEST_CLOSED, std::move(handler));
}

void TimeBonusMobile::getBonus() {
    // The lock keeps a second tap from sending another claim while the first one waits for its
    // answer.
    if (!_uiTouchable) {
        return;
    }
    _uiTouchable = false;
    context().get<Server>().useDailyBonus(std::string(TimeBonusManager::GIFT_FOR_FREE),
                                          callback(this, &TimeBonusMobile::onServerRespond));
    context().get<Reports>().popupActivity(name(), "ok");
}

void TimeBonusMobile::buyBonus() {
    if (!_uiTouchable) {
        return;
    }
    // This check comes before the lock, so the buttons still work after the alert.
    if (!ShopMobile::isPurchaseAvaliable()) {
        AlertMobile::showText("payment_unavailable");
        return;
    }
    _uiTouchable = false;
    // A player who cannot cover the price is led to the bank and no claim is sent: with a price of
    // 50, a balance of 40 goes to the bank and a balance of 50 goes on to the claim.
    if (player().giftData() && player().balance() < TimeBonusManager::correctPrice()) {
        context().get<Reports>().setBankCalledFrom("gift");
        BankFactory::show("Gift");
        return;
    }
    // The step is passed before it grows, so the first paid claim sends 1 and the next one 2. The
    // counter is static and goes on across dialogs.
    context().get<Server>().useDailyBonus(std::string(TimeBonusManager::GIFT_FOR_COINS),
                                          callback(this, &TimeBonusMobile::onServerRespond), "", PURCHASE_AMOUNT++);
}

void TimeBonusMobile::onServerRespond(const Value& answer) {
    const Ref<TimeBonusRespondContract> reply = answer.toObject<TimeBonusRespondContract>();
    // An answer is dropped if it cannot be read, if it reports no success, or if an earlier gift
    // is still to be shown. The last case keeps a repeated answer from being booked on top of that
    // gift.
    if (!reply || !reply->success || _rewardData) {
        return;
    }
    // Read before the buy counter and the reply's price are passed to the manager below, so that
    // the booking and the reports use the price of this claim and not of the next.
    const double price = TimeBonusManager::correctPrice();
    const bool isPaid = player().giftData() && !_isFree;
    // A trade that fails leaves no gift to show; the buttons are refreshed, which also unlocks
    // them.
    if (!bookClaim(*reply, isPaid ? price : 0)) {
        updateButtons();
        return;
    }
    // Set only after the booking, because a gift found here counts as one that the save already
    // holds.
    _rewardData = reply;
    if (isPaid) {
        TimeBonusManager::incrementBuyCounter();
    }
    if (player().giftData()) {
        TimeBonusManager::setCorrectPrice(reply->price);
    }
    const double coins = reply->type == TimeBonusRespondContract::GIFT_TYPE_COINS ? reply->count : 0;
    if (isPaid || coins != 0) {
        // The change is the gift less the price: a paid claim at 20 that wins 30 coins sends 10,
        // and one that wins an item sends -20. A free item changes no coins and sends nothing.
        reportCoins(coins - (isPaid ? price : 0));
    }
    // The icon and the tracking read _rewardData, so they come before showBonusAnimation, which
    // clears it through updateReward at once when the view has no prize element.
    const std::string icon = getPrizeIcon();
    track(price);
    showBonusAnimation();
    // The time counts from the answer: the prize grows for 1 second, and the gift is credited half
    // a second after that. The call does not depend on the animation getting to its end.
    _opening.hold(Clock::main().delayCall(callback(this, &TimeBonusMobile::updateReward), CREDIT_DELAY));
    if (const auto holder = _view ? as<DisplayObjectContainer>(_view->getDisplayByName(PRIZE_HOLDER)) : nullptr) {
        if (const auto old = std::exchange(_prizeIcon, nullptr)) {
            old->removeFromParent(true);
        }
        _prizeIcon = createImageOnHolder(icon, holder, 1);
    }
    setPrizeCount();
    // The close button stays off during the opening; updateButtons turns it on again.
    if (const auto close = _view ? _view->getDisplayByName(CLOSE_BUTTON) : nullptr) {
        close->setTouchable(false);
    }
}

// Gathers the charge, the gift and the next chest's record in one trade, which commit then decides
// on as a whole. A price of 0 stands for a claim without a charge.
bool TimeBonusMobile::bookClaim(const TimeBonusRespondContract& reply, double price) {
    Ledger::Trade trade(price > 0 ? BUY_REASON : REASON_FREE);
    if (price > 0) {
        trade.charge(Ledger::COINS, price);
    }
    if (reply.type == TimeBonusRespondContract::GIFT_TYPE_COINS) {
        // The balance shows the price at once, and the gift when it has flown to it.
        _heldGift = reply.count;
        // The hold is set before the trade is committed, so that the booked coins do not show on
        // the balance ahead of the animation.
        player().holdCoins(_heldGift);
        trade.grant(Ledger::COINS, reply.count);
    } else if (reply.type == TimeBonusRespondContract::GIFT_TYPE_ITEM && reply.items && !reply.items->empty()) {
        // The reply's list only has to be non-empty; the item itself is made from the reply's id
        // and count.
        trade.grantItem(*ItemContract::of(reply.id, reply.count), reply.count);
    }
    if (const Ref<GiftContract> gift = player().giftData()) {
        // The gift's reference and the next price are captured by value, so the function does not
        // depend on this method's locals or on the reply.
        trade.deliver([gift, next = reply.price](StartGameContract& save) {
            gift->price = next;
            TimeBonusManager::updateOpenedAt();
            save.gift = gift;
        });
    }
    if (!trade.commit()) {
        // Nothing was granted, so the hold is released and set back to 0. Otherwise these coins
        // would be carried into a later presentation.
        player().presentCoins(std::exchange(_heldGift, 0));
        return false;
    }
    return true;
}

std::string TimeBonusMobile::getPrizeIcon() const {
    // An id of -1 names no booster. That case, an unknown booster and a coin gift all end with the
    // coins icon.
    if (_rewardData->type == TimeBonusRespondContract::GIFT_TYPE_ITEM && _rewardData->id != -1) {
        if (const Ref<BoosterMobile> booster = BoosterRegistry::getBoosterByType(_rewardData->id)) {
            return booster->iconBig().empty() ? booster->icon() : booster->iconBig();
        }
    }
    return COINS_ICON;
}

// The price comes as an argument because the manager may already hold the next one by now. The
// gift is reported on the last level of the current realm, the opening of the chest on that of the
// main map.
void TimeBonusMobile::track(double price) {
    const TimeBonusRespondContract& reply = *_rewardData;
    const char* reason = _isFree ? REASON_FREE : REASON_PAID;
    const TrackedLevel level = TrackedLevel::lastAvailable(context().flags().realm);
    std::string prize;
    if (reply.type == TimeBonusRespondContract::GIFT_TYPE_COINS) {
        context().get<EconomyReports>().coinsGet(level.id, level.realm, level.type, reply.count, reason);
        prize = std::to_string(reply.count) + "_coins";
    } else {
        if (reply.id == -1) {
            return;
        }
        const Ref<BoosterMobile> booster = BoosterRegistry::getBoosterByType(reply.id);
        context().get<EconomyReports>().boosterGet(level.id, level.realm, level.type, reply.count,
                                                   context().one<TrackMapping>().getBoosters(reply.id), reason);
        // A booster that the registry does not know is reported by its number.
        prize = booster ? booster->title() : std::to_string(reply.id);
    }
    const TrackedLevel onMainMap = TrackedLevel::lastAvailable(std::string(Realms::REGULAR));
    // A missing level is only logged; the reports below still go out with the id 0.
    if (onMainMap.id == 0) {
        Log::warning("Cant't get lul for", Realms::REGULAR);
    }
    if (_isFree) {
        context().get<EconomyReports>().giftFree(onMainMap.id, onMainMap.realm, onMainMap.type, "0", prize);
        return;
    }
    // A paid chest makes two reports. This one carries the price as a whole number, so 19.5
    // becomes 19, while the spending below keeps it as it is.
    context().get<EconomyReports>().giftCoins(onMainMap.id, onMainMap.realm, onMainMap.type,
                                              static_cast<unsigned>(price), prize);
    context().get<EconomyReports>().coinsSpend(onMainMap.id, onMainMap.realm, onMainMap.type, price, "buyTimeBonus");
}

void TimeBonusMobile::showBonusAnimation() {
    // The tap goes before the chest opens, so the opening cannot be started again from the chest.
    offTap(CHEST_CLOSED);
    showElement(_view, CHEST_CLOSED, false);
    showElement(_view, CHEST_OPEN, true);
    showPrizeContainer();
    TimeBonusManager::onChestOpened();
}

void TimeBonusMobile::showPrizeContainer() {
    const auto prize = _view ? _view->getDisplayByName(PRIZE) : nullptr;
    if (!prize) {
        // With no prize element there is nothing to wait for, so the gift is shown on the balance
        // at once.
        updateReward();
        return;
    }
    prize->setVisible(true);
    // The prize starts at a fifth of its resting scale and grows back to it: from 0.16 to 0.8, for
    // example. The easing overshoots a little before it settles.
    prize->setScaleX(_prizeScale.x * PRIZE_START_SCALE);
    prize->setScaleY(_prizeScale.y * PRIZE_START_SCALE);
    _opening.hold(Clock::main().tween(prize, GROW_SECONDS, "easeOutBack"))
        .animate("scaleX", _prizeScale.x)
        .animate("scaleY", _prizeScale.y)
        .setOnComplete(callback(this, &TimeBonusMobile::hideChestEnd));
}

void TimeBonusMobile::hideChestEnd() {
    // The flight needs the prize's holder and an animation config under the dialog's name. Without
    // either, the gift is credited here and the flight is left out.
    if (!_view || !_view->getDisplayByName(PRIZE_HOLDER) || Config::getAnimationConfig(name()).isNull()) {
        updateReward();
        return;
    }
    tweenPrizeContainer();
}

// Called only from hideChestEnd, whose checks it relies on: it uses the view, the prize and the
// config without testing them.
void TimeBonusMobile::tweenPrizeContainer() {
    const Value config = Config::getAnimationConfig(name());
    // The end scales are factors of the resting scale: 0.5 on a prize of scale 0.8 ends at 0.4. A
    // missing one counts as 1. The config's "delay" is used as the length of the flight.
    const Value end = config["tween"];
    const auto prize = _view->getDisplayByName(PRIZE);
    const Point target = _view->getTargetPoint(PRIZE_TARGET);
    // The prize's own point is its middle.
    _opening.hold(Clock::main().tween(prize, config["delay"].toNumber(), "easeIn"))
        .moveTo(target.x, target.y)
        .animate("scaleX", _prizeScale.x * (end.has("scaleX") ? end["scaleX"].toNumber() : 1))
        .animate("scaleY", _prizeScale.y * (end.has("scaleY") ? end["scaleY"].toNumber() : 1))
        .setOnComplete(callback(this, &TimeBonusMobile::stopAnimation));
}

void TimeBonusMobile::stopAnimation() {
    // The prize is hidden before it is put back, so the jump to its old place is not seen, and the
    // next opening starts from the kept values.
    if (const auto prize = _view ? _view->getDisplayByName(PRIZE) : nullptr) {
        prize->setVisible(false);
        prize->moveTo(_prizePosition.x, _prizePosition.y);
        prize->setScaleX(_prizeScale.x);
        prize->setScaleY(_prizeScale.y);
    }
    if (const auto icon = std::exchange(_prizeIcon, nullptr)) {
        icon->removeFromParent(true);
    }
    // The chest stays open for another 0.4 seconds; only then does it close and the manager learn
    // that the animation is over.
    _opening.hold(Clock::main().delayCall(callback(this,
                                                   [this] {
                                                       showElement(_view, CHEST_OPEN, false);
                                                       showElement(_view, CHEST_CLOSED, true);
                                                       TimeBonusManager::completeAnimation();
                                                   }),
                                          RETURN_DELAY));
}

void TimeBonusMobile::setPrizeCount() {
    if (_view && _view->getDisplayByName(PRIZE_COUNT)) {
        _view->setElementText(PRIZE_COUNT, "+" + std::to_string(_rewardData->count));
    }
}

void TimeBonusMobile::updateReward() {
    // Taking the reply out of the field makes the crediting happen once, however many of the paths
    // that lead here are run.
    const Ref<TimeBonusRespondContract> reply = std::exchange(_rewardData, nullptr);
    if (!reply) {
        return;
    }
    // The save has held the gift since the answer came; the balance shows it now that it has landed.
    player().presentCoins(std::exchange(_heldGift, 0));
    if (reply->type == TimeBonusRespondContract::GIFT_TYPE_ITEM) {
        // The save catches up, as it has when a booster landed: the day's bonus and the bonus level may move on.
        context().get<GameSave>().startGameContract();
        BoosterRegistry::updateUser();
    }
}

void TimeBonusMobile::disposeEffects() {
    // The loop goes over pointers to the fields, so the exchange empties the fields themselves and
    // a second call finds nothing.
    for (Ref<ParticleFactory>* effect : {&_levitation, &_confetti}) {
        if (const auto particles = std::exchange(*effect, nullptr)) {
            particles->dispose();
        }
    }
}

} // namespace skyrowan
