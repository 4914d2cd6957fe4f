/*
 * Plays the coin bank, the soft currency bank and the lives dialogs of a running game by touches,
 * then checks the dialogs, the alerts, the save and the balance. Tests launch through the
 * fixture's `open`, so a store that lists nothing is set up before the launch, while coins, lives
 * and the connection are set after it. The store and the network are the local services, which the
 * tests switch directly. Results arrive with game time, so a touch is followed by a wait or by a
 * condition with a time limit before anything is read.
 */
#include "engine/core/Json.h"
#include "engine/display/Button.h"
#include "engine/display/text/TextField.h"
#include "engine/host/Host.h"
#include "engine/services/Journal.h"
#include "engine/services/Services.h"
#include "engine/services/local/LocalNetworkState.h"
#include "engine/services/local/LocalSocialNetwork.h"
#include "engine/services/local/LocalStoreBilling.h"
#include "game/bank/BankDialogMobile.h"
#include "game/bank/BankSoftCurrency.h"
#include "game/bank/PayWithMobile.h"
#include "game/bank/dialogs/NoLivesMobile.h"
#include "game/player/Ledger.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/exchange/CurrencyExchangeManager.h"
#include "game/player/save/GameSave.h"
#include "game/rewards/RunningGame.h"
#include "game/server/SocialFBMobile.h"
#include "game/session/Context.h"
#include "game/shell/texts/Language.h"
#include "game/shop/BankFactory.h"
#include "game/shop/Billing.h"
#include "game/shop/ShopMobile.h"
#include "game/shop/billing/CurrencyItem.h"
#include "game/shop/lives/UnlimitedLives.h"
#include "game/ui/dialogs/AlertMobile.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {
namespace {

// The cast is unchecked: it holds as long as the service registered for `StoreBilling` is a
// `LocalStoreBilling`.
LocalStoreBilling& store() {
    return static_cast<LocalStoreBilling&>(Services::get<StoreBilling>());
}

LocalNetworkState& network() {
    return static_cast<LocalNetworkState&>(Services::get<NetworkState>());
}

// The inherited constructors let a derived fixture pass other options, as `SilentStoreTest` does;
// the launch itself is left to `open`.
class BankTest : public RunningGame {
protected:
    using RunningGame::RunningGame;

    // The listing is switched off before the launch, so that a request for products made during it
    // already meets the silent store. With true the store is left as it is, not switched on, which
    // keeps the setting of `SilentStoreTest` in force.
    void open(bool storeLists = true) {
        if (!storeLists) {
            store().setListsProducts(false);
        }
        launchAfter(3);
    }

    // Sets a total and does not add to it: 49 followed by 50 leaves 50 coins, which one purchase
    // of five lives takes to 0.
    static void setCoins(double coins) { context().get<Ledger>().settle(Ledger::COINS, coins, "test"); }

    /// The text of the alert that is up, or "".
    std::string alertText() const {
        // An alert that has no view yet also reads as "", so a test that expects a text polls this
        // or waits first.
        const auto alert = context().get<Dialogs>().getDialogByClass<AlertMobile>();
        const auto text = alert && alert->view() ? alert->view()->getTextFieldByName("textLayer.description") : nullptr;
        return text ? text->text() : "";
    }

    void tapElement(DialogMobile& dialog, std::string_view path) {
        // The dialog gets half a second before the touch, and the path is looked up afterwards, in
        // the view as it then stands.
        wait(0.5);
        tap(dialog.view()->getDisplayByName(path));
    }

