/*
 * Sells one jigsaw skip through the shop and carries it out when the reply reports success. `buy`
 * looks up the item, checks that purchases can be made and gives the shop `onSkipBought`, which
 * reports the spending and skips the level. `skipIfOwed` reaches the same skip without the shop,
 * for a level marked as owed.
 */
#include "game/jigsaw/panels/JigsawSkipPurchase.h"

#include "engine/core/Value.h"
#include "game/player/contracts/Answer.h"
#include "game/player/levels/OwedWins.h"
#include "game/puzzle/JPManager.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shop/Shop.h"
#include "game/shop/ShopItemOffer.h"
#include "game/shop/ShopMobile.h"
#include "game/tracking/EconomyReports.h"
#include "game/ui/dialogs/AlertMobile.h"

namespace skyrowan {
namespace {

constexpr auto CALLED_FROM = "LevelFailedIngame";
constexpr auto SPEND_REASON = "buySkipJigsaw";
constexpr int IN_GAME_ITEM = 1;

void onSkipBought(const Value& reply) {
    if (Answer::field(reply, "success") == true) {
        const Ref<ItemSkipJigsaw> item = JigsawSkipPurchase::skipItem();
        if (const LevelInfo* level = context().flags().currentLevel; level && item) {
            context().get<EconomyReports>().coinsSpend(level->id(), context().flags().realm, level->levelType(),
                                                       item->cost(), SPEND_REASON);
        }
        // The next price is stored only after the report above, which reads the cost just paid:
        // with a cost of 100 and a next of 150, 100 is reported and 150 is kept.
        if (const Value next = Answer::field(reply, "next"); item && !next.isNull() && !next.isAbsent()) {
            item->setCost(next.toInt());
        }
        context().one<JPManager>().skipJigsawLevel();
    }
    // Stands outside the success branch, so the reply to a refused purchase updates the user too.
    if (!reply.isNull() && !reply.isAbsent()) {
        Main::updateUser(reply);
    }
}

} // namespace

Ref<ItemSkipJigsaw> JigsawSkipPurchase::skipItem() {
    const Ref<ShopItem> item = context().get<Shop>().getItemById(ShopMobile::ITEM_SKIP_JIGSAW, true);
    return Ref<ItemSkipJigsaw>(as<ItemSkipJigsaw>(item.get()));
}

void JigsawSkipPurchase::buy() {
    const Ref<ItemSkipJigsaw> item = skipItem();
    if (!item) {
        return;
    }
    if (!ShopMobile::isPurchaseAvaliable()) {
        AlertMobile::showText("payment_unavailable");
        return;
    }
    context().get<Shop>().buyItem(item->id, 1, callback(&onSkipBought), CALLED_FROM, IN_GAME_ITEM);
}

void JigsawSkipPurchase::skipIfOwed() {
    if (const auto key = context().flags().realmLevelKey(); key && OwedWins::isOwed(*key)) {
        context().one<JPManager>().skipJigsawLevel();
    }
}

} // namespace skyrowan
