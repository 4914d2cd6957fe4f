#include "playtest/gallery/OfferExhibits.h"

#include "engine/display/Button.h"
#include "game/ads/RMModule.h"
#include "game/ads/marketing/MarketingHooks.h"
#include "game/rewards/OfferWithBoosters.h"
#include "game/shell/states/StateView.h"
#include "game/shop/BillingManager.h"
#include "game/shop/OfferManager.h"
#include "game/shop/banners/NewAdventureMobile.h"
#include "game/shop/billing/CurrencyItem.h"
#include "game/shop/offers/OfferPanel.h"
#include "game/shop/offers/OfferWindowMobile.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/panels/StatePanels.h"
#include "game/ui/views/DialogView.h"
#include "playtest/driver/Driver.h"

namespace skyrowan {
namespace {

/// Far enough for every shipped offer.
constexpr int OFFERS_LEVEL_ID = 16;
constexpr auto PLAIN_OFFER = "com.lumenfold.skyrowanfr.offerthree";
constexpr auto BUNDLE_OFFER = "com.lumenfold.skyrowanfr.valentine1";

Ref<CurrencyItem> awaitProduct(Driver& game, const char* productId) {
    game.await("the store's goods", [productId] { return BillingManager::hasCurrencyItem(productId); });
    return BillingManager::getCurrencyItem(productId);
}

void awaitOffers(Driver& game) {
    game.await("the offers", [] { return OfferManager::instance().isReady(); });
}

} // namespace

void showOfferWindow(Driver& game) {
    const auto product = awaitProduct(game, PLAIN_OFFER);
    DialogManager::showDialog(make<OfferWindowMobile>(OfferManager::DEFAULT_VIEW_NAME, false), product,
                              OfferManager::LOCATION_PANEL);
}

void showOfferBundle(Driver& game) {
    const auto product = awaitProduct(game, BUNDLE_OFFER);
    DialogManager::showDialog(OfferWithBoosters::create("OfferWithBoostersDiscount"), product,
                              OfferManager::LOCATION_LEVEL_FAILED);
}

void showOfferAfterLoss(Driver& game) {
    game.launchAtLevel(OFFERS_LEVEL_ID);
    awaitOffers(game);
    OfferManager::instance().showAfterLoose(OFFERS_LEVEL_ID);
}

void showMapWithOfferPanel(Driver& game) {
    game.launchAtLevel(OFFERS_LEVEL_ID);
    awaitOffers(game);
    game.await("the offer's button", [&game] {
        const Ref<StateView> view = game.find<StateView>();
        return view && view->panels()->getPanelView(OfferPanel::NAME) != nullptr;
    });
    game.wait(1);
}

void tapOfferPanel(Driver& game) {
    showMapWithOfferPanel(game);
    DialogManager::instance().hideAllDialogs(true);
    game.await("the map", [] { return !DialogManager::instance().currentDialog(); });
    game.tap(Search(game.find<StateView>()->panels()->getPanelView(OfferPanel::NAME)).topmost<Button>());
}

void showPromotionBanner(Driver& game) {
    NewAdventureMobile::openPromotion(
        {.link = "https://example.org/skyrowan/sky-market", .picture = "bannerSkyMarket", .location = "no_lives"});
    game.await("the banner", [] { return DialogManager::instance().getDialogByClass<PromotionDialog>() != nullptr; });
}

/// The remarketing's window two seconds into its countdown.
void showCrossPromotion(Driver& game) {
    RMModule::showAdsWindow("https://example.org/skyrowan/frost-isles", "bannerFrostIsles", 5);
    game.await("the banner", [] { return NewAdventureMobile::hasInstance(); });
    game.wait(2);
}

} // namespace skyrowan
