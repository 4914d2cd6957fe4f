/*
 * Finds the play-on item that belongs to the rate being played, and keeps the count of play-ons
 * and the items' prices in step. The items are looked up once and held in the context with the
 * count. Each new bonus level sets both back, and each play-on raises the count and sets the next
 * price of the current item. The store reaches this through the ShopRealms answer that answerShop
 * registers.
 */
#include "game/realms/managers/BonusLevelShopHelper.h"

#include "game/player/bonusLevel/BonusLevelBackend.h"
#include "game/realms/managers/BonusLevelManager.h"
#include "game/realms/managers/EEManager.h"
#include "game/rules/boosters/AddMovesBoosters.h"
#include "game/rules/boosters/BoosterRegistry.h"
#include "game/session/Context.h"
#include "game/shell/episodes/ExtraEpisodeData.h"
#include "game/shop/Shop.h"
#include "game/shop/ShopItem.h"
#include "game/shop/ShopRealms.h"

#include <algorithm>
#include <optional>

namespace skyrowan {

namespace {

using Items = std::array<Ref<BonusLevelAddMovesItem>, 5>;

struct PlayOns {
    // Unset means not looked up yet, which differs from an array with empty slots: those are not
    // looked up again until reset.
    std::optional<Items> items;
    int count = 0;
};

PlayOns& playOns() {
    return context().one<PlayOns>();
}

// Slots follow the order of ITEM_IDS. One may be empty, so code that walks the items tests each
// before using it.
Items lookUp() {
    Items found;
    std::ranges::transform(BonusLevelShopHelper::ITEM_IDS, found.begin(), [](int id) {
        return as<BonusLevelAddMovesItem>(context().get<Shop>().getItemById(id, true));
    });
    return found;
}

/// The store's questions to the realms, answered from the start.
class ShopAnswer final : public ShopRealms {
public:
    std::optional<std::string> currentExtraEpisodeKey() override {
        const auto& episode = context().one<EEManager>().currentExtraEpisode();
        return episode ? std::optional<std::string>(episode->key) : std::nullopt;
    }
    void goToEpisodeRealm(Text realm, Text from) override {
        context().one<EEManager>().goToEpisodeRealm(realm, false, from);
    }
    // Gives no price for an item that is not one of the play-ons, so the caller can tell it apart
    // from a price of 0.
    std::optional<int> proceedItemPrice(int itemId, int step) override {
        return BonusLevelShopHelper::isBonusLevelProceedItem(itemId)
                   ? std::optional<int>(BonusLevelBackend::getProceedItemPrice(step))
                   : std::nullopt;
    }
};

} // namespace

const Items& BonusLevelShopHelper::items() {
    PlayOns& state = playOns();
    if (!state.items) {
        state.items = lookUp();
    }
    return *state.items;
}

BonusLevelAddMovesItem* BonusLevelShopHelper::getItemById(int itemId) {
    const auto& all = items();
    const auto found = std::ranges::find_if(all, [itemId](const auto& item) { return item && item->id == itemId; });
    return found == all.end() ? nullptr : found->get();
}

// The id has to be listed and its item found; a listed id with an empty slot does not count.
bool BonusLevelShopHelper::isBonusLevelProceedItem(int itemId) {
    return std::ranges::find(ITEM_IDS, itemId) != ITEM_IDS.end() && getItemById(itemId);
}

BonusLevelAddMovesItem* BonusLevelShopHelper::getCurrentProceedShopItem() {
    const std::string& rate = BonusLevelManager::currentRateKey();
    for (const auto& item : items()) {
        // An empty rate matches nothing, so before a first play there is no current item. The keys
        // are compared as text, not as numbers.
        if (item && !rate.empty() && item->rate == rate) {
            return item;
        }
    }
    return nullptr;
}

Ref<BoosterMobile> BonusLevelShopHelper::getCurrentProceedBooster() {
    const BonusLevelAddMovesItem* item = getCurrentProceedShopItem();
    // The item's id serves as the booster's type.
    return item ? as<BoosterAddMovesBaseMobile>(BoosterRegistry::getBoosterByType(item->id)) : nullptr;
}

void BonusLevelShopHelper::onStartBonusLevel() {
    playOns().count = 0;
    // Covers all items, not just the current one, because the last level may have been played at
    // another rate.
    for (const auto& item : items()) {
        if (item) {
            item->resetPrice();
        }
    }
}

void BonusLevelShopHelper::onPlayon(int nextPrice) {
    // Counts the play-on even if the current rate has no item to reprice.
    ++playOns().count;
    if (BonusLevelAddMovesItem* item = getCurrentProceedShopItem()) {
        item->setNext(nextPrice);
    }
}

int BonusLevelShopHelper::playonsCount() {
    return playOns().count;
}

void BonusLevelShopHelper::reset() {
    // Sets the count back to 0 along with dropping the items.
    playOns() = {};
}

void BonusLevelShopHelper::answerShop(Context& context) {
    context.provide<ShopRealms, ShopAnswer>();
}

} // namespace skyrowan
