/*
 * Sends purchases and a wheel spin through Server in a running game and compares the save with
 * what it held before. The fixture sets the coins through Ledger and waits for the answer to
 * buyItems; the tests then read currency, lives and item records. Prices come from Shop or are set
 * by the test, so each balance is chosen against them: just short or exactly enough.
 */
#include "engine/core/Numbers.h"
#include "game/player/Ledger.h"
#include "game/player/PlayerIdentity.h"
#include "game/player/contracts/Answer.h"
#include "game/player/contracts/DailyBonusContract.h"
#include "game/player/contracts/ItemContract.h"
#include "game/player/contracts/ReplyContracts.h"
#include "game/player/save/GameSave.h"
#include "game/rewards/RunningGame.h"
#include "game/rewards/wheel/DailyBonusHelper.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/server/Server.h"
#include "game/session/Context.h"
#include "game/shop/Shop.h"
#include "game/shop/ShopMobile.h"
#include <cmath>

namespace skyrowan {
namespace {

/// The requests of the shop and the wheel as the device answers them, past the checks of their dialogs.
class PurchaseTest : public RunningGame {
protected:
    PurchaseTest() { launchAfter(5); }

    // Puts the balance at an exact number instead of adding to it.
    static void setCoins(double coins) { context().get<Ledger>().settle(Ledger::COINS, coins, "test"); }

    // Counts entries, not amounts: an item bought twice should still give 1. A null list gives 0,
    // and null entries are passed over.
    static int records(int itemId) {
        const ItemList items = context().get<GameSave>().startGameContract()->items;
        return items ? static_cast<int>(std::ranges::count_if(
                           *items, [itemId](const ItemContract* item) { return item && item->id == itemId; }))
                     : 0;
    }

    /// Such as "1:3 5:1".
    static std::string itemsOwned() {
        // The order of the entries and any null ones show in the text, so comparing two such texts
        // finds every change of id, value or place. The save must already have an item list.
        std::string text;
        for (const ItemContract* item : *context().get<GameSave>().startGameContract()->items) {
            text += item ? fmt::format("{}:{} ", item->id, item->value) : "- ";
        }
        return text;
    }

    // Turns the request into a plain call that returns once the answer is there. A reply without a
    // value is stored as null, because an absent answer means that none has come yet and the wait
    // would go on.
    Value buy(int itemId) {
        Value answer;
        context().get<Server>().buyItems(callback([&answer](const Value& reply) { answer = reply.valueOr(nullptr); }),
                                         itemId);
        await("the purchase's answer", [&answer] { return !answer.isAbsent(); });
        return answer;
    }
};

TEST_F(PurchaseTest, APriceThatTheBalanceNoLongerCoversAnswersAFailureAndTakesNothing) {
    const int price = context().get<Shop>().getItemPrice(ShopMobile::ITEM_LOLIPOP);
    const int before = owned(ShopMobile::ITEM_LOLIPOP);
    // One coin short is the highest balance that must still be refused.
    setCoins(price - 1);
    EXPECT_FALSE(Answer::isSuccess(buy(ShopMobile::ITEM_LOLIPOP)));
    EXPECT_EQ(saved().currency, price - 1);
    EXPECT_EQ(owned(ShopMobile::ITEM_LOLIPOP), before);
}

TEST_F(PurchaseTest, BuyingAgainAddsToWhatIsOwnedAndTheBoosterCountsItAll) {
    const int price = context().get<Shop>().getItemPrice(ShopMobile::ITEM_LOLIPOP);
    const int before = owned(ShopMobile::ITEM_LOLIPOP);
    // Pays for exactly two purchases, so a rest of 0 shows that each took the price once.
    setCoins(2 * price);
    for (int purchase = 0; purchase < 2; ++purchase) {
        EXPECT_TRUE(Answer::isSuccess(buy(ShopMobile::ITEM_LOLIPOP)));
    }
    EXPECT_EQ(saved().currency, 0);
    EXPECT_EQ(records(ShopMobile::ITEM_LOLIPOP), 1);
    const int bought = owned(ShopMobile::ITEM_LOLIPOP) - before;
    EXPECT_GT(bought, 0);
    // The booster is brought up to date before its count is read. The count must include what was
    // owned before the purchases.
    BoosterMobile::updateUser();
    EXPECT_EQ(BoosterMobile::getBoosterByType(ShopMobile::ITEM_LOLIPOP)->count(), before + bought);
}

TEST_F(PurchaseTest, AGuestsLifeRefillIsGivenAtOnceAndLeavesNoRecordToBeGivenAgain) {
    ASSERT_TRUE(context().get<PlayerIdentity>().isGuest());
    // Ledger and player model both start at one life, so a full number afterwards can only come
    // from the purchase.
    context().get<Ledger>().setLives(1, "test");
    player().setLives(1, "test");
    setCoins(context().get<Shop>().getItemPrice(ShopMobile::ITEM_LIFE));
    EXPECT_TRUE(Answer::isSuccess(buy(ShopMobile::ITEM_LIFE)));
    EXPECT_EQ(saved().lives, AppUserModel::MAX_LIVES_AMOUNT);
    EXPECT_EQ(saved().currency, 0);
    EXPECT_EQ(records(ShopMobile::ITEM_LIFE), 0);
}

TEST_F(PurchaseTest, ASpinForCoinsThatThePlayerLacksGrantsNothing) {
    // A reference into the save itself: the price written here is what the helper takes over, and
    // the assertion proves that before the balance is set one below it.
    DailyBonusContract& wheel = *context().get<GameSave>().startGameContract()->dailyBonus;
    wheel.price = 10;
    context().one<DailyBonusHelper>().update(&wheel);
    ASSERT_EQ(context().one<DailyBonusHelper>().getSoftPrice(), 10);
    const std::string before = itemsOwned();
    setCoins(9);
    Ref<DailyBonusResponseContract> reply;
    // Nothing waits here, unlike in buy: the reply must have come when the call returns.
    context().get<Server>().useDailyBonus("buyForCoins", callback([&reply](const Value& answer) {
                                              reply = answer.toObject<DailyBonusResponseContract>();
                                          }));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->error, "Error");
    // NaN stands for no bonus. It equals nothing, not even itself, so a plain comparison would not
    // do.
    EXPECT_TRUE(std::isnan(reply->bonus));
    EXPECT_EQ(saved().currency, 9);
    EXPECT_EQ(itemsOwned(), before);
}

} // namespace
} // namespace skyrowan
