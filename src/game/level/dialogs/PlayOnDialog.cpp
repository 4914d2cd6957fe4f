/*
 * Lets a level that is about to be lost go on through a purchase, a rewarded video or an invited
 * friend, and gathers the choice in _outcome. prepareOffers settles which side container stays,
 * its item and whether the video shows; updateOffers then picks the main item and writes the
 * prices; activate ties the buttons to what is left. Both preparing steps read the _from flags,
 * _isAskAvailable and _needShowBooster, so these must be set beforehand. A purchase goes out
 * through buyItem and comes back to a respond method. What is granted ends in closeGranted, while
 * a failed purchase goes to reopen.
 */
#include "game/level/dialogs/PlayOnDialog.h"

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/time/Chance.h"
#include "foundation/Log.h"
#include "foundation/time/TimeUtil.h"
#include "game/ads/Ads.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/field/match/colors/ColorsGenerator.h"
#include "game/level/LevelRealms.h"
#include "game/level/dialogs/ViewElements.h"
#include "game/player/AppUserModel.h"
#include "game/player/UnlimitedLivesController.h"
#include "game/player/contracts/Answer.h"
#include "game/records/levels/LevelInfo.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/server/Server.h"
#include "game/server/TransportManager.h"
#include "game/session/Context.h"
#include "game/session/SocialEvents.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"
#include "game/shell/UserModel.h"
#include "game/shell/social/Social.h"
#include "game/shell/social/SocialFront.h"
#include "game/shell/storage/ApplicationDataManager.h"
#include "game/shell/texts/Language.h"
#include "game/shell/views/MaskingSprite.h"
#include "game/shop/Shop.h"
#include "game/shop/ShopItemOffer.h"
#include "game/shop/ShopMobile.h"
#include "game/tracking/EconomyReports.h"
#include "game/tracking/LevelReports.h"
#include "game/ui/dialogs/AlertMobile.h"
#include "game/ui/widgets/DisplayObjectLoader.h"

