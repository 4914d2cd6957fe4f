/*
 * Offers a booster for coins or for a watched video. prepare resolves the booster and then chooses
 * the container, the shop item and the buy button in that order, because the later steps build
 * their element names from the container. A tap on either buy button goes through buy and purchase
 * to the shop, and the answer comes back in onPurchaseReply. The video path starts in freeBooster
 * and ends in onVideoEnd or onNoVideo. onHideComplete drops what prepare gathered.
 */
#include "game/level/dialogs/BoosterOfferMobile.h"

#include "engine/core/Faults.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "foundation/Log.h"
#include "game/ads/Ads.h"
#include "game/level/hud/BoosterOfferPanel.h"
#include "game/player/AppUserModel.h"
#include "game/player/PlayerIdentity.h"
#include "game/player/contracts/Answer.h"
#include "game/player/save/SavedIdentity.h"
#include "game/records/levels/LevelInfo.h"
#include "game/rules/boosters/AddMovesBoosters.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/server/TransportManager.h"
#include "game/session/Context.h"
#include "game/session/GameLogData.h"
#include "game/shell/Main.h"
#include "game/shell/texts/Language.h"
#include "game/shop/BankFactory.h"
#include "game/shop/Shop.h"
#include "game/shop/ShopMobile.h"
#include "game/social/SocialController.h"
#include "game/tracking/EconomyReports.h"
#include "game/tracking/Reports.h"
#include "game/tracking/SocialReports.h"
#include "game/tracking/TrackMapping.h"
#include "game/tracking/TrackedLevel.h"
#include "game/ui/dialogs/AlertMobile.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/views/UIElement.h"