    // The two waits enclose the limit: at 9.5 seconds no text may be up, at 10.5 it must be. A
    // limit of 9 or of 11 seconds would fail one of the two checks.
    void expectUnavailableTenSecondsAfterTheBankIsAsked() {
        BankFactory::show("Map");
        wait(9.5);
        EXPECT_EQ(alertText(), "");
        wait(1);
        EXPECT_EQ(alertText(), Language::getText("payment_unavailable"));
        EXPECT_FALSE(context().get<Dialogs>().getDialogByClass<BankDialogMobile>());
    }
};

/// The game's store, told by the command line to stay silent.
class SilentStoreTest : public BankTest {
protected:
    // The silence comes with the host's options, before there is a game, so the test can call
    // `open` without touching the store.
    SilentStoreTest() : BankTest({.boot = Boot::Nothing, .host = {.testStore = "silent"}}) {}
};

TEST_F(BankTest, RowsShowTheCoinPacksDearestFirstAndATouchBuysOneWhileTheBankStaysOpen) {
    open();
    BankFactory::show("Map");
    const auto bank = awaitDialog<BankDialogMobile>();
    std::vector<std::string> keys;
    std::vector<int> indices;
    for (const auto& row : bank->positions()) {
        // A row without a key enters the list as "", so it breaks the comparison below instead of
        // being passed over.
        keys.push_back(row->currencyKey().value_or(""));
        indices.push_back(row->index());
    }
    // The matcher compares length as well as order, so a seventh row would fail too.
    EXPECT_THAT(keys, testing::ElementsAre("com.lumenfold.skyrowanfr.coin6", "com.lumenfold.skyrowanfr.coin5",
                                           "com.lumenfold.skyrowanfr.coin4", "com.lumenfold.skyrowanfr.coin3",
                                           "com.lumenfold.skyrowanfr.coin2", "com.lumenfold.skyrowanfr.coin1"));
    EXPECT_THAT(indices, testing::ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(bank->view()->getTextFieldByName(BankMain::BALANCE_TEXT)->text(), "100");
    EXPECT_TRUE(bank->view()->getDisplayByName(BankMain::TEST_STORE_NOTICE)->visible());

    // Positions count from 0 while the rows' own index starts at 1: position 3 is row 4, the coin3
    // pack. It pays 115 coins, so 100 becomes 215 in the save and in the text of the open bank.
    tap(bank->positions()[3]->view());
    wait(1);
    EXPECT_EQ(saved().currency, 215);
    EXPECT_EQ(bank->view()->getTextFieldByName(BankMain::BALANCE_TEXT)->text(), "215");
    EXPECT_TRUE(bank->isShown());
    tapElement(*bank, "interactiveLayer.buttonClose");
    EXPECT_TRUE(waitUntil([&] { return !bank->isShown(); }, 2));
}

// The test store sells what has a price: a product of the lists without a tier, which no store knows, is no row of
// the bank, whatever number of rows the payment group's packs leave it.
TEST_F(BankTest, TheTestStoreSellsOnlyWhatHasAPrice) {
    open();
    // Stops the test here when there is no list, as the loop dereferences it.
    ASSERT_TRUE(context().get<Billing>().marketGoods());
    for (const auto& item : *context().get<Billing>().marketGoods()) {
        EXPECT_GT(item->value, 0) << item->iapKey;
    }
    // The loop would let this product pass if it had a price; here it is ruled out by its key.
    EXPECT_FALSE(std::ranges::any_of(*context().get<Billing>().marketGoods(),
                                     [](const auto& item) { return item->iapKey == "com.free.ad1.DISABLED"; }));
}

TEST_F(BankTest, TheBuyButtonsLightInTurnAndLabelsFillTheirAuthoredText) {
    open();
    BankFactory::show("Map");
    const auto bank = awaitDialog<BankDialogMobile>();
    const auto look = [&](int row) {
        return as<Button>(as<DisplayObjectContainer>(bank->positions()[row]->view())->getChildByName("buttonBuy"))
            ->state();
    };
    // The time between two buttons is read from the bank's settings, so the test follows a change
    // there.
    const double delay = BankConfig::of("BankDialogMobile")->items->delay;
    // Waiting for the second button to light puts the test at the start of that button's turn. One
    // delay later the third must be lit and the second dark; a fixed wait from the opening could
    // end anywhere within a turn.
    EXPECT_TRUE(waitUntil([&] { return look(1) == "up"; }, delay + 1));
    EXPECT_EQ(look(0), "disabled");
    wait(delay);
    EXPECT_EQ(std::pair(look(1), look(2)), std::pair(std::string("disabled"), std::string("up")));

    // A text key is replaced by its text, a string that is no key serves as the template itself,
    // and one without a placeholder gives way to the bare number: "plain" with 5 gives "5".
    EXPECT_EQ(BankPositionBase::fillTemplate("bank_coins", 100), Language::getText("bank_coins", 100));
    EXPECT_EQ(BankPositionBase::fillTemplate("x{0}y", 5), "x5y");
    EXPECT_EQ(BankPositionBase::fillTemplate("plain", 5), "5");
}

TEST_F(BankTest, AStoreThatNeverListsItsProductsMakesTheBankSayUnavailableAfterTenSeconds) {
    open(false);
    expectUnavailableTenSecondsAfterTheBankIsAsked();
}

TEST_F(SilentStoreTest, AStoreToldToStaySilentListsNoProductsAndTheBankSaysUnavailableAfterTenSeconds) {
    open();
    expectUnavailableTenSecondsAfterTheBankIsAsked();
}

TEST_F(BankTest, OfflineTheBankSaysSoAndOpensNothing) {
    open();
    // The connection is cut after the launch, so the store itself was free to answer. The alert
    // must be up after one second, without the ten seconds that a silent store is given.
    network().setConnected(false);
    BankFactory::show("Map");
    wait(1);
    EXPECT_EQ(alertText(), Language::getText("payment_unavailable"));
    EXPECT_FALSE(context().get<Dialogs>().getDialogByClass<BankDialogMobile>());
}

TEST_F(BankTest, TheCarrierBankWithoutPricePointsSaysThePaymentIsUnavailable) {
    open();
    PayWithMobile::open();
    EXPECT_TRUE(waitUntil([&] { return alertText() == Language::getText("payment_unavailable"); }, 2));
    // The alert must have come without prices: had they arrived, the carrier bank would have had
    // something to sell.
    EXPECT_FALSE(context().one<PayWithMobile>().isPricesReady());
}

TEST_F(BankTest, FiftyCoinsBuyFiveLivesAndFortyNineOpenTheBankAfterWhichTheLivesDialogReturns) {
    open();
    player().setLives(0, "test");
    // Five lives cost 50 coins, so 49 is the largest amount that still falls short.
    setCoins(49);
    context().get<Dialogs>().addDialog(make<NoLivesMobile>());
    auto lives = awaitDialog<NoLivesMobile>();
    tapElement(*lives, NoLivesMobile::BUY_BUTTON);
    const auto bank = awaitDialog<BankDialogMobile>();
    tapElement(*bank, "interactiveLayer.buttonClose");
    // The dialog is fetched anew, as the one that returns need not be the object touched before.
    // No lives may have been given on the way through the bank.
    lives = awaitDialog<NoLivesMobile>();
    EXPECT_EQ(player().lives(), 0);

    // The exact price is enough and leaves 0, both in the save and in the balance on the screen.
    setCoins(50);
    tapElement(*lives, NoLivesMobile::BUY_BUTTON);
    EXPECT_TRUE(waitUntil([&] { return !lives->isShown(); }, 3));
    EXPECT_EQ(player().lives(), 5);
    EXPECT_EQ(saved().currency, 0);
    EXPECT_EQ(player().balance(), 0);
}

// The parameter tells whether there is a social network.
class LivesFromFriendsTest : public BankTest, public testing::WithParamInterface<bool> {};

TEST_P(LivesFromFriendsTest, TheLivesDialogOffersToConnectAndAskFriendsOnlyWhereThereIsASocialNetwork) {
    open();
    const bool hasNetwork = GetParam();
    // Both steps come before the dialog is made, so that it finds the network already there when
    // it decides on its button.
    if (hasNetwork) {
        static_cast<LocalSocialNetwork&>(Services::get<SocialNetwork>()).setAvailable(true);
        SocialFBMobile::setup("app");
    }
    player().setLives(0, "test");
    context().get<Dialogs>().addDialog(make<NoLivesMobile>());
    const auto lives = awaitDialog<NoLivesMobile>();
    const auto connect = lives->view()->getDisplayByName(std::string("interactiveLayer.") +
                                                         NoLivesMobile::NO_AD_CONTAINER + ".buttonConnectAndAsk");
    // The button has to exist in both cases; its visibility alone depends on the network. Without
    // this check a renamed path would end in a null access.
    ASSERT_TRUE(connect);
    EXPECT_EQ(connect->visible(), hasNetwork) << "with no server a connect could only fail";
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutANetwork, LivesFromFriendsTest, testing::Bool());

TEST_F(BankTest, TheLivesDialogStaysUsableWhenThePurchaseCannotBeMade) {
    open();
    player().setLives(0, "test");
    setCoins(50);
    // The player can pay, so the missing connection is what stops the purchase.
    network().setConnected(false);
    context().get<Dialogs>().addDialog(make<NoLivesMobile>());
    auto lives = awaitDialog<NoLivesMobile>();
    tapElement(*lives, NoLivesMobile::BUY_BUTTON);
    EXPECT_TRUE(waitUntil([&] { return alertText() != ""; }, 2));
    AlertMobile::dismiss();
    network().setConnected(true);
    lives = awaitDialog<NoLivesMobile>();
    // The 50 coins are exactly the price. Had the failed attempt taken even one of them, this
    // touch would lead to the bank and not to five lives.
    tapElement(*lives, NoLivesMobile::BUY_BUTTON);
    EXPECT_TRUE(waitUntil([&] { return player().lives() == 5; }, 3));
}

TEST_F(BankTest, ALivesPurchaseThatTheClaimRefusesTracksNothingAndTheDialogStays) {
    // Reads the journal afresh at each call and searches the entry's data as written JSON, so
    // "buyLives" is found at whatever depth it stands.
    const auto spentOnLives = [] {
        return std::ranges::count_if(Host::instance().journal().read(), [](const Value& entry) {
            return entry["event"] == "coinsSpend" && Json::write(entry["data"]).find("buyLives") != std::string::npos;
        });
    };
    open();
    player().setLives(0, "test");
    // The screen still shows coins that the save no longer has: a change that reached the save past the ledger is
    // told to nobody.
    setCoins(50);
    // Has to follow `setCoins`, which would overwrite it. Now the dialog sees 50 coins and lets
    // the purchase start, while the claim finds 10.
    context().get<GameSave>().startGameContract()->game->currency = 10;
    context().get<Dialogs>().addDialog(make<NoLivesMobile>());
    auto lives = awaitDialog<NoLivesMobile>();
    tapElement(*lives, NoLivesMobile::BUY_BUTTON);
    // A fixed wait, as there is no condition to poll for when nothing is meant to happen.
    wait(1);
    EXPECT_TRUE(lives->isShown());
    EXPECT_EQ(player().lives(), 0);
    EXPECT_EQ(saved().currency, 10);
    EXPECT_EQ(spentOnLives(), 0);

    // Settling through the ledger brings save and screen together again, and the same dialog
    // object is touched to show that it still works.
    setCoins(50);
    tapElement(*lives, NoLivesMobile::BUY_BUTTON);
    EXPECT_TRUE(waitUntil([&] { return player().lives() == 5; }, 3));
    // Also proves that the filter matches a real purchase, without which the 0 above would say
    // little.
    EXPECT_GT(spentOnLives(), 0);
}

TEST_F(BankTest, TheSoftBankExchangesCoinsAndOpensTheCoinBankWhenTheyAreShort) {
    open();
    BankFactory::showSoftCurrencyBank("Map");
    const auto soft = awaitDialog<BankSoftCurrency>();
    // The rows are indexed up to 3 below, so a shorter list must end the test here.
    ASSERT_EQ(soft->positions().size(), 4);
    const auto buyButton = [&](int row) {
        return as<DisplayObjectContainer>(soft->positions()[row]->view())->getChildByName("buttonBuy");
    };
    tap(buyButton(1));
    EXPECT_FALSE(soft->isActionAvailable());
    wait(0.2);
    // This touch falls into the running exchange and must be ignored. Only the first one pays: 30
    // coins for 165 soft currency, so 100 becomes 70 and 20 becomes 185.
    tap(buyButton(0));
    EXPECT_TRUE(waitUntil([&] { return soft->isActionAvailable(); }, 5));
    EXPECT_EQ(saved().currency, 70);
    EXPECT_EQ(saved().soft, 20 + 165);

    // The last row costs more than the 70 coins left, so the coin bank opens and nothing is taken.
    tap(buyButton(3));
    awaitDialog<BankDialogMobile>();
    EXPECT_EQ(saved().currency, 70);
}

TEST_F(BankTest, UnlimitedLivesForSaleShowTheirMinutesAndPrice) {
    open();
    context().get<Dialogs>().showDialog(make<UnlimitedLives>(), true, ShopMobile::ITEM_UNLIMITED_LIVES);
    const auto dialog = awaitDialog<UnlimitedLives>();
    EXPECT_EQ(dialog->view()->getTextFieldByName(UnlimitedLives::MINUTES_TEXT)->text(), "120");
    EXPECT_EQ(dialog->view()->getTextFieldByName(UnlimitedLives::PRICE_TEXT)->text(), "70");
    // Opened for the shop's item, the dialog hides its main button, and `isNeedShow` stays false.
    EXPECT_FALSE(dialog->view()->getDisplayByName(UnlimitedLives::MAIN_BUTTON)->visible());
    EXPECT_FALSE(UnlimitedLives::unlimitedShow().isNeedShow);
}

} // namespace
} // namespace skyrowan