namespace skyrowan {

namespace {

// Dotted paths into the view. VIDEO_BUTTON and WIN_LABEL repeat the path of their container, so
// they have to change together with it.
constexpr auto OFFER_CONTAINER = "interactiveLayer.offerContainer";
constexpr auto ASK_CONTAINER = "interactiveLayer.askContainer";
constexpr auto BONUS_CONTAINER = "interactiveLayer.bonusContainer";
constexpr auto AD_CONTAINER = "interactiveLayer.adContainerTwo";
constexpr auto VIDEO_BUTTON = "interactiveLayer.adContainerTwo.videoButton";
constexpr auto WIN_LABEL = "interactiveLayer.offerContainer.printWinLabel";
constexpr auto AD_LOCATION = "out_of_moves";
constexpr int MAIN_ITEM_MOVES = 10;
// Goes into extraMovesCount once the invitation has succeeded.
constexpr int FRIEND_MOVES = 3;
constexpr int IN_GAME_PURCHASE = 1;
// The bomb item has no old price of its own here, so the struck-out one is made from the current
// price: 100 gives 125.
constexpr double BOMB_OLD_PRICE_FACTOR = 1.25;

Ref<ShopItem> inGameItem(int id) {
    return context().get<Shop>().getItemById(id, true);
}

// A regular realm is ruled out first, so LevelRealms is asked only about the other realms.
bool hasOwnMovesItem(const std::string& realm) {
    return !Realms::isRegular(realm) && context().get<LevelRealms>().hasOwnMovesItem(realm);
}

// Null for a missing offer, for an offer without a bonus and for a bonus that is no known booster,
// so a result that is not null also proves the offer and its bonus item.
Ref<BoosterMobile> bonusBoosterOf(const ShopItemOffer* offer) {
    return offer && offer->bonusItem() ? BoosterMobile::getBoosterByType(offer->bonusItem()->id) : nullptr;
}

/// Puts a booster's picture in place of the holder's first child.
void showBoosterOn(DisplayObjectContainer* holder, const BoosterMobile& booster, double scale) {
    // The old first child is only hidden, and only when there is another child, because a lone
    // child would be the new picture itself.
    if (DialogMobile::createImageOnHolder(booster.iconBig(), holder, scale) && holder->numChildren() > 1) {
        holder->getChildAt(0)->setVisible(false);
    }
}

// Reports nothing when there is no current level.
void trackPlayOn(const char* reason, int price = 0, const char* kind = "") {
    if (const Ref<LevelInfo>& level = context().flags().currentLevel) {
        context().get<LevelReports>().playOn(level->id(), context().one<UnlimitedLivesController>().trackType(),
                                             level->levelType(), reason, price, kind,
                                             GameTasksMobile::getCurrentLevelHelperLifePercent());
    }
}

// Sends one purchase to two reports, the level's and the economy's. The price is passed in because
// the item may already carry its next price by then.
void trackPurchase(int price, const char* kind, const char* spentOn) {
    trackPlayOn("buy", price, kind);
    if (const Ref<LevelInfo>& level = context().flags().currentLevel) {
        context().get<EconomyReports>().coinsSpend(level->id(), context().flags().effectiveRealm(), level->levelType(),
                                                   price, spentOn);
    }
}

/// The shop's reply is the synchronised save, a record, or a map: both are read through the answer.
void takeNextPrice(ShopItem& item, const Value& reply) {
    // A reply without "next" leaves the cost as it was. After a purchase at 90 with "next" at 120,
    // the item costs 120 from then on.
    if (const Value next = Answer::field(reply, "next"); !next.isNull()) {
        item.setCost(next.toInt());
    }
}

} // namespace

// The two side containers name their inner elements alike, so one path serves both: with asking
// available, "buttonBlue" becomes "interactiveLayer.askContainer.buttonBlue".
std::string PlayOnDialog::inContainer(std::string_view path) const {
    return fmt::format("{}.{}", _isAskAvailable ? ASK_CONTAINER : OFFER_CONTAINER, path);
}

// The offer item has to be chosen before updateAdditionalContainer, which removes the offer
// container when there is no item. An item that is not an ItemGuaranteed counts as none.
void PlayOnDialog::prepareOffers() {
    getHelperFriend();
    _offerItem = as<ItemGuaranteed>(
        inGameItem(_needShowBooster ? ShopMobile::ITEM_EXTRA_MOVES_OFFER : ShopMobile::ITEM_GUARANTEED_WIN));
    updateAdditionalContainer();
    initAdButton();
}

// The current item comes first, since the bonus and the main button are drawn from it.
void PlayOnDialog::updateOffers() {
    updateCurrentItem();
    updateCurrentItemBonus();
    updateMainButton();
    updateOfferButton();
    updateOfferBooster();
}

// Picks a random friend to ask and starts loading the picture. The id is cleared first, so an
// empty _friendSid means that nobody was chosen, and onInvite then sends nothing.
void PlayOnDialog::getHelperFriend() {
    _friendSid.clear();
    if (!_isAskAvailable || !hasSideOffers() || GameTasksMobile::lossAsks().isFriendAsked ||
        context().get<SocialFront>().connector()->friendsAll.empty()) {
        return;
    }
    // The list is known not to be empty here. The product is cut to an index: with 4 friends, 0.6
    // gives 2.4 and so friend 2.
    const auto& friends = context().get<SocialFront>().connector()->friendsAll;
    const Ref<UserModel>& chosen =
        friends[static_cast<std::size_t>(Chance::random() * static_cast<double>(friends.size()))];
    _friendSid = chosen->ExternalID;
    DisplayObjectLoader::load(chosen->PhotoBig(), nullptr, callback(this, &PlayOnDialog::onAvatarLoaded));
}

// Runs when the picture has been loaded, so the view is checked again, as are the holder and the
// picture.
void PlayOnDialog::onAvatarLoaded(DisplayObject* avatar) {
    const auto holder =
        _view ? ViewElements::container(*_view, inContainer("buttonBlue.friendHolder.avatarPlayer")) : nullptr;
    if (holder && avatar) {
        fitObject(avatar, holder);
        holder->addChild(avatar);
    }
}

// Leaves at most one side container: the one for asking, the one for the offer, or neither when
// the dialog comes from the exit button or a time bomb.
void PlayOnDialog::updateAdditionalContainer() {
    if (!hasSideOffers() || !_isAskAvailable) {
        ViewElements::remove(*_view, ASK_CONTAINER);
    }
    if (!hasSideOffers() || _isAskAvailable || !_offerItem) {
        ViewElements::remove(*_view, OFFER_CONTAINER);
        // Clearing the item is what makes updateOfferButton, updateOfferBooster and activate pass
        // over the offer whose container is gone.
        _offerItem = nullptr;
        return;
    }
    _needShowBooster ? showBooster() : showGuaranteed();
}

// The guaranteed win shares its container with the booster offer, so the booster's decorations are
// hidden. The label waits on its first frame until activate plays it.
void PlayOnDialog::showGuaranteed() {
    ViewElements::show(*_view, OFFER_CONTAINER);
    for (const char* decoration : {"rays", "boosterBg", "boosterPlaceholder"}) {
        ViewElements::show(*_view, fmt::format("{}.{}", OFFER_CONTAINER, decoration), false);
    }
    if (const auto label = _view->getAnimationByName(WIN_LABEL)) {
        label->gotoAndStop("start");
    }
}

void PlayOnDialog::showBooster() {
    ViewElements::show(*_view, WIN_LABEL, false);
}

void PlayOnDialog::initAdButton() {
    // The result decides both whether the container is visible and whether activate listens to the
    // button. A view without the button counts as having no video.
    _hasVideo = hasSideOffers() && context().get<Ads>().isAllowedInLocation(AD_LOCATION) &&
                !GameTasksMobile::isProceededFromAd() && _view->getDisplayByName(VIDEO_BUTTON);
    ViewElements::show(*_view, AD_CONTAINER, _hasVideo);
}

void PlayOnDialog::updateCurrentItem() {
    _currentItem = mainItem();
}

// The cases run from the most specific to the most general, and the first that fits wins: a bomb
// on a timed level still sells bomb time. Null, for the exit button, turns the main button into
// one that quits.
Ref<ShopItem> PlayOnDialog::mainItem() const {
    if (_fromExitButton) {
        return nullptr;
    }
    if (_fromTimeBomb) {
        return inGameItem(ShopMobile::ITEM_ADD_BOMB_TIME);
    }
    if (context().flags().currentLevel && (context().flags().currentLevel->type() & TaskFlags::TASK_FLAG_TIME_MODE)) {
        return inGameItem(ShopMobile::ITEM_EXTRA_TIME);
    }
    // The realm's own item is tried first, then the common in-game one.
    Ref<ShopItem> item = hasOwnMovesItem(context().flags().effectiveRealm())
                             ? inGameItem(ShopMobile::ITEM_EXTRA_MOVES_INGAME_REALM)
                             : nullptr;
    item = item ? item : inGameItem(ShopMobile::ITEM_EXTRA_MOVES_INGAME);
    // ITEM_EXTRA_MOVES is used when neither of those exists, and also when it is itself the
    // preferred booster for going on.
    return item && GameTasksMobile::preferredProceedingBoosterId() != ShopMobile::ITEM_EXTRA_MOVES
               ? item
               : inGameItem(ShopMobile::ITEM_EXTRA_MOVES);
}

// With no moves, the default, the button loses its price parts and reads as a quit button. An old
// price of 0 or less, such as the default -1, hides the struck-out price and its line.
void PlayOnDialog::updateAddMovesButton(const std::string& name, int moves, int oldPrice, int price) const {
    const auto button = _view->getButtonByName(name);
    if (!button) {
        return;
    }
    const bool sells = moves > 0;
    button->overlay()->setVisible(sells);
    for (const char* part : {".labelAddMovesText", ".labelAddMovesBg", ".countCoinsBuyMoves"}) {
        ViewElements::show(*_view, name + part, sells);
    }
    ViewElements::show(*_view, name + ".discountCoinsBuyMoves", sells && oldPrice > 0);
    ViewElements::show(*_view, name + ".discountLine", sells && oldPrice > 0);
    ViewElements::setText(*_view, name + ".labelAddMovesText",
                          name == MAIN_BUTTON_NAME ? fmt::format("+{}", moves)
                                                   : Language::getText("level_failed_ingame_guaranteed_win_label"));
    ViewElements::setText(*_view, name + ".countCoinsBuyMoves", std::to_string(price));
    ViewElements::setText(*_view, name + ".discountCoinsBuyMoves", std::to_string(oldPrice));
    if (!sells) {
        button->setText(Language::getText("button_quit"));
    }
}

void PlayOnDialog::updateMainButton() const {
    const std::string name = MAIN_BUTTON_NAME;
    if (_currentItem) {
        const auto* moves = as<ItemAddMoves>(_currentItem);
        const int price = _currentItem->cost();
        // A plain item without an old cost passes -1, which shows no discount.
        const int oldPrice = _fromTimeBomb ? toInt32(BOMB_OLD_PRICE_FACTOR * price) : moves ? moves->oldCost() : -1;
        // The count is a constant and is not read from the item. Being above 0, it also keeps the
        // button in its selling state for bomb time, whose label is hidden below.
        updateAddMovesButton(name, MAIN_ITEM_MOVES, oldPrice, price);
    } else {
        updateAddMovesButton(name);
    }
    if (!_fromTimeBomb) {
        // This has to follow updateAddMovesButton, which would otherwise make the moves label
        // visible again.
        ViewElements::show(*_view, name + ".labelBombContainer", false);
    } else if (_view->getElementByName(name + ".labelAddMovesText") &&
               _view->getElementByName(name + ".labelAddMovesBg")) {
        ViewElements::show(*_view, name + ".labelAddMovesText", false);
        ViewElements::show(*_view, name + ".labelAddMovesBg", false);
        ViewElements::setText(*_view, "content.description", Language::getText("level_failed_ingame_bomb_description"));
    }
}

void PlayOnDialog::updateCurrentItemBonus() const {
    const auto* offer = as<ShopItemOffer>(_currentItem);
    const auto booster = bonusBoosterOf(offer);
    // The offer can be read without a check of its own, because a booster is found only for an
    // offer with a bonus item.
    const bool hasBonus = booster && offer->bonusItem()->count > 0;
    ViewElements::show(*_view, BONUS_CONTAINER, hasBonus);
    if (hasBonus) {
        const std::string container = BONUS_CONTAINER;
        ViewElements::setText(*_view, container + ".tf_countBouns", std::to_string(offer->bonusItem()->count));
        showBoosterOn(ViewElements::container(*_view, container + ".bonusContainer"), *booster, 0.8);
    }
}

void PlayOnDialog::updateOfferButton() const {
    if (_offerItem) {
        updateAddMovesButton(inContainer("buttonBlue"), _offerItem->movesToAdd(), _offerItem->oldCost(),
                             _offerItem->cost());
        ViewElements::setText(*_view, inContainer("descriptionTitle"),
                              Language::getText("level_failed_ingame_win_now_description"));
    }
}

void PlayOnDialog::updateOfferBooster() const {
    const auto holder = _offerItem ? ViewElements::container(*_view, inContainer("boosterPlaceholder")) : nullptr;
    if (!holder) {
        return;
    }
    // Without a booster the placeholder is taken out, not just hidden, so a later call finds no
    // holder and stops early.
    const auto booster = bonusBoosterOf(_offerItem);
    if (!booster) {
        ViewElements::remove(*_view, inContainer("boosterPlaceholder"));
        return;
    }
    showBoosterOn(holder, *booster, 1);
    ViewElements::setText(*_view, inContainer("boosterCount"), std::to_string(_offerItem->bonusItem()->count));
    // A single booster shows no number; from 2 on the count is visible.
    ViewElements::show(*_view, inContainer("boosterCount"), _offerItem->bonusItem()->count > 1);
}

// Needs prepareOffers to have run, since the handlers follow _hasVideo, _offerItem and the
// container that was kept.
void PlayOnDialog::activate() {
    onTap(MAIN_BUTTON_NAME, callback(this, &PlayOnDialog::onMainButton));
    if (_hasVideo) {
        onTap(VIDEO_BUTTON, callback(this, &PlayOnDialog::onFreeMoveButtonTouch));
    }
    // The same conditions as in updateAdditionalContainer, so that the blue button is looked up in
    // the container that is still in the view.
    if (_isAskAvailable && hasSideOffers()) {
        onTap(inContainer("buttonBlue"), callback(this, &PlayOnDialog::onInvite));
    } else if (_offerItem) {
        onTap(inContainer("buttonBlue"), callback(this, &PlayOnDialog::onOfferButton));
        if (const auto label = _view->getAnimationByName(WIN_LABEL)) {
            label->playOnce("start");
        }
    }
    DialogMobile::activate();
}

void PlayOnDialog::refuse() {
    _outcome.proceedGame = false;
    DialogMobile::closeDialog();
}

// The common end of a purchase, a watched video and an accepted invitation. Callers fill in the
// rest of _outcome first; proceedGame is set here because buyItem and onInviteSuccess reset it.
void PlayOnDialog::closeGranted() {
    _outcome.proceedGame = true;
    _closeOnHide = true;
    hide();
}

// Undoes the deactivate of buyItem after a failed purchase. It does nothing while the dialog is
// still active, as when the coins were short, or when it is hiding or has lost its view.
void PlayOnDialog::reopen() {
    if (_view && !_isHiding && !_isActive) {
        activate();
    }
}

void PlayOnDialog::buyItem(const ShopItem* item, Callback<const Value&> onReply, const std::string& place) {
    // Drops what an earlier attempt left behind, so a failed purchase cannot inherit its moves or
    // flags.
    _outcome = {};
    // No item means that the main button was showing its quit text, so pressing it gives up the
    // level.
    if (!item) {
        refuse();
    } else if (!context().one<ShopMobile>().isPurchaseAvaliable()) {
        AlertMobile::showText("payment_unavailable");
    } else {
        // Without enough coins the shop shows the bank, after which this dialog is shown anew.
        if (Main::userModel()->balance() >= item->cost()) {
            deactivate();
        }
        context().get<Shop>().buyItem(item->id, 1, std::move(onReply), place, IN_GAME_PURCHASE);
        ColorsGenerator::forceCollect();
    }
}

void PlayOnDialog::onMainButton() {
    buyItem(_currentItem, callback(this, &PlayOnDialog::buyBoosterRespond), "LevelFailedIngame");
}

// Tracking comes before takeNextPrice, which may overwrite the cost: an item bought at 90 with a
// next price of 120 must be reported at 90.
void PlayOnDialog::buyBoosterRespond(const Value& reply) {
    _outcome.isItemBought = Answer::isSuccess(reply);
    if (_outcome.isItemBought) {
        trackPurchase(_currentItem->cost(), "extraMoves", "buyMoves");
        takeNextPrice(*_currentItem, reply);
    }
    // The user is updated after a refused purchase too, as long as there is a reply, and before
    // the dialog closes or reopens.
    if (!reply.isNull()) {
        Main::updateUser(reply);
    }
    if (_outcome.isItemBought) {
        closeGranted();
    } else {
        reopen();
    }
}

void PlayOnDialog::onOfferButton() {
    // Kept for the report, because buyOfferRespond sets the next price on the item before it
    // tracks the purchase.
    _offerItemCost = _offerItem->cost();
    buyItem(_offerItem, callback(this, &PlayOnDialog::buyOfferRespond), "winGuarantee");
}

void PlayOnDialog::buyOfferRespond(const Value& reply) {
    if (!Answer::isSuccess(reply)) {
        reopen();
        return;
    }
    takeNextPrice(*_offerItem, reply);
    // One item type serves both offers, so the mode tells whether a win was bought. The extra
    // moves are passed on in either case.
    _outcome.isGuaranteedBought = !_needShowBooster;
    _outcome.extraMovesCount = _offerItem->movesToAdd();
    if (_needShowBooster) {
        context().get<Server>().setItem(callback(&Main::updateUser), _offerItem->id);
    }
    trackPurchase(_offerItemCost, "winGuarantee", "buyWinGuarantee");
    closeGranted();
}

// Being offline and having no video to show have separate messages. The location is asked about
// again, since the answer may have changed after initAdButton; if it is now refused, the touch
// does nothing.
void PlayOnDialog::onFreeMoveButtonTouch() {
    _outcome.proceedGame = true;
    if (!TransportManager::isOnline()) {
        AlertMobile::showText("popup_error_ads");
    } else if (context().get<Ads>().isAllowedInLocation(AD_LOCATION)) {
        context().get<Ads>().showRewardVideoByEventType(AD_LOCATION, callback(this, &PlayOnDialog::onVideoEnd),
                                                        callback([] { AlertMobile::showText("popup_no_ads"); }));
    }
}

// Without the reward the dialog stays open, and the player can still choose another way.
void PlayOnDialog::onVideoEnd(bool isRewardGranted) {
    if (isRewardGranted) {
        GameTasksMobile::proceedFromAd();
        closeGranted();
    } else {
        Log::log("Reward is not granted");
    }
}

void PlayOnDialog::onInvite() {
    _outcome.proceedGame = true;
    if (!TransportManager::isOnline()) {
        AlertMobile::showText("no_connection");
        return;
    }
    if (_friendSid.empty()) {
        return;
    }
    // The friend is noted as used when the invitation is sent, whatever its result.
    ApplicationDataManager::usedFriendsIds().push(
        Value::map({{"date", TimeUtil::getCurrentTimestampSec()}, {"sid", _friendSid}}));
    Social& social = *context().get<SocialFront>().connector();
    // The listeners are set before the invitation goes out, so that an immediate answer is not
    // missed. Cancelling counts as a failure.
    _invite.listen(social, SocialEvents::FRIENDS_INVITE_SUCCESS, callback(this, &PlayOnDialog::onInviteSuccess));
    _invite.listen(social, SocialEvents::FRIENDS_INVITE_FAIL, callback(this, &PlayOnDialog::onInviteFailure));
    _invite.listen(social, SocialEvents::FRIENDS_INVITE_CANCEL, callback(this, &PlayOnDialog::onInviteFailure));
    social.inviteFriend(_friendSid, Language::getText("notification_invite"), Language::getText("popup_invite_title"));
}

void PlayOnDialog::onInviteSuccess() {
    _invite.cancel();
    // Replaces the whole outcome, leaving only the friend's moves; closeGranted then sets
    // proceedGame.
    _outcome = {.extraMovesCount = FRIEND_MOVES};
    // Makes getHelperFriend choose nobody for as long as this mark stays set.
    GameTasksMobile::lossAsks().isFriendAsked = true;
    trackPlayOn("askFriend");
    closeGranted();
}

// The dialog stays open with an empty outcome, and the listeners are dropped so that another try
// does not hear its answer twice.
void PlayOnDialog::onInviteFailure() {
    _invite.cancel();
    _outcome = {};
}

} // namespace skyrowan
