#include "playtest/gallery/OfferExhibits.h"

#include "engine/core/Json.h"
#include "engine/display/Button.h"
#include "foundation/config/Config.h"
#include "game/ads/RMModule.h"
#include "game/ads/marketing/MarketingHooks.h"
#include "game/bank/PayWithMobile.h"
#include "game/bank/PaymentHandler.h"
#include "game/board/TurnState.h"
#include "game/level/hud/BoosterOfferPanel.h"
#include "game/player/AppUserModel.h"
#include "game/rewards/OfferWithBoosters.h"
#include "game/server/WebPaymentsStandIn.h"
#include "game/session/Context.h"
#include "game/shell/Frame.h"
#include "game/shell/Main.h"
#include "game/shell/UserModel.h"
#include "game/shell/social/SocialFront.h"
#include "game/shell/states/StateView.h"
#include "game/shop/Billing.h"
#include "game/shop/OfferManager.h"
#include "game/shop/banners/NewAdventureMobile.h"
#include "game/shop/billing/CurrencyItem.h"
#include "game/shop/offers/OfferPanel.h"
#include "game/shop/offers/OfferWindowMobile.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/panels/StatePanels.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/widgets/Combobox.h"
#include "playtest/driver/Driver.h"

namespace skyrowan {
namespace {

/// Far enough for every shipped offer.
constexpr int OFFERS_LEVEL_ID = 16;
// The ids under which the billing is asked for the goods. With an id that the store does not hold,
// awaitProduct() would never see its condition come true.
constexpr auto PLAIN_OFFER = "com.lumenfold.skyrowanfr.offerthree";
constexpr auto BUNDLE_OFFER = "com.lumenfold.skyrowanfr.valentine1";
/// A bundle of coins and boosters that gives no soft currency.
constexpr auto BUNDLE_WITHOUT_SOFT = "com.lumenfold.skyrowanfr.five";

// The lambda keeps the bare pointer, so the id has to outlive the wait; the callers pass
// constants.
Ref<CurrencyItem> awaitProduct(Driver& game, const char* productId) {
    game.await("the store's goods", [productId] { return context().get<Billing>().hasCurrencyItem(productId); });
    return context().get<Billing>().getCurrencyItem(productId);
}

void awaitOffers(Driver& game) {
    game.await("the offers", [] { return context().one<OfferManager>().isReady(); });
}

} // namespace

void showOfferWindow(Driver& game) {
    const auto product = awaitProduct(game, PLAIN_OFFER);
    context().get<Dialogs>().showDialog(make<OfferWindowMobile>(OfferManager::DEFAULT_VIEW_NAME, false), product,
                                        OfferManager::LOCATION_PANEL);
}

// The product and the place of the offer go along with the dialog. Here the place is the failed
// level, whereas the plain offer names the panel.
void showOfferBundle(Driver& game) {
    const auto product = awaitProduct(game, BUNDLE_OFFER);
    context().get<Dialogs>().showDialog(OfferWithBoosters::create("OfferWithBoostersDiscount"), product,
                                        OfferManager::LOCATION_LEVEL_FAILED);
}

void showOfferBundleWithoutSoft(Driver& game) {
    // The dialog and the place are those of showOfferBundle(), so a difference between the two
    // pictures comes from the product alone.
    const auto product = awaitProduct(game, BUNDLE_WITHOUT_SOFT);
    context().get<Dialogs>().showDialog(OfferWithBoosters::create("OfferWithBoostersDiscount"), product,
                                        OfferManager::LOCATION_LEVEL_FAILED);
}

void showOfferAfterLoss(Driver& game) {
    game.launchAtLevel(OFFERS_LEVEL_ID);
    // Both losses are reported only once the manager is ready.
    awaitOffers(game);
    // The bundle comes at the second loss of a run.
    context().one<OfferManager>().showAfterLoose(OFFERS_LEVEL_ID);
    context().one<OfferManager>().showAfterLoose(OFFERS_LEVEL_ID);
}

void showMapWithOfferPanel(Driver& game) {
    game.launchAtLevel(OFFERS_LEVEL_ID);
    awaitOffers(game);
    // Each check looks the state view up anew, because it may not exist yet or may be replaced
    // while the game loads.
    game.await("the offer's button", [&game] {
        const Ref<StateView> view = game.find<StateView>();
        return view && view->panels()->getPanelView(OfferPanel::NAME) != nullptr;
    });
    game.wait(1);
}

void tapOfferPanel(Driver& game) {
    showMapWithOfferPanel(game);
    // An open dialog could lie over the button and take the tap, so the tap waits until none is
    // current.
    context().get<Dialogs>().hideAllDialogs(true);
    game.await("the map", [] { return !context().get<Dialogs>().currentDialog(); });
    // The wait in showMapWithOfferPanel() has already found both the state view and the panel's
    // view, which this line uses without a test.
    game.tap(Search(game.find<StateView>()->panels()->getPanelView(OfferPanel::NAME)).topmost<Button>());
}

void showPromotionBanner(Driver& game) {
    NewAdventureMobile::openPromotion(
        {.link = "https://example.org/skyrowan/sky-market", .picture = "bannerSkyMarket", .location = "no_lives"});
    game.await("the banner", [] { return context().get<Dialogs>().getDialogByClass<PromotionDialog>() != nullptr; });
}

/// The remarketing's window two seconds into its countdown.
void showCrossPromotion(Driver& game) {
    RMModule::showAdsWindow("https://example.org/skyrowan/frost-isles", "bannerFrostIsles", 5);
    game.await("the banner", [] { return NewAdventureMobile::hasInstance(); });
    // Counted from the moment the banner exists, not from the call that asked for it.
    game.wait(2);
}

namespace {

// DE has three price points, FR and IT one each, so there are several countries to list and one of
// them has several prices.
constexpr auto CARRIER_PRICES = R"({"pricepoints": [
    {"pricepoint_id": "de1", "payer_amount": 0.99, "payout_base_amount": 0.7, "currency": "EUR", "country": "DE"},
    {"pricepoint_id": "de2", "payer_amount": 2.99, "payout_base_amount": 2.1, "currency": "EUR", "country": "DE"},
    {"pricepoint_id": "de3", "payer_amount": 4.99, "payout_base_amount": 3.5, "currency": "EUR", "country": "DE"},
    {"pricepoint_id": "fr1", "payer_amount": 1.5, "payout_base_amount": 1, "currency": "EUR", "country": "FR"},
    {"pricepoint_id": "it1", "payer_amount": 2, "payout_base_amount": 1.4, "currency": "EUR", "country": "IT"}]})";

