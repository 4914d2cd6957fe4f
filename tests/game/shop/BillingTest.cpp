/*
 * Checks that a purchase is paid into the save once, whether the store answers promptly, late,
 * again or only after the game was killed, and that a purchase that fails pays nothing. Most tests
 * buy through `Billing`, let game time pass for the store's answer, and compare the save with the
 * purchase events, the bought counts and what the store still holds as owned. Some write the owned
 * list into the store's data themselves, so that the game is handed transactions it did not start.
 * The kill tests use no fixture and run games on a save folder of their own.
 */
#include "game/shop/Billing.h"
#include "engine/core/Json.h"
#include "engine/host/Database.h"
#include "engine/host/Host.h"
#include "engine/host/SaveFile.h"
#include "engine/host/Store.h"
#include "engine/services/Services.h"
#include "engine/services/local/LocalStoreBilling.h"
#include "foundation/Log.h"
#include "game/player/ConditionsValidator.h"
#include "game/player/Ledger.h"
#include "game/player/PaymentConditionsHelper.h"
#include "game/player/contracts/PaymentRecord.h"
#include "game/player/save/GameSave.h"
#include "game/rewards/RunningGame.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/storage/ApplicationDataManager.h"
#include "game/shop/PaymentGroupsManager.h"
#include "game/shop/billing/CurrencyItem.h"
#include "game/shop/billing/IABHelperV2.h"
#include "playtest/driver/ChildProcess.h"
#include "playtest/driver/TemporaryFolder.h"

#include <csignal>
#include <limits>

namespace skyrowan {
namespace {

// The amounts expected below, bonus included: coin1 pays 28 coins, coin2 50, coin3 115 and the low
// payer pack 50.
constexpr auto COIN1 = "com.lumenfold.skyrowanfr.coin1";
constexpr auto COIN2 = "com.lumenfold.skyrowanfr.coin2";
constexpr auto COIN3 = "com.lumenfold.skyrowanfr.coin3";
constexpr auto SPIN = "com.lumenfold.skyrowanfr.coinspin";
constexpr auto VALENTINE = "com.lumenfold.skyrowanfr.valentine1";
constexpr auto LOW_PAYER_PACK = "com.lumenfold.skyrowanfr.lowpayer.coin1";
/// The coins of the first pack.
constexpr int COIN1_PACK = 28;

// Looked up at each call, so it serves whichever game is running, in the kill tests' child process
// as well.
LocalStoreBilling& store() {
    return static_cast<LocalStoreBilling&>(Services::get<StoreBilling>());
}

class BillingTest : public RunningGame {
protected:
    // The launch happens in the constructor and the listener is added in `SetUp`, which runs after
    // it, so events of the launch itself are not counted.
    BillingTest() { launchAfter(3); }

    /// Buys at the store and lets its answer arrive.
    void buy(const std::string& productId) {
        // This only starts the purchase. The half second covers the store's usual answer; with a
        // longer answer delay `buy` returns while the purchase is still open.
        context().get<Billing>().makePurchase(productId);
        wait(0.5);
    }

    int purchaseEvents() const { return _purchases; }

