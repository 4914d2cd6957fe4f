#include "game/shop/ItemSaleHelper.h"

#include "game/session/Context.h"
#include "game/shop/ShopMobile.h"
#include "game/shop/lives/UnlimitedLives.h"
#include "game/ui/dialogs/DialogManager.h"

namespace skyrowan {

void ItemSaleHelper::updateData(const Value& data) {
    const Value item = data["showItemSalePopup"];
    const bool isOffer = !data.isNull() && data["success"] == Value(true) && !item.isNull();
    _saleItemId = isOffer && item.toInt() > 0 ? item.toInt() : -1;
}

bool ItemSaleHelper::isInCatalogue(int itemId) {
    return context().one<ShopMobile>().getItemById(itemId) != nullptr;
}

bool ItemSaleHelper::hasSaleItem(int itemId) {
    return _saleItemId > 0 && _saleItemId == itemId && isInCatalogue(itemId);
}

void ItemSaleHelper::processSaleItem() {
    if (_saleItemId > 0 && isInCatalogue(_saleItemId) && _saleItemId == ShopMobile::ITEM_UNLIMITED_LIVES) {
        DialogManager::addDialog(make<UnlimitedLives>(), -1, true, ShopMobile::ITEM_UNLIMITED_LIVES);
    }
}

} // namespace skyrowan