// The page is connected before the payment handler is initialised, so it is in place when the
// handler starts. Callers get it back to feed it prices or reports.
Ref<WebPaymentsStandIn> webPage() {
    const auto page = make<WebPaymentsStandIn>();
    context().get<SocialFront>().connect(page);
    PaymentHandler::init();
    return page;
}

/// The carrier's bank as the browser's network would fill it, with its list of countries open.
void openCarrierBankList(Driver& game) {
    const auto page = webPage();
    // A rate of 1 leaves amounts as they are, whether they are multiplied or divided by it.
    Frame::userModel()->currency = Value::map({{"usd_exchange", 1}});
    const auto coin = make<CurrencyItem>();
    coin->id = 7;
    coin->cost = 0.1;
    context().one<PayWithMobile>().setMobileCurrency(coin);
    PayWithMobile::open();
    game.wait(1);
    // This first opening is closed again. The bank that stays is awaited below, after initPrices()
    // has run on the loaded price points; the two calls have to keep that order.
    context().get<Dialogs>().hideAllDialogs(true);
    game.wait(1);
    page->loadPricepoints(Json::parse(CARRIER_PRICES));
    context().one<PayWithMobile>().initPrices();
    game.await("the carrier bank", [] { return context().get<Dialogs>().getDialogByClass<PayWithMobile>(); });
    game.wait(1);
    game.tap(std::string(PayWithMobile::COMBOBOX_NAME) + Combobox::SELECT_BOX_NAME);
    game.wait(1);
}

} // namespace

void showCarrierBankList(Driver& game) {
    openCarrierBankList(game);
}

/// With a country chosen from its list.
void showCarrierBank(Driver& game) {
    openCarrierBankList(game);
    const auto items = context().one<PayWithMobile>().combobox()->items();
    // The country with most price points.
    if (items.size() > 1) {
        // The choice goes out as the event itself instead of a tap on the entry. With fewer than
        // two items nothing is sent and the bank stays as it was opened.
        context().bus().dispatch(Combobox::COMBOBOX_ITEM_SELECTED_EVENT, Value(items[1]));
    }
    game.wait(1);
}

void showPaymentResult(Driver&) {
    // No bank is opened first: the page is connected and reports at once.
    webPage()->reportPayment(Json::parse(R"({"type": 899, "item": 100, "status": "completed"})"));
}

void showPaymentPending(Driver&) {
    // Unlike the finished payment, this one is only initiated and names no item.
    webPage()->reportStarted(Json::parse(R"({"type": 899, "status": "initiated"})"));
}

/// A level's last moves with the booster offer switched on.
void showBoosterOfferPanel(Driver& game) {
    // Set before the launch, so that the level starts with the offer already on. The switch is
    // static and is not reset here.
    BoosterOfferPanel::isSwitchedOn = true;
    game.launchIntoLevel(12);
    // The moves are changed only when the level is initialised and the board takes input, so that
    // the change falls into a running turn and not into the set-up.
    game.await("the first turn", [] { return context().level().initialized && !TurnState::ofLevel().inputBlocked(); });
    // Lowering the count brings on the end of the level without playing up to it.
    Main::userModel()->setMoves(5);
    game.await("the booster offer", [&game] {
        // The panel can exist before it is shown, so both are asked.
        const Ref<BoosterOfferPanel> panel = game.find<BoosterOfferPanel>();
        return panel && panel->isShown();
    });
    game.wait(1);
}

} // namespace skyrowan
