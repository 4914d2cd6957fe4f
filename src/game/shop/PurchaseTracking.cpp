/*
 * Turns a purchase's item, caller and type into reports. A click goes to the economy reports
 * alone; a success may also go to the stored spending data and, under a name from appEventName, to
 * the social network. Item and caller decide which report is sent, so a new caller string falls
 * into the booster branch unless it is handled here.
 */
#include "game/shop/PurchaseTracking.h"

#include "game/player/LevelHelper.h"
#include "game/player/UnlimitedLivesController.h"
#include "game/player/levels/WinProgress.h"
#include "game/session/Context.h"
#include "game/shell/Realms.h"
#include "game/shop/ShopMobile.h"
#include "game/tracking/EconomyReports.h"
#include "game/tracking/FBAppEventTrackAdapter.h"
#include "game/tracking/Reports.h"
#include "game/tracking/TrackMapping.h"
#include "game/tracking/TrackedLevel.h"

namespace skyrowan {

namespace {

using AppEvents = FBAppEventTrackAdapter;

std::string trackingName(const BuyItemParams& purchase) {
    return context().one<TrackMapping>().getBoosters(purchase.itemId);
}

// An item tracked as "Hammer", bought as a special item with count 3, gives "HammerSpecial_3".
std::string packName(const BuyItemParams& purchase, int count) {
    return fmt::format("{}{}_{}", trackingName(purchase), purchase.isSpecialItem != 0 ? "Special" : "", count);
}

bool isForLives(const BuyItemParams& purchase) {
    return purchase.calledFrom == "MoreLives" || purchase.calledFrom == "NoLives";
}

/// Empty for purchases that the social network does not hear of.
std::string appEventName(const BuyItemParams& purchase) {
    const std::string& caller = purchase.calledFrom;
    // The item is tested before the caller, so an episode unlock keeps its own name wherever it
    // was bought.
    if (purchase.itemId == ShopMobile::ITEM_OPEN_EPISODE) {
        return AppEvents::PURCHACE_UNLOCK;
    }
    if (isForLives(purchase)) {
        return AppEvents::PURCHACE_LIFE;
    }
    if (caller == "BoosterBuyIngame" || caller == "BoosterOffer") {
        // Name and count are part of the event, so each pack size is an event of its own.
        return fmt::format("{}_{}_{}", AppEvents::PURCHACE_BOOSTER, trackingName(purchase), purchase.count);
    }
    if (caller == "LevelFailedIngame") {
        return AppEvents::PURCHACE_LEVEL_FAILED;
    }
    return caller == "winGuarantee" ? AppEvents::PURCHACE_WIN_GUARANTEE : "";
}

} // namespace

// Without a record the pack counts as 1 and the cost is -1, which differs from a real price of 0.
void PurchaseTracking::trackPlayOnClick(const BuyItemParams& purchase, const ShopItem* record) {
    const auto level = TrackedLevel::current();
    context().get<EconomyReports>().clickBoosterBuy(level.id, level.realm, level.type,
                                                    packName(purchase, record ? record->count : 1),
                                                    record ? record->cost() : -1);
}

void PurchaseTracking::trackSuccess(const BuyItemParams& purchase) {
    const auto level = TrackedLevel::current();
    const int price = purchase.price.value_or(0);
    // Lobby purchases do not enter the stored spending data.
    if (purchase.type == Shop::TYPE_IN_GAME) {
        context().get<Reports>().storageData().spendMoney(price);
        // Only the guaranteed win passes its price on as a benefit; other items pass 0.
        context().get<Reports>().storageData().gotBenefitsInHCEquivalent(
            purchase.itemId == ShopMobile::ITEM_GUARANTEED_WIN ? price : 0);
    }
    if (purchase.itemId == ShopMobile::ITEM_OPEN_EPISODE) {
        // Reports the last level won in the regular realm, where the other branches use the
        // current level.
        context().get<EconomyReports>().successUnlockBuy(WinProgress::getLastWinLevelId(Realms::REGULAR), level.realm,
                                                         level.type, price, purchase.count);
    } else if (isForLives(purchase)) {
        // The caller goes along, so that "MoreLives" and "NoLives" stay apart in the report.
        context().get<EconomyReports>().successLivesBuy(level.id, level.realm, level.type, purchase.calledFrom, price,
                                                        purchase.count);
    } else if (purchase.calledFrom != "UnlockLevels") {
        // The second argument tells whether lives are unlimited, where the click report has the
        // realm. Purchases from "UnlockLevels" get no economy report.
        context().get<EconomyReports>().successBoosterBuy(
            level.id, context().one<UnlimitedLivesController>().isUnlimit() ? "unlim" : "default", level.type,
            packName(purchase, purchase.count), ShopMobile::getPlaceByType(purchase.type), price, purchase.count);
    }
    // Independent of the branches above; an empty name means no event.
    if (const std::string name = appEventName(purchase); !name.empty()) {
        AppEvents::trackGameShopPurchase(LevelHelper::getUniqueLevelId(level.id), name, price);
    }
}

} // namespace skyrowan