    void SetUp() override {
        context().bus().addEventListener(GameEvents::IAP_ITEM_PURCHASED, callback([this] { ++_purchases; }));
    }

private:
    int _purchases = 0;
};

TEST_F(BillingTest, TheHundredCoinPackAddsItsCoinsAndBonusOnceAndTheStoreConsumesIt) {
    // Ends the test before the item is dereferenced when the store did not list it.
    ASSERT_TRUE(context().get<Billing>().hasCurrencyItem(COIN3));
    EXPECT_EQ(context().get<Billing>().getCurrencyItem(COIN3)->iapPrice, "$9.99");
    buy(COIN3);
    // 100 coins to begin with and 115 from the pack; the save and the balance on the screen have
    // to agree.
    EXPECT_EQ(saved().currency, 215);
    EXPECT_EQ(player().balance(), 215);
    EXPECT_EQ(purchaseEvents(), 1);
    // An empty list means that the purchase was consumed, so the same pack can be bought again.
    EXPECT_TRUE(store().owned().empty());
    EXPECT_EQ(context().get<Billing>().getBoughtItemsCount(COIN3), 1);
    EXPECT_EQ(PaymentConditionsHelper::getPaymentHistoryLength(), 1);
    EXPECT_TRUE(context().get<Billing>().isMobilePayUser());
    EXPECT_NEAR(context().get<Billing>().getOverallPayment(), 9.99, 1e-9);
    // The offers' conditions read the same total, which the store prices for the player's folder.
    EXPECT_TRUE(ConditionsValidator::isValid(Json::parse(R"({"po": {"g": 9.98, "l": 10}, "ph1": "nem"})")));
}

TEST_F(BillingTest, TwoPurchasesInARowBothCountWhileTheScreenHoldsTheFirstBack) {
    buy(COIN3);
    // As if the first's coins were still on their way to the balance.
    player().holdCoins(player().balance() - 100);
    buy(COIN2);
    EXPECT_EQ(saved().currency, 265);
    player().releaseHeldCoins();
    EXPECT_EQ(player().balance(), 265);
}

TEST_F(BillingTest, OffersGiveTheirSoftCurrencyAndBoostersAndSpinsGiveNothingButArePaid) {
    // Taken before the purchase, so that the check does not depend on how many a player starts
    // with.
    const int spoons = owned(1);
    buy(VALENTINE);
    // The bundle pays 100 coins, and its 30 soft currency join the 20 that the player had.
    EXPECT_EQ(saved().currency, 200);
    EXPECT_EQ(saved().soft, 50);
    EXPECT_EQ(owned(1), spoons + 2);
    buy(SPIN);
    // The spin leaves the coins at 200, but still raises an event and is counted as bought.
    EXPECT_EQ(saved().currency, 200);
    EXPECT_EQ(purchaseEvents(), 2);
    EXPECT_EQ(context().get<Billing>().getBoughtItemsCount(SPIN), 1);
}

TEST_F(BillingTest, ACancelledFailedOrUnansweredPurchaseGrantsNothingAndADeferredOneOnceItGoesThrough) {
    // The three answers follow each other in one game, so none may leave a state that blocks a
    // later purchase; the one bought after the silent answer still has to go through.
    for (const auto answer :
         {LocalStoreBilling::Answer::Cancel, LocalStoreBilling::Answer::Fail, LocalStoreBilling::Answer::Silent}) {
        store().setAnswer(answer);
        buy(COIN3);
    }
    EXPECT_EQ(saved().currency, 100);
    EXPECT_EQ(purchaseEvents(), 0);
    EXPECT_FALSE(context().get<Billing>().isMobilePayUser());

    // A deferred purchase pays nothing until it is completed; then 100 becomes 128.
    store().setAnswer(LocalStoreBilling::Answer::Defer);
    buy(COIN1);
    EXPECT_EQ(saved().currency, 100);
    store().completeDeferred();
    wait(0.5);
    EXPECT_EQ(saved().currency, 128);
    EXPECT_EQ(purchaseEvents(), 1);
}

TEST_F(BillingTest, AProductStillOwnedIsDeliveredAgainAndEachTransactionIsGrantedOnce) {
    // In milliseconds: the first answer is due after 20 seconds. Setting the delay back to 0
    // afterwards speeds up the second request, while the first answer still comes at its own time.
    store().setAnswerDelay(20'000);
    context().get<Billing>().makePurchase(COIN1);
    wait(0.5);
    store().setAnswerDelay(0);
    // The store refuses a second purchase of what is owned, and hands the first over again.
    buy(COIN1);
    EXPECT_EQ(saved().currency, 128);
    // Passes the moment of the late answer. It brings a transaction that was already granted, so
    // neither the coins nor the event count may move.
    wait(21);
    EXPECT_EQ(saved().currency, 128);
    EXPECT_EQ(purchaseEvents(), 1);
    EXPECT_TRUE(store().owned().empty());

    // A consumption that the store lost brings the transaction back: it is only consumed.
    const Value owned = Value::list({Value::map({{"productId", COIN1}, {"transactionId", "TEST.1"}})});
    Host::instance().store(LocalStoreBilling::STORE_NAME).set("owned", owned);
    // The purchase is asked for just to make the store hand over what it holds, since it does not
    // sell a product that is still owned.
    buy(COIN1);
    EXPECT_EQ(saved().currency, 128);
    EXPECT_TRUE(store().owned().empty());
}

TEST_F(BillingTest, ARestoredPurchasePaysItsPackAgainWithoutBeingCountedOrConsumed) {
    int restored = 0;
    context().bus().addEventListener(GameEvents::IAP_ITEM_RESTORED, callback([&restored] { ++restored; }));
    const StorePurchase purchase{.productId = COIN1, .transactionId = "RESTORED.1"};
    // The store is given the same transaction as owned, so that the end of the test can tell
    // whether it was consumed.
    Host::instance()
        .store(LocalStoreBilling::STORE_NAME)
        .set("owned", Value::list({Value::map({{"productId", COIN1}, {"transactionId", "RESTORED.1"}})}));
    StoreAnswer answer;
    answer.purchases = {purchase};
    answer.purchases.front().state = TransactionState::Restored;
    // The update is dispatched without a request from the game, in the way a store reports a
    // restored purchase.
    store().dispatch(StoreBilling::PURCHASES_UPDATED, Value::box(answer));
    wait(0.5);
    // The pack's 28 coins are paid, but the purchase event, the bought count and the payment
    // history stay as they were: a restored pack is no new payment.
    EXPECT_EQ(saved().currency, 128);
    EXPECT_EQ(player().balance(), 128);
    EXPECT_EQ(restored, 1);
    EXPECT_EQ(purchaseEvents(), 0);
    EXPECT_EQ(context().get<Billing>().getBoughtItemsCount(COIN1), 0);
    EXPECT_EQ(PaymentConditionsHelper::getPaymentHistoryLength(), 0);
    // Finished, as every transaction is, but what was restored stays the player's.
    ASSERT_EQ(store().owned().size(), 1U);
    EXPECT_EQ(store().owned().front().transactionId, "RESTORED.1");
}

TEST_F(BillingTest, AProductThatAnotherGroupSoldIsStillGranted) {
    const Value owned = Value::list({Value::map({{"productId", LOW_PAYER_PACK}, {"transactionId", "OLD.1"}}),
                                     Value::map({{"productId", COIN1}, {"transactionId", "OLD.2"}})});
    Host::instance().store(LocalStoreBilling::STORE_NAME).set("owned", owned);
    buy(COIN1);
    // Both held transactions are paid, 50 and 28, although the first belongs to a pack of another
    // payment group. The requested purchase is refused as already owned; a further sale would have
    // added another 28.
    EXPECT_EQ(saved().currency, 100 + 50 + 28);
    EXPECT_TRUE(store().owned().empty());
}

TEST_F(BillingTest, ThePaymentGroupFollowsEveryPurchaseWhileTheProductsStayForTheRun) {
    PaymentGroupsManager& groups = context().one<PaymentGroupsManager>();
    // Counted before the first purchase, as the change of group must not alter the list during the
    // run.
    const std::size_t products = context().get<Billing>().biilingProductsConfig().size();
    EXPECT_EQ(groups.currentGroupId(), "Default");
    buy(COIN1);
    EXPECT_EQ(groups.currentGroupId(), "LowPayer");
    EXPECT_EQ(groups.currentGroupConfig().offerUserType, "lowpay");
    EXPECT_EQ(context().get<Billing>().biilingProductsConfig().size(), products);
    // The larger pack moves the player out of the low payers again, so the group is worked out
    // anew after a purchase and is not kept once reached.
    buy(COIN3);
    EXPECT_EQ(groups.currentGroupId(), "Default");
}

TEST_F(BillingTest, PaymentsAreReadOldestFirst) {
    constexpr double DAY = 86400;
    // The later payment is entered first, so the order read back has to come from the dates.
    context().get<Billing>().updateBoughtItemsCount("later", 1000 + 3.9 * DAY);
    context().get<Billing>().updateBoughtItemsCount("first", 1000);
    EXPECT_EQ(PaymentConditionsHelper::getBoughtPackId(0), "first");
    EXPECT_EQ(PaymentConditionsHelper::getBoughtPackId(1), "later");
    // Past the last payment the id is "" and the date -1.
    EXPECT_EQ(PaymentConditionsHelper::getBoughtPackId(2), "");
    EXPECT_EQ(PaymentConditionsHelper::getPaymentDate(0), 1000);
    EXPECT_EQ(PaymentConditionsHelper::getPaymentDate(2), -1);
    // Whole days, rounded down: 3.9 days count as 3. The last payment has no successor, and its
    // gap is the largest int.
    EXPECT_EQ(PaymentConditionsHelper::getPaymentDateGap(0), 3);
    EXPECT_EQ(PaymentConditionsHelper::getPaymentDateGap(1), std::numeric_limits<int>::max());
    // The two ids belong to no product with a price, so they add nothing to the total.
    EXPECT_EQ(context().get<Billing>().getOverallPayment(), 0);
}

TEST_F(BillingTest, TheStoreDiagnosticsReportWhatTheStoreHoldsAndChangeNothingThatTheGameOwns) {
    std::string logged;
    // The observer appends to `logged` by reference; the string is declared first and therefore
    // outlives it.
    const Log::Observer observer([&logged](std::string_view line, auto, auto) { (logged += line) += "\n"; });
    const Ref<IABHelperV2> diagnostics = make<IABHelperV2>();
    diagnostics->productIds = {COIN1};
    diagnostics->finishPendingPurchase();
    EXPECT_NE(logged.find("IABHelperV2 NO PENDING PURCHASES"), std::string::npos);

    store().setAnswer(LocalStoreBilling::Answer::Defer);
    buy(COIN2);
    // Emptied so that the product's id can only be found in what the next call logs.
    logged.clear();
    diagnostics->getPendingPurchases();
    EXPECT_NE(logged.find(COIN2), std::string::npos);
    diagnostics->finishPendingPurchase();
    EXPECT_TRUE(store().pendingPurchases().empty());

    diagnostics->showProductView();
    EXPECT_NE(logged.find("IABHelperV2 showProductView not supported"), std::string::npos);
    diagnostics->setStoreOrder();
    EXPECT_EQ(store().storeOrder(), (std::vector<std::string>{COIN1, COIN2}));
    diagnostics->setPromotionVisibility();
    EXPECT_TRUE(store().promotionVisibility(COIN1));
    EXPECT_FALSE(store().promotionVisibility(COIN2));
    diagnostics->refreshAppReceipt();
    EXPECT_NE(logged.find("IABHelperV2 app receipt: test store receipt"), std::string::npos);
    // Without a set-up of its own, the adapter neither asks for prices nor buys.
    diagnostics->getProduct(COIN1);
    diagnostics->purchaseProduct();
    diagnostics->finishPurchase();
    wait(0.5);
    // Still the starting amount: finishing the deferred coin2 purchase above removed it from the
    // store without paying its coins.
    EXPECT_EQ(saved().currency, 100);
    EXPECT_EQ(purchaseEvents(), 0);
    EXPECT_EQ(logged.find("getProducts"), std::string::npos);
}

/// A purchase that the store took from a game that was killed before it could give the goods.
TEST(BillingKillTest, APurchaseThatTheStoreTookIsGrantedOnceAtTheNextStart) {
    const TemporaryFolder folder;
    // Both games get the same folder, so the second one starts from what the killed one left on
    // disk.
    const DriverOptions options{.boot = Boot::Nothing, .host = {.saveFolder = folder.path()}};
    const auto coins = [] { return context().get<GameSave>().startGameContract()->game->currency; };
    ChildProcess([&] {
        Driver game(options);
        game.launchAtLevel(4);
        game.wait(3);
        // Gives a known amount to start from, so that the 215 after the restart is 100 + 115.
        context().get<Ledger>().settle(Ledger::COINS, 100, "test");
        // With an answer due in a minute and the kill after one second, the store has taken the
        // purchase and the game has not yet heard of it.
        store().setAnswerDelay(60'000);
        context().get<Billing>().makePurchase(COIN3);
        game.wait(1);
        // The signal cannot be caught: no destructor runs and nothing more is saved. The parent
        // waits for this end before it opens the folder.
        return std::raise(SIGKILL);
    }).wait();

    Harness game(options);
    game.launch();
    game.await("the map", [] { return MobileRoot::isReady(); });
    game.wait(3);
    EXPECT_EQ(coins(), 215);
    EXPECT_TRUE(store().owned().empty());
    EXPECT_EQ(context().get<Billing>().getBoughtItemsCount(COIN3), 1);
}

/// Each purchase that the store holds for the game is granted once at the start, however many there are.
TEST(BillingKillTest, EveryPurchaseThatTheStoreHoldsIsGrantedOnceAtTheStart) {
    constexpr int PURCHASES = 100;
    const TemporaryFolder folder;
    {
        SaveFile save(folder.path(), [](const PlayerNotice&) {});
        // Writing one value brings the database and the store's table into being. The block closes
        // the save before the row is inserted below.
        save.store(LocalStoreBilling::STORE_NAME).set("serial", 0);
        save.sync();
    }
    // Added beside the game, as the store's own service would hand them over.
    const Value owned = Value::list();
    // One product under a hundred different transaction ids: grants have to be told apart by
    // transaction, as telling them apart by product would pay a single pack.
    for (int number = 1; number <= PURCHASES; ++number) {
        owned.push(Value::map({{"productId", COIN1}, {"transactionId", fmt::format("HELD.{}", number)}}));
    }
    Database(folder / "save.db")
        .run(fmt::format("INSERT INTO \"{}\" VALUES ('owned', ?)", LocalStoreBilling::STORE_NAME),
             {Json::write(owned)});
    Harness game({.boot = Boot::Nothing, .host = {.saveFolder = folder.path()}});
    game.launch();
    game.await("the map", [] { return MobileRoot::isReady(); });
    game.wait(3);
    // The new save starts without coins, so the sum is exact: 100 packs of 28 make 2800. One pack
    // lost or paid twice would show.
    EXPECT_EQ(context().get<GameSave>().startGameContract()->game->currency, PURCHASES * COIN1_PACK);
    EXPECT_TRUE(store().owned().empty());
    EXPECT_EQ(context().get<Billing>().getBoughtItemsCount(COIN1), PURCHASES);
}

} // namespace
} // namespace skyrowan
