/*
 * Asks the promotion provider for its data once, then shows a banner when the game reports an
 * entry, a lost level or a lack of lives. Those reports do nothing until the data has arrived, and
 * they are not replayed afterwards. The banner itself is drawn by the marketing hooks from the
 * link and picture of the item found for the location.
 */
#include "game/ads/PromotionManager.h"

#include "engine/core/Error.h"
#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "game/ads/marketing/MarketingHooks.h"
#include "game/ads/marketing/PromotionItemSettings.h"
#include "game/ads/marketing/PromotionSettingsProvider.h"
#include "game/session/Context.h"

namespace skyrowan {
namespace {} // namespace

// Has to run first: it creates the provider that the location checks dereference.
void PromotionManager::construct() {
    _provider = make<PromotionSettingsProvider>();
    _provider->setup(Config::getGameSettingsConfig("promotionSettingsProvider"));
    _provider->initialRequest("",
                              callback(this,
                                       [this] {
                                           // Set before the event goes out, so a listener that
                                           // asks isReady gets true.
                                           _isReady = true;
                                           Log::info("PromotionManager | onSetupComplete | Data initialized");
                                           context().bus().dispatch(EVENT_SETUP_COMPLETE);
                                       }),
                              callback([](const Value&) {
                                  Log::info("PromotionManager | onSetupFailed");
                                  context().bus().dispatch(EVENT_SETUP_FAILED);
                              }));
}

// A location needs an item of its own, and the marketing hooks must not be blocking the start of
// the next level.
bool PromotionManager::canShowInLocation(std::string_view location) const {
    return _provider->getItemSettingsByLocation(location) && !context().get<MarketingHooks>().isNextLevelStartBlocked();
}

void PromotionManager::showInLocation(std::string_view location) {
    if (!canShowInLocation(location)) {
        Log::info("PromotionManager - showInLocation failed - no data for location", location);
        return;
    }
    Log::info("PromotionManager - showInLocation", location);
    // The dereference relies on canShowInLocation having just found an item for this location.
    const PromotionItemSettings& item = *_provider->getItemSettingsByLocation(location);
    context().get<MarketingHooks>().showPromotion(
        {.link = item.redirectLink(), .picture = item.imageUrl(), .location = std::string(location)});
}

void PromotionManager::onEnterGame() {
    if (_isReady) {
        showInLocation(LOCATION_ENTER_GAME);
    }
}

void PromotionManager::onNoLives() {
    if (_isReady) {
        showInLocation(LOCATION_NO_LIVES);
    }
}

void PromotionManager::onLevelFaied() {
    if (!_isReady) {
        return;
    }
    // Losses before the data arrived are not counted, so the first counted one is 1 and takes the
    // odd location.
    ++_looseCount;
    // The general location wins over the odd and even ones; the count still advances when it is
    // used.
    if (canShowInLocation(LOCATION_LEVEL_FAILED)) {
        showInLocation(LOCATION_LEVEL_FAILED);
        return;
    }
    showInLocation(_looseCount % 2 == 1 ? LOCATION_LEVEL_FAILED_ODD : LOCATION_LEVEL_FAILED_EVEN);
}

} // namespace skyrowan
