/*
 * Sets up the advertising screens and dialogs of the gallery, one function for each picture. Each
 * function launches the game through launchWithAds, with ads on and an answer of Fill scripted,
 * and then brings up its own dialog, panel or ad. The table at the end ties a name to each
 * function, and adExhibits hands it to the gallery. Exhibit::present runs the function, waits for
 * the dialog if the entry names one, and lets the screen settle.
 */
#include "playtest/gallery/AdExhibits.h"

#include "engine/core/Callback.h"
#include "foundation/time/TimeUtil.h"
#include "game/ads/AdManager.h"
#include "game/ads/partners/LocalAdPartner.h"
#include "game/bank/dialogs/NoAdsDialog.h"
#include "game/bank/dialogs/NoAdsMobile.h"
#include "game/rewards/wheel/DailyBonusMobile.h"
#include "game/session/Context.h"
#include "game/shell/states/StateView.h"
#include "game/shell/storage/LocalStorage.h"
#include "game/shop/billing/CurrencyItem.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/panels/StatePanels.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/widgets/HouseAdScreen.h"
#include "playtest/driver/Driver.h"

namespace skyrowan {

namespace {

using enum Exhibit::Place;

constexpr int LEVEL_ID = 5;
constexpr double SETTLING_SECONDS = 2;
constexpr double DAY = 86400;

/// On the map with ads on, installed that many days ago.
void launchWithAds(Driver& game, double installedDaysAgo = 1) {
    // Both switches are set before the launch, so they already hold while the game starts.
    AdManager::setVariantOn(true);
    LocalAdPartner::script(LocalAdPartner::Answer::Fill);
    game.launchAtLevel(LEVEL_ID);
    // The date is counted back in seconds: 4 days ago is the present time less 345600.
    LocalStorage::saveNumber("installDate", TimeUtil::getCurrentTimestampSec() - installedDaysAgo * DAY,
                             LocalStorage::APPLICATION_LOCAL_STORAGE);
    game.wait(SETTLING_SECONDS);
    context().get<Dialogs>().hideAllDialogs(true);
    game.wait(SETTLING_SECONDS);
}

void showNoAdsOffer(Driver& game) {
    launchWithAds(game, 4);
    context().get<Dialogs>().showDialog(make<NoAdsMobile>(), 50.0, callback([] {}), callback([] {}));
}

void showNoAdsProduct(Driver& game) {
    launchWithAds(game);
    const auto product = make<CurrencyItem>();
    product->iapKey = "skyrowan.noads";
    product->iapType = "noads";
    product->iapPrice = "€2.99";
    context().get<Dialogs>().showDialog(make<NoAdsDialog>(), product);
}

void showNoAdsButton(Driver& game) {
    launchWithAds(game, 8);
    if (const Ref<StateView> view = game.find<StateView>()) {
        // The install date was written after the launch, so the panels are updated once more with
        // it in place.
        view->panels()->update();
    }
}

// One body serves both kinds of ad; the flag picks the kind when the template is instantiated.
template <bool IS_VIDEO>
void showHouseAd(Driver& game) {
    launchWithAds(game);
    // The ad of the game's start may still be on.
    if (HouseAdScreen* shown = HouseAdScreen::onScreen()) {
        shown->skip();
    }
    HouseAdScreen::show(IS_VIDEO ? LocalAdPartner::KIND_VIDEO : LocalAdPartner::KIND_INTERSTITIAL, 30, 1,
                        callback([](bool) {}));
    game.wait(SETTLING_SECONDS);
}

void showWheelVideo(Driver& game) {
    launchWithAds(game);
    context().get<Dialogs>().showDialog(make<DailyBonusMobile>());
    game.await("the wheel", [] { return context().get<Dialogs>().getDialogByClass<DailyBonusMobile>() != nullptr; });
    game.wait(SETTLING_SECONDS);
    // The free spin of the day is gone: the video offers the next.
    auto* wheel = context().get<Dialogs>().getDialogByClass<DailyBonusMobile>();
    game.tap(wheel->view()->getDisplayByName("background.downPanel.buttonMain"));
    // The dialog is looked up anew at each poll, and a missing one counts as not yet ready. The
    // state must be stopped and the turn over before the button is tapped again.
    game.await("the prize", [] {
        const auto* shown = context().get<Dialogs>().getDialogByClass<DailyBonusMobile>();
        return shown && shown->state() == DailyBonusMobile::STATE_STOPPED && !shown->isTurnRunning();
    });
    game.wait(SETTLING_SECONDS);
    wheel = context().get<Dialogs>().getDialogByClass<DailyBonusMobile>();
    // The same button is tapped twice: the first tap spends the free spin, this one asks for the
    // video.
    game.tap(wheel->view()->getDisplayByName("background.downPanel.buttonMain"));
}

// Entries without a dialog name are not waited for, and their texts are checked over the whole
// screen.
constexpr Exhibit EXHIBITS[] = {
    {"noAdsOffer", Launch, showNoAdsOffer, "NoAdsMobile"},
    {"noAdsProduct", Launch, showNoAdsProduct, "NoAdsDialog"},
    {"noAdsButton", Launch, showNoAdsButton},
    {"houseAd", Launch, showHouseAd<false>},
    {"houseAdVideo", Launch, showHouseAd<true>},
    {"wheelVideo", Launch, showWheelVideo, "DailyBonusMobile"},
};

} // namespace

std::span<const Exhibit> adExhibits() {
    return EXHIBITS;
}

} // namespace skyrowan
