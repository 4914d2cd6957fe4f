#include "game/server/connector/Purchase.h"

#include "game/player/AppUserModel.h"
#include "game/player/GameDataManager.h"
#include "game/player/contracts/ItemContract.h"
#include "game/player/contracts/ReplyContracts.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/realms/BonusLevelShopHelper.h"
#include "game/server/ServerAPI.h"
#include "game/server/connector/Synchroniser.h"
#include "game/shell/Main.h"
#include "game/shop/ShopItemOffer.h"
#include "game/shop/ShopMobile.h"

namespace skyrowan {
namespace {

constexpr int LIFE_REFILL = 12;
constexpr int IN_LEVEL = 1;

ShopMobile& shop() {
    return ShopMobile::getInstance();
}

/// Anybody else's refill waits among the items for the merge, which a guest's device answers skip.
bool isGivenAtOnce(int itemId) {
    return itemId == LIFE_REFILL && GameDataManager::isGuest();
}

void addUnits(StartGameContract& save, int id, int count, const ShopItem& kind) {
    const auto isSame = [&](const ItemContract& held) { return held.id == id && held.relation == kind.relation_lvl; };
    if (const Ref<ItemContract> held = findIn(save.items, isSame)) {
        held->value += count;
        return;
    }
    if (!save.items) {
        save.items = makeSharedList<ItemContract>();
    }
    save.items->push_back(ItemContract::of(id, count, kind.type, kind.relation_lvl));
}

void addGoods(StartGameContract& save, const ShopItem& item) {
    if (!isGivenAtOnce(item.id)) {
        addUnits(save, item.id, item.count, item);
    }
    const auto* offer = as<ShopItemOffer>(&item);
    if (offer && offer->bonusItem() && offer->bonusItem()->count > 0) {
        const Ref<ShopItem> kind = shop().getItemById(offer->bonusItem()->id);
        addUnits(save, offer->bonusItem()->id, offer->bonusItem()->count, kind ? *kind : item);
    }
}

} // namespace

void Purchase::construct(Synchroniser* synchroniser, Order order, AnswerCallback done) {
    _synchroniser = synchroniser;
    _order = std::move(order);
    _done = std::move(done);
    _synchroniser->synchronise(reason(), {}, callback(this, &Purchase::onSynchronised));
}

const char* Purchase::reason() const {
    return _order.currency == Currency::Coins ? ServerAPI::BUY_ITEMS : ServerAPI::BUY_ITEMS_BY_SOFT;
}

void Purchase::onSynchronised(const Value& answer) {
    Main::updateUser(answer);
    const Ref<StartGameContract> save = GameDataManager::startGameContract();
    const bool isPaid = _order.currency == Currency::Coins ? payCoins(*save) : paySoft(*save);
    if (!isPaid) {
        _done.callOnce(Answer::bare(false));
        return;
    }
    if (isGivenAtOnce(_order.itemId)) {
        save->game->lives = AppUserModel::MAX_LIVES_AMOUNT;
        save->user->countdown = 0;
    }
    GameDataManager::updateStartGameContract(save);
    // The model's listeners may send requests of their own, so they hear of it when the save is whole.
    Main::userModel()->setBalance(save->game->currency);
    if (_order.currency == Currency::Soft) {
        Main::userModel()->setSoftCurrency(save->game->soft);
    }
    _synchroniser->synchronise(reason(), {0, 0}, callback(this, &Purchase::onReported));
}

bool Purchase::payCoins(StartGameContract& save) const {
    const Ref<ShopItem> item = shop().getItemById(_order.itemId, _order.type == IN_LEVEL);
    const double price = shop().getItemPrice(_order.itemId, _order.type, _order.step);
    if (!item || !(save.game->currency >= price)) {
        return false;
    }
    if (save.showItemSalePopup == _order.itemId) {
        save.unlimitedLives = GameDataManager::updateUnlimitedLives(&save, _order.realm, _order.level, true);
    }
    save.game->currency -= price;
    addGoods(save, *item);
    shop().itemBought(item);
    return true;
}

bool Purchase::paySoft(StartGameContract& save) const {
    const double price = shop().getSoftItemPrice(_order.itemId);
    if (!(save.game->soft >= price)) {
        return false;
    }
    save.game->soft -= price;
    return true;
}

void Purchase::onReported(const Value& answer) {
    if (_order.currency == Currency::Soft || !BonusLevelShopHelper::isBonusLevelProceedItem(_order.itemId)) {
        _done.callOnce(answer);
        return;
    }
    const auto playOn = make<BuyItemContract>(SerializableObject::copyObject(answer));
    playOn->next = toInt32(shop().getItemPrice(_order.itemId, _order.type, _order.step + 1));
    _done.callOnce(playOn);
}

} // namespace skyrowan