namespace skyrowan {
namespace {

constexpr auto CALLED_FROM = "BoosterOffer";
constexpr auto POST_TYPE = "buy_booster";

/// The level for tracking: the one in play, else the last that the player may play.
TrackedLevel trackedLevel() {
    return Main::userModel()->isInGameNow() ? TrackedLevel::current()
                                            : TrackedLevel::lastAvailable(context().flags().realm);
}

// Null without a current level or when that level has no special booster. The pointer is borrowed
// and looked up again for each use, so callers have to allow for null each time.
const SpecialBoosterInfo* specialOffer() {
    const LevelInfo* level = context().flags().currentLevel;
    return level ? level->currentSpecialBooster().get() : nullptr;
}

} // namespace

void BoosterOfferMobile::construct() {
    DialogMobile::construct();
    // Copied once at construction; the discount label, the buy button, the purchase and the
    // activation after it all go by this copy.
    _fromSpecialOfferPanel = BoosterOfferPanel::OPEN_FROM_SPECIAL_OFFER;
}

// Fills the {containerName} part of an element name with the chosen container, so the share box is
// looked up under "noAdContainer" when no video is on offer. It gives a usable name only after
// chooseContainer has run.
std::string BoosterOfferMobile::inContainer(std::string_view elementName) const {
    return replaceContainerName(elementName, _adRelatedContainerName);
}

// The ad location follows where the dialog was opened, and the same name serves both the check for
// a video and the request to show it.
std::string BoosterOfferMobile::videoEvent() const {
    return _type == BUY_IN_GAME ? "level_booster" : "before_level";
}

// Asks the shop at each call, by item and by sale type, so both must already be set by
// updateContents. Without an item the price is 0.
int BoosterOfferMobile::price() const {
    return _currentItem ? context().get<Shop>().getItemPrice(_currentItem->id, _itemType) : 0;
}

void BoosterOfferMobile::prepare(const Value& params) {
    const Value booster = params[0];
    // The booster may be given as a type number or as the object itself.
    _currentBooster = booster.isNumber() ? BoosterMobile::getBoosterByType(booster.toInt())
                                         : Ref<BoosterMobile>(booster.toObject<BoosterMobile>());
    // A caller that leaves out the second parameter gets the sale before a level.
    _type = params[1].valueOr(BUY_IN_LEVEL_START).toInt();
    chooseContainer();
    updateContents();
    updateBuyButton();
    DialogMobile::prepare(params);
}

void BoosterOfferMobile::chooseContainer() {
    const bool hasVideo = context().get<Ads>().isAllowedInLocation(videoEvent());
    // The name is chosen even without a view, since inContainer depends on it.
    _adRelatedContainerName = hasVideo ? AD_CONTAINER : NO_AD_CONTAINER;
    if (!_view) {
        return;
    }
    // Each container is looked up before it is switched, so a layout may have one of them, both or
    // neither.
    for (const std::string_view container : {AD_CONTAINER, NO_AD_CONTAINER}) {
        const std::string path = fmt::format("interactiveLayer.{}", container);
        if (_view->getDisplayByName(path)) {
            _view->setElementVisible(path, container == _adRelatedContainerName);
        }
    }
}

/// The level's own pack comes first; without one the map's is sold, at the map's price.
void BoosterOfferMobile::updateContents() {
    // Read before the early return, so the flag follows the stored choice even when there is
    // nothing to fill.
    _flagShare = SocialController::socialValidator().checkSelectedBuyBooster();
    if (!_currentBooster || !_view) {
        return;
    }
    Shop& shop = context().get<Shop>();
    const int id = _currentBooster->id();
    _currentItem = _type == BUY_IN_GAME ? shop.getItemById(id, true) : nullptr;
    // Has to be settled before the second lookup. In a level without a pack of its own, the first
    // lookup gives null, the type becomes TYPE_LOBBY, and the lobby item fetched next is priced
    // and bought as a lobby item.
    _itemType = _currentItem ? Shop::TYPE_IN_GAME : Shop::TYPE_LOBBY;
    if (!_currentItem) {
        _currentItem = shop.getItemById(id, false);
    }
    _freeBoosterButton = _view->getButtonByName(BUTTON_FREE_BOOSTER_NAME);
    if (_freeBoosterButton) {
        _view->setElementVisible(BUTTON_FREE_BOOSTER_NAME, context().get<Ads>().isAllowedInLocation(videoEvent()));
    }
    _view->setElementText(BOOSTER_NAME_TF_NAME, _currentBooster->title());
    _view->setElementText(DESCRIPTION_TF_NAME, Language::getText(fmt::format("booster_description_{}", id)));
    const std::string shareBox = inContainer(CHECKBOX_SHARE_NAME);
    if (_view->getDisplayByName(shareBox)) {
        // The share box needs both a player who is not a guest and the validator's consent to
        // sharing purchases.
        _view->setElementVisible(shareBox, !context().get<PlayerIdentity>().isGuest() &&
                                               SocialController::socialValidator().isShareBoosterBuy());
        _view->setElementVisible(shareBox + std::string(CHECK_NAME), _flagShare);
    }
    if (const auto button = _view->getButtonByName(inContainer(BUY_BUTTON_SECOND_NAME))) {
        _view->updateElementText(inContainer(BUY_BUTTON_SECOND_NAME), _currentItem ? std::to_string(price()) : "");
    }
    const SpecialBoosterInfo* offer = specialOffer();
    if (_view->getDisplayByName(DISCOUNT_ICON_NAME)) {
        _view->setElementVisible(DISCOUNT_ICON_NAME, _fromSpecialOfferPanel && offer);
        if (_fromSpecialOfferPanel && offer) {
            _view->setElementText(DISCOUNT_TF_NAME, Language::getText("label_discount", offer->discount()));
        }
    }
    if (_view->getDisplayByName(MULTIPLIER_TF_NAME)) {
        // A pack of 3 shows "x3" and a pack of 1 shows nothing. The add-moves booster never shows
        // its count here.
        const bool showsCount = _currentItem && _currentItem->count > 1 && id != BoosterAddMovesMobile::ID;
        _view->setElementVisible(MULTIPLIER_TF_NAME, showsCount);
        if (_currentItem) {
            _view->setElementText(MULTIPLIER_TF_NAME, fmt::format("x{}", _currentItem->count));
        }
    }
    updateIcon();
}

void BoosterOfferMobile::updateIcon() {
    // The previous icon goes first, so a repeated prepare does not stack one picture on another.
    if (const auto old = std::exchange(_boosterIcon, nullptr)) {
        old->removeFromParent(true);
    }
    const Ref<UIElement> holder = _view->getElementByName(ICON_HOLDER_NAME);
    // The big icon is preferred, and the small one is used when the booster names no big one.
    const std::string& name = _currentBooster->iconBig().empty() ? _currentBooster->icon() : _currentBooster->iconBig();
    _boosterIcon = createImageOnHolderElement(name, holder, 1);
    auto* container = holder ? as<DisplayObjectContainer>(holder->display()) : nullptr;
    // The layout's own picture is hidden behind the new icon, unless the new icon is itself the
    // first child.
    if (container && container->numChildren() > 0 && container->getChildAt(0) != _boosterIcon) {
        container->getChildAt(0)->setVisible(false);
    }
}

void BoosterOfferMobile::updateBuyButton() {
    if (!_view) {
        return;
    }
    // Both buy buttons are hidden first, so at most one is visible afterwards. Opened from the
    // offer panel without a valid offer, the dialog shows neither.
    for (const std::string_view name : {BUY_BUTTON_SECOND_NAME, BUY_BUTTON_NAME}) {
        if (_view->getDisplayByName(inContainer(name))) {
            _view->setElementVisible(inContainer(name), false);
        }
    }
    const SpecialBoosterInfo* offer = specialOffer();
    if (!_fromSpecialOfferPanel) {
        if (_view->getDisplayByName(inContainer(BUY_BUTTON_SECOND_NAME))) {
            _view->setElementVisible(inContainer(BUY_BUTTON_SECOND_NAME), true);
        }
    } else if (BoosterOfferPanel::isValidOffer(offer) && _view->getDisplayByName(inContainer(BUY_BUTTON_NAME))) {
        _view->setElementVisible(inContainer(BUY_BUTTON_NAME), true);
        // The button's own text carries the old price, and the separate price field inside it
        // carries the coins now asked.
        _view->updateElementText(inContainer(BUY_BUTTON_NAME), offer->oldPrice());
        _view->setElementText(inContainer(PRICE_TF_NAME), fmt::format("{}", offer->priceCoin()));
    }
}

void BoosterOfferMobile::activate() {
    DialogMobile::activate();
    closeOnTap(CLOSE_BUTTON_NAME);
    // Both buttons get the same handler, since purchase works out by itself whether a special
    // offer applies.
    onTap(inContainer(BUY_BUTTON_SECOND_NAME), callback(this, &BoosterOfferMobile::buy));
    onTap(inContainer(BUY_BUTTON_NAME), callback(this, &BoosterOfferMobile::buy));
    onTap(inContainer(CHECKBOX_SHARE_NAME), callback(this, &BoosterOfferMobile::toggleShare));
    onTap(BUTTON_FREE_BOOSTER_NAME, callback(this, &BoosterOfferMobile::freeBooster));
    const TrackedLevel level = TrackedLevel::current();
    context().get<SocialReports>().sharePostBanner(level.id, level.realm, level.type, POST_TYPE);
}

/// A purchase that fails on the way leaves the dialog as far as it got.
void BoosterOfferMobile::buy() {
    if (!_currentItem) {
        return;
    }
    try {
        purchase();
    } catch (const std::exception& error) {
        // The error is reported and goes no further, so it does not reach the code that delivered
        // the tap.
        Faults::report(Fault::Kind::UncaughtError, fmt::format("booster purchase error {}\n", error.what()));
    }
}

/// Short of coins the dialog stays usable under the bank, which may not open at all.
void BoosterOfferMobile::purchase() {
    // A balance equal to the price is enough: 90 coins buy an item for 90, while 89 lead to the
    // bank.
    if (Main::userModel()->balance() < price()) {
        context().get<Reports>().setBankCalledFrom(_type == BUY_IN_LEVEL_START ? "preBoosts" : "ingBoosts");
        BankFactory::show(CALLED_FROM, _type);
        return;
    }
    if (!ShopMobile::isPurchaseAvaliable()) {
        AlertMobile::showText("payment_unavailable");
        return;
    }
    // Comes after the two refusals above, so that they leave the dialog usable, and before the
    // request, whose reply closes the dialog.
    deactivate();
    const SpecialBoosterInfo* offer = specialOffer();
    // Zero tells the shop that no special offer is involved.
    const int specialItem = _fromSpecialOfferPanel && offer ? offer->id() : 0;
    context().get<Shop>().buyItem(_currentItem->id, _currentItem->count,
                                  callback(this, &BoosterOfferMobile::onPurchaseReply), CALLED_FROM, _itemType,
                                  specialItem);
    // The share goes out along with the request and does not wait for the reply.
    if (_flagShare) {
        SocialController::sendBoosterOffer(std::to_string(_currentItem->id));
        const TrackedLevel level = TrackedLevel::current();
        context().get<SocialReports>().clickSharePost(level.id, level.realm, level.type, POST_TYPE);
    }
}

/// The count reaches the booster through the shop; only the special offer arms what it sold.
void BoosterOfferMobile::onPurchaseReply(const Value& reply) {
    // Booster, item and price are taken before closeDialog, because onHideComplete clears the
    // members and price() would then give 0.
    const Ref<BoosterMobile> booster = _currentBooster;
    const Ref<ShopItem> item = _currentItem;
    const int paid = price();
    closeDialog();
    // The reply is the synchronised save, a record: its items are read through the answer.
    const Value items = Answer::field(reply, "items");
    // The dialog is closed by now whatever the reply says; the reports, the log entry and the
    // activation need a successful reply with a list of items.
    if (!Answer::isSuccess(reply) || !items.isList() || !item) {
        return;
    }
    const TrackedLevel level = trackedLevel();
    context().get<EconomyReports>().coinsSpend(level.id, level.realm, level.type, paid, "buyBooster");
    if (booster) {
        context().get<EconomyReports>().boosterGet(level.id, level.realm, level.type, item->count,
                                                   context().one<TrackMapping>().getBoosters(booster->id()),
                                                   "buyBooster");
    }
    // The level's log is touched only during play, and it grows by the pack's count, so a pack of
    // 3 adds 3.
    if (Main::userModel()->isInGameNow()) {
        if (const auto log = GameTasksMobile::gameLogData()) {
            log->bB += item->count;
        }
    }
    // Runs before activate() below, so the flag is already set if the add-moves booster is the one
    // to be activated.
    for (const Value& entry : items.items()) {
        if (entry["id"].toInt() == BoosterAddMovesMobile::ID) {
            BoosterMobile::getBoosterByType(BoosterAddMovesMobile::ID)->setIgnoreInputBlocked(true);
        }
    }
    if (_fromSpecialOfferPanel && booster) {
        booster->activate();
    }
}

void BoosterOfferMobile::toggleShare() {
    _flagShare = !_flagShare;
    // Stored through the validator, from which updateContents reads the choice the next time.
    SocialController::socialValidator().setCheckSelectedBuyBooster(_flagShare);
    _view->setElementVisible(inContainer(CHECKBOX_SHARE_NAME) + std::string(CHECK_NAME), _flagShare);
}

void BoosterOfferMobile::freeBooster() {
    // Being offline is told to the player, while ads that are not allowed end the tap silently.
    if (!TransportManager::isOnline()) {
        AlertMobile::showText("popup_error_ads");
        return;
    }
    if (!context().get<Ads>().isAllowed()) {
        return;
    }
    if (_freeBoosterButton) {
        // Disabled while the video is requested; both callbacks end in enableFreeBoosterButton,
        // which decides whether it comes back.
        _freeBoosterButton->setEnabled(false);
    }
    context().get<Ads>().showRewardVideoByEventType(videoEvent(), callback(this, &BoosterOfferMobile::onVideoEnd),
                                                    callback(this, &BoosterOfferMobile::onNoVideo));
}

void BoosterOfferMobile::onVideoEnd(bool isGranted) {
    // A video that was not granted charges nothing and leaves the dialog open, with only the
    // button restored.
    if (isGranted && _currentItem) {
        Main::userModel()->chargeBooster(_currentItem->id, 1, "adReward");
        if (_currentBooster) {
            const TrackedLevel level = trackedLevel();
            context().get<EconomyReports>().boosterGet(level.id, level.realm, level.type, _currentItem->count,
                                                       context().one<TrackMapping>().getBoosters(_currentBooster->id()),
                                                       "adReward");
        }
        hide();
        Log::info("Reward is granted");
    }
    enableFreeBoosterButton();
}

void BoosterOfferMobile::onNoVideo() {
    enableFreeBoosterButton();
    AlertMobile::showText("popup_no_ads");
}

void BoosterOfferMobile::enableFreeBoosterButton() const {
    // The button is null in a layout without one and again after onHideComplete, which may come
    // before this call.
    if (_freeBoosterButton) {
        _freeBoosterButton->setEnabled(context().get<Ads>().isAllowed());
    }
}

void BoosterOfferMobile::onHideComplete() {
    if (const auto icon = std::exchange(_boosterIcon, nullptr)) {
        icon->removeFromParent(true);
    }
    // From here booster() and item() return null and price() returns 0, until the next prepare
    // fills them.
    _currentBooster = nullptr;
    _currentItem = nullptr;
    _freeBoosterButton = nullptr;
    DialogMobile::onHideComplete();
}

} // namespace skyrowan
