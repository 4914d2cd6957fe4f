/*
 * Keeps one sale id per context, written from server replies and read by the queries and the
 * dialog step. The id is stored without a look at the catalogue, so the readers that act on it
 * check the shop themselves.
 */
#include "game/shop/ItemSaleHelper.h"

#include "game/session/Context.h"
#include "game/shop/Shop.h"
#include "game/shop/ShopMobile.h"
#include "game/shop/lives/UnlimitedLives.h"
#include "game/ui/dialogs/Dialogs.h"

namespace skyrowan {
namespace {

/// The item on sale in the game in play.
struct SaleItem {
    int saleItemId = -1;
};

SaleItem& saleItem() {
    return context().one<SaleItem>();
}

} // namespace

void ItemSaleHelper::updateData(const Value& data) {
    const Value item = data["showItemSalePopup"];
    const bool isOffer = !data.isNull() && data["success"] == Value(true) && !item.isNull();
    // An id of 7 is kept as 7, while 0 or -3 becomes -1, which also ends an earlier offer.
    saleItem().saleItemId = isOffer && item.toInt() > 0 ? item.toInt() : -1;
}

bool ItemSaleHelper::isInCatalogue(int itemId) {
    return context().get<Shop>().getItemById(itemId) != nullptr;
}

bool ItemSaleHelper::hasSaleItem(int itemId) {
    return saleItem().saleItemId > 0 && saleItem().saleItemId == itemId && isInCatalogue(itemId);
}

void ItemSaleHelper::processSaleItem() {
    // The id is not cleared here, so a second call passes this check again until new data or a
    // reset changes it.
    if (saleItem().saleItemId > 0 && isInCatalogue(saleItem().saleItemId) &&
        saleItem().saleItemId == ShopMobile::ITEM_UNLIMITED_LIVES) {
        context().get<Dialogs>().addDialog(make<UnlimitedLives>(), -1, true, ShopMobile::ITEM_UNLIMITED_LIVES);
    }
}

void ItemSaleHelper::resetData() {
    saleItem().saleItemId = -1;
}

// Gives the stored id unchecked: -1 for none, or possibly an item that the shop doesn't have.
int ItemSaleHelper::saleItemId() {
    return saleItem().saleItemId;
}

} // namespace skyrowan
