#pragma once

#include "engine/core/Ref.h"

#include <array>

namespace skyrowan {

class BonusLevelAddMovesItem;
class BoosterMobile;
class Context;

/// Links the bonus level to its five play-on items and their add-moves boosters, and counts the play-ons bought in
/// the running bonus level, which set the step of the next one's price.
class BonusLevelShopHelper {
public:
    static constexpr std::array<int, 5> ITEM_IDS = {130, 131, 132, 133, 134};

    /// Answers what the store asks of the realms (`ShopRealms`) in the context.
    static void answerShop(Context& context);

    /// The catalogue's items of `ITEM_IDS`, looked up on first use; an id that the catalogue lacks stays empty.
    static const std::array<Ref<BonusLevelAddMovesItem>, 5>& items();
    static BonusLevelAddMovesItem* getItemById(int itemId);
    static bool isBonusLevelProceedItem(int itemId);
    /// The item of the rate being played, or none.
    static BonusLevelAddMovesItem* getCurrentProceedShopItem();
    /// The booster of that item, which adds its moves.
    static Ref<BoosterMobile> getCurrentProceedBooster();
    /// A new bonus level: no play-on yet, every price back at its start.
    static void onStartBonusLevel();
    /// A play-on was bought; the next one costs `nextPrice`.
    static void onPlayon(int nextPrice);
    static int playonsCount();
    /// Forgets the items, so that the next use looks them up again.
    static void reset();
};

} // namespace skyrowan
