/*
 * Answers each trigger with at most one offer. A trigger passes its type to tryShow, which lets
 * getOfferItem choose an item, hands it to showOfferDialog and counts the show if asked. Two
 * sources must agree before anything shows: the settings held by the provider and the billing
 * items cached here, matched by product key in productOf. isReady guards both, and the triggers
 * check it first. Only the game's start waits for late settings, through listeners in _startWait
 * that construct's request ends by way of EVENT_SETUP_COMPLETE.
 */
#include "game/shop/OfferManager.h"

#include "engine/core/Error.h"
#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "game/ads/marketing/MarketingHooks.h"
#include "game/player/AppUserModel.h"
#include "game/player/LevelHelper.h"
#include "game/server/TransportManager.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"
#include "game/shop/Billing.h"
#include "game/shop/OfferDialogs.h"
#include "game/shop/billing/CurrencyItem.h"
#include "game/shop/offers/OfferSettingsConfig.h"
#include "game/shop/offers/OfferSettingsProvider.h"
#include "game/shop/offers/OfferWindowMobile.h"
#include "game/tracking/Remarketing.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/Dialogs.h"

#include <fmt/format.h>

namespace skyrowan {
namespace {

// Returns a copy, because the first argument can be a temporary made for a missing place.
std::string nonEmpty(const std::string& first, const std::string& second, const char* fallback) {
    return !first.empty() ? first : !second.empty() ? second : fallback;
}

std::string playersOfferType() {
    return Main::userModel()->offerType();
}

} // namespace

void OfferManager::construct() {
    const auto builtIn = OfferSettingsConfig::from(Config::getGameSettingsConfig("offerSettings"));
    _settingsProvider = make<OfferSettingsProvider>();
    _settingsProvider->setup(Config::getGameSettingsConfig("offerSettingsProvider"), builtIn);
    _settingsProvider->initialRequest(playersOfferType(), callback(this, &OfferManager::onSetupComplete));
    // Fills the cache early. The result is dropped, since later calls ask again while there is no
    // value.
    offerBillingItems();
}

void OfferManager::onSetupComplete() {
    Log::info("OfferManager | onSetupComplete | Offer data initialized.");
    // Wakes a showAtferStartGame that came before the settings did.
    context().bus().dispatch(EVENT_SETUP_COMPLETE);
}

const std::optional<std::vector<Ref<CurrencyItem>>>& OfferManager::offerBillingItems() {
    // No value means not answered yet and is asked again; an empty list counts as an answer and is
    // kept.
    if (!_offerBillingItems) {
        _offerBillingItems = context().get<Billing>().getOfferItems();
    }
    return _offerBillingItems;
}

// When this is true, config() is not null, which getOfferItem relies on. The provider pointer is
// tested first because the next two tests go through it.
bool OfferManager::isReady() {
    return _settingsProvider && _settingsProvider->isReady() && _settingsProvider->offerSettings() &&
           offerBillingItems() && !offerBillingItems()->empty();
}

OfferSettingsConfig* OfferManager::config() const {
    return _settingsProvider ? _settingsProvider->offerSettings() : nullptr;
}

void OfferManager::updateOfferSettingsProvider(bool isForce) {
    if (TransportManager::isOnline() && _settingsProvider) {
        _settingsProvider->update(playersOfferType(), isForce);
    }
}

// The constant false lets hasOfferItem log and return in one statement.
bool OfferManager::logNotReady(std::string_view operation) {
    Log::info(fmt::format("OfferManager | {} | isReady=false", operation));
    return false;
}

// The choice

Ref<CurrencyItem> OfferManager::productOf(const OfferItemConfig& item) {
    // A missing list becomes an empty one here, so the result is null. If two products share a
    // key, the first wins.
    for (const Ref<CurrencyItem>& product : offerBillingItems().value_or(std::vector<Ref<CurrencyItem>>{})) {
        if (product->iapKey == item.id) {
            return product;
        }
    }
    return nullptr;
}

// Takes the first candidate that has a product and may show now. Failing that, it returns the last
// candidate, though it may not show, so that getOfferItem can log the reason. With A lacking a
// product and B starting at a later level, B comes back and is then refused.
OfferItemConfig* OfferManager::pickCurrent(const std::vector<OfferItemConfig*>& candidates, std::string_view type,
                                           int lul) {
    for (OfferItemConfig* item : candidates) {
        if (productOf(*item) && item->canShowInLocation(lul, type)) {
            return item;
        }
    }
    // The list must not be empty, which getOfferItem has checked.
    OfferItemConfig* last = candidates.back();
    return productOf(*last) ? last : nullptr;
}

OfferItemConfig* OfferManager::getOfferItem(std::string_view type, int lul) {
    if (!isReady()) {
        return nullptr;
    }
    const std::vector<OfferItemConfig*> candidates = config()->getOfferItemsSettingsByType(type);
    if (candidates.empty()) {
        return nullptr;
    }
    OfferItemConfig* picked = pickCurrent(candidates, type, lul);
    if (!picked) {
        return nullptr;
    }
    const OfferLocationConfig* location = picked->getLocationByType(type);
    // Checked again because the pick may be the fallback, which has not passed the test.
    if (location->canShowInLocation(lul) && productOf(*picked)) {
        return picked;
    }
    // With lvlStart 10, lul 9 logs the level as the reason; from lul 10 on, a refusal is logged as
    // the show limit.
    if (lul < location->lvlStart) {
        Log::info(fmt::format("OfferManager | getOfferItem | Can not show item (lul={}): offerItemId={}, type={}, "
                              "lvlStart={}",
                              lul, picked->id, type, location->lvlStart));
    } else {
        Log::info(fmt::format("OfferManager | getOfferItem | Can not show item (show count limit exceeded): "
                              "offerItemId={}, type={}",
                              picked->id, type));
    }
    return nullptr;
}

bool OfferManager::hasOfferItem(std::string_view type, int lul) {
    if (!isReady()) {
        return logNotReady("hasOfferItem");
    }
    return getOfferItem(type, lul) != nullptr;
}

bool OfferManager::canShowOfferPanel() {
    // Asks for the same type as showAfterPanelAction, so that the button and the tap follow the
    // same settings.
    return hasOfferItem(PANEL_ACTION, LevelHelper::getLastAvailableLevelId(Realms::REGULAR));
}

// The dialog

void OfferManager::showOfferDialog(const OfferItemConfig& item, std::string_view type, std::string_view location,
                                   bool isImmediately) {
    if (context().get<MarketingHooks>().isNextLevelStartBlocked()) {
        Log::warning("Show offer blocked by tutorial");
        return;
    }
    const Ref<CurrencyItem> product = productOf(item);
    if (!product) {
        return;
    }
    const OfferLocationConfig* place = item.getLocationByType(type);
    // The view set for the place wins over the item's own, and the default serves when both are
    // empty.
    const std::string viewName =
        nonEmpty(place ? place->customDialogViewName : "", item.customDialogViewName, DEFAULT_VIEW_NAME);
    Ref<DialogMobile> dialog;
    if (!product->bonusBoosters.empty()) {
        dialog = context().get<OfferDialogs>().makeBoostersDialog(viewName);
    }
    // Reached with null both for a product without bonus boosters and in a context that has no
    // boosters dialog.
    if (!dialog) {
        dialog = make<OfferWindowMobile>(viewName, false);
    }
    if (isImmediately) {
        context().get<Dialogs>().showDialog(dialog, Value(product), std::string(location));
    } else {
        context().get<Dialogs>().addDialog(dialog, Dialogs::CONFIGURED_PRIORITY, Value(product), std::string(location));
    }
    // An offer from the panel is recorded as "offerPanel".
    context().get<Remarketing>().setBankCalledFrom("offer" + std::string(location));
}

bool OfferManager::tryShow(std::string_view type, int lul, std::string_view location, bool isImmediately,
                           bool isCounted) {
    OfferItemConfig* item = getOfferItem(type, lul);
    if (!item) {
        return false;
    }
    // The item is a raw pointer, so this reference keeps it alive while the dialog opens; onShow
    // is called on it afterwards.
    const Ref<OfferItemConfig> kept = item;
    showOfferDialog(*item, type, location, isImmediately);
    if (isCounted) {
        item->getLocationByType(type)->onShow();
    }
    return true;
}

// The triggers

void OfferManager::showAfterLoose(int lul) {
    if (!isReady()) {
        logNotReady("showAfterLoose");
        return;
    }
    // Counts losses and not shows, so the parity moves on even when the plain "loose" offer
    // appears. When that one is absent, the first loss tries "looseOdd" and the second
    // "looseEven". Losses before the settings are ready are not counted.
    ++_looseCount;
    if (!tryShow(LOOSE, lul, LOCATION_LEVEL_FAILED, false, false)) {
        tryShow(_looseCount % 2 == 1 ? LOOSE_ODD : LOOSE_EVEN, lul, LOCATION_LEVEL_FAILED, false, true);
    }
}

void OfferManager::showAfterBankClose(int lul, bool isBought) {
    if (!isReady()) {
        logNotReady("showAfterBankClose");
        return;
    }
    ++_bankCloseCount;
    // A close after a purchase shows nothing but has already been counted: after a purchase at the
    // first close, the second one tries "bankCloseEven".
    if (isBought) {
        return;
    }
    if (!tryShow(BANK_CLOSE, lul, LOCATION_BANK_CLOSED, false, false)) {
        tryShow(_bankCloseCount % 2 == 1 ? BANK_CLOSE_ODD : BANK_CLOSE_EVEN, lul, LOCATION_BANK_CLOSED, true, true);
    }
}

void OfferManager::showAtferStartGame(int lul, bool isImmediately) {
    // Drops an earlier wait, so that repeated calls do not leave several sets of listeners behind.
    endStartWait();
    if (isReady()) {
        if (!tryShow(GAME_START, lul, LOCATION_START_GAME, isImmediately, true)) {
            Log::info("OfferManager | showAtferStartGame | Have no applicable offer item.");
        }
        return;
    }
    logNotReady("showAtferStartGame");
    auto& bus = context().bus();
    // The retry keeps the level of the first call but opens immediately, whatever that call asked
    // for.
    _startWait.listen(bus, EVENT_SETUP_COMPLETE, callback(this, [this, lul] { showAtferStartGame(lul, true); }));
    // The offer belongs to the start only: once the dialog queue shows something or returns to its
    // default state, settings that arrive later no longer open it.
    _startWait.listen(bus, DialogManager::QUEUE_SHOW, callback(this, &OfferManager::endStartWait));
    _startWait.listen(bus, DialogManager::QUEUE_STATE_CHANGE, callback(this, [this](const Value& state) {
                          if (state == Value(DialogManager::STATE_DEFAULT)) {
                              endStartWait();
                          }
                      }));
}

void OfferManager::endStartWait() {
    _startWait.cancel();
}

void OfferManager::showAfterPanelAction(int lul) {
    if (!isReady()) {
        logNotReady("showAfterPanelAction");
        return;
    }
    tryShow(PANEL_ACTION, lul, LOCATION_PANEL, true, true);
}

} // namespace skyrowan
