/*
 * Buys, prices, exchanges and grants things in a running game and compares the outcome with the
 * player's balance and the save. Tests feed server records to the shop, set the coins through the
 * ledger and collect the answers of the purchase callbacks. The shown balance and the saved
 * currency can differ while coins are held back, so it matters which of the two a check reads.
 */
#include "engine/services/Services.h"
#include "engine/services/local/LocalNetworkState.h"
#include "game/player/Ledger.h"
#include "game/player/contracts/Answer.h"
#include "game/player/exchange/CurrencyExchangeManager.h"
#include "game/rewards/RunningGame.h"
#include "game/server/SoftCurrencyManager.h"
#include "game/session/Context.h"
#include "game/shop/PrizeContract.h"
#include "game/shop/ShopMobile.h"
#include "game/shop/UnlockLevelsItem.h"

namespace skyrowan {
namespace {

LocalNetworkState& network() {
    // The cast is unchecked and relies on the running game having the local network state
    // registered.
    return static_cast<LocalNetworkState&>(Services::get<NetworkState>());
}

class ShopTest : public RunningGame {
protected:
    ShopTest() { launchAfter(3); }

    static ShopMobile& shop() { return context().one<ShopMobile>(); }

    // Sets the balance instead of adding to it: 21 followed by 22 leaves 22.
    static void setCoins(double coins) { context().get<Ledger>().settle(Ledger::COINS, coins, "test"); }
};

TEST_F(ShopTest, RecordsTakeTheirClassAndPriceFromTheirData) {
    shop().updateItemsPackages(Json::parse(R"({
        "500": [{"id": 500, "type": 7, "cost": [10, 20], "item": [{"1": 2}]}, {"id": 500, "cost": [3, 4], "move": [5]}],
        "501": [{"id": 501, "cost": {"30": 20, "60": 35}, "item": {"30": {"122": 1}}}], "502": []})"));
    const auto* offer = as<ShopItemOffer>(shop().getItemById(500));
    EXPECT_EQ(offer->cost(), 10);
    EXPECT_EQ(offer->bonusItem()->count, 2);
    // The registration date decides which number of a cost pair applies: the player as launched
    // pays 10 of [10, 20], and one registered in 2001 pays 4 of [3, 4].
    player().setDateRegistration("2001-01-01T00:00:00Z");
    EXPECT_EQ(shop().getItemPrice(500, Shop::TYPE_IN_GAME), 4);
    EXPECT_EQ(as<ItemAddMoves>(shop().getItemById(500, true))->movesToAdd(), 5);
    EXPECT_EQ(as<ItemAddMoves>(shop().getItemById(2, true))->oldCost(), 24);
    // Item 501 has a single record, so there is no in-game one, and the empty list of 502 gives no
    // item at all.
    EXPECT_FALSE(shop().getItemById(501, true) || shop().getItemById(502));

    auto* locker = as<UnlockLevelsItem>(shop().getItemById(501));
    // Cost and bonus need an exact level key. Level 45 lies between the keys 30 and 60 and gets
    // cost 0 and no bonus, like the levels outside them.
    for (const auto& [level, cost] : {std::pair{30, 20}, {45, 0}, {99, 0}, {-1, 0}}) {
        locker->setLevelId(level);
        EXPECT_EQ(locker->cost(), cost);
        EXPECT_EQ(locker->bonusItem() != nullptr, level == 30);
    }
}

TEST_F(ShopTest, APriceOfMovesFromTheServerSurvivesTheNextReloadButOthersDoNot) {
    shop().updateItemsPackages(Json::parse(R"({"1": [{"cost": 1}]})"));
    shop().getShopItems();
    EXPECT_EQ(shop().getItemPrice(1), 22);
    // The empty first record keeps the priced one in second place, where the in-game items are
    // read from.
    shop().updateItemsPackages(Json::parse(R"({"2": [{}, {"cost": 1}]})"));
    shop().getShopItems();
    EXPECT_EQ(shop().getItemPrice(2, Shop::TYPE_IN_GAME), 1);
}

TEST_F(ShopTest, TheExactPriceBuysAndACoinLessOrNoNetworkAnswersThatNothingWasBought) {
    std::vector<bool> replies;
    const auto onReply = callback([&](const Value& reply) { replies.push_back(Answer::isSuccess(reply)); });
    setCoins(21);
    // The bank is asked for, and the caller hears at once, whether the bank opens or not.
    shop().buyItem(ShopMobile::ITEM_LOLIPOP, 1, onReply);
    setCoins(22);
    network().setConnected(false);
    // The 22 coins would cover the price, so this refusal is due to the network alone, and the
    // balance must stay at 22.
    shop().buyItem(ShopMobile::ITEM_LOLIPOP, 1, onReply);
    network().setConnected(true);
    EXPECT_EQ(player().balance(), 22);
    shop().buyItem(ShopMobile::ITEM_LOLIPOP, 1, onReply);
    EXPECT_THAT(replies, testing::ElementsAre(false, false, true));
    EXPECT_EQ(player().balance(), 0);
    EXPECT_EQ(owned(ShopMobile::ITEM_LOLIPOP), 3);
}

TEST_F(ShopTest, TheGuaranteedWinClimbsItsPriceStepsAndStaysOnTheLast) {
    for (const int price : {45, 55, 70, 70}) {
        // Refilled in each round, so that the saved remainder reflects one price only: 55, 45, 30
        // and 30 coins are left.
        setCoins(100);
        shop().buyItem(ShopMobile::ITEM_GUARANTEED_WIN, 1, {}, "winGuarantee", Shop::TYPE_IN_GAME);
        EXPECT_EQ(saved().currency, 100 - price);
        shop().getShopItems();
    }
}

TEST_F(ShopTest, SoftCurrencyIsEarnedSpentAndExchangedWithinItsBalance) {
    SoftCurrencyManager& soft = context().one<SoftCurrencyManager>();
    // Neither call may change the 20 owned: a negative earning is ignored, and spending 21 exceeds
    // the balance.
    soft.earnSoftCurrency(-3, "Lobby", "test");
    soft.spendSoftCurrency(21, "Lobby", "test", true);
    EXPECT_EQ(saved().soft, 20);
    Value answer = true;
    shop().buyItemBySoft(0, 1, callback([&](const Value& reply) { answer = reply; }));
    EXPECT_TRUE(Answer::isSuccess(answer));
    // The second reply is null, not a failure answer. As the variable still holds the first
    // success, a callback that was never called would fail the check too.
    shop().buyItemBySoft(0, 1, callback([&](const Value& reply) { answer = reply; }));
    EXPECT_TRUE(answer.isNull());

    std::string outcomes;
    for (const char* pack : {"2", "4"}) {
        context().one<CurrencyExchangeManager>().exchange(pack, callback([&] { outcomes += "+"; }),
                                                          callback([&] { outcomes += "-"; }));
    }
    // Pack "4" is refused, so the balances below reflect the first exchange alone.
    EXPECT_EQ(outcomes, "+-");
    EXPECT_EQ(player().softCurrency(), 165);
    EXPECT_EQ(player().balance(), 70);
}

TEST_F(ShopTest, TwoGrantsBothCountWhileTheScreenHoldsTheFirstBack) {
    const auto prize = make<PrizeContract>(Json::parse(R"({"type": 1, "amount": 10})"));
    prize->charge();
    // Both grants of 10 reach the save, while the player's balance stays 10 below it for the coins
    // held: 120 saved, 110 shown.
    player().holdCoins(10);
    prize->charge();
    EXPECT_EQ(saved().currency, 120);
    EXPECT_EQ(player().balance(), 110);
}

} // namespace
} // namespace skyrowan
