#include "engine/display/text/TextField.h"
#include "game/bank/BankDialogMobile.h"
#include "game/bank/BankMain.h"
#include "game/bank/BankSoftCurrency.h"
#include "game/map/MapStateView.h"
#include "game/player/Ledger.h"
#include "game/rewards/RunningGame.h"
#include "game/session/Context.h"
#include "game/shell/states/StateView.h"
#include "game/shop/BankFactory.h"
#include "game/ui/panels/StatePanels.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {
namespace {

/// The balances and lives that the screens show follow the ledger, whoever changed it.
class ShownBalancesTest : public RunningGame {
protected:
    ShownBalancesTest() { launchAfter(5); }

    /// The number that a panel of the map shows in its text field of that name.
    static std::string onTheMap(std::string_view panel, std::string_view field) {
        const DialogView* view = MapStateView::shown()->panels()->getPanelView(panel);
        const TextField* text = view ? view->getTextFieldByName(field) : nullptr;
        return text ? text->text() : "none";
    }

    static std::string coinsOnTheMap() { return onTheMap("BalanceInfoPanel", "info"); }
    static std::string softOnTheMap() { return onTheMap("BalanceSoftInfoPanel", "info"); }
    static std::string livesOnTheMap() { return onTheMap("LivesInfoPanel", "icon.countTF"); }

    template <class Bank>
    static std::string inTheBank(const char* field) {
        const auto bank = context().one<DialogManager>().getDialogByClass<Bank>();
        const TextField* text = bank && bank->view() ? bank->view()->getTextFieldByName(field) : nullptr;
        return text ? text->text() : "none";
    }

    static std::string number(double value) { return numberToString(value); }
};

TEST_F(ShownBalancesTest, AChangeOfTheLedgerReachesEveryScreenThatShowsIt) {
    ASSERT_EQ(coinsOnTheMap(), "100");
    ASSERT_EQ(softOnTheMap(), "20");

    // Each kind of change, made where no screen hears of it but through the ledger.
    Ledger::grant(Ledger::COINS, 37, "test");
    Ledger::Trade("test").charge(Ledger::COINS, 12).grant(Ledger::SOFT, 8).commit();
    EXPECT_EQ(coinsOnTheMap(), "125");
    EXPECT_EQ(softOnTheMap(), "28");

    Ledger::setLives(2, "test");
    EXPECT_EQ(livesOnTheMap(), "2");
    EXPECT_EQ(player().lives(), 2);

    // The banks show the same, and follow while they are open.
    BankFactory::show("Map");
    awaitDialog<BankDialogMobile>();
    EXPECT_EQ(inTheBank<BankDialogMobile>(BankMain::BALANCE_TEXT), "125");
    Ledger::settle(Ledger::COINS, 400, "test");
    EXPECT_EQ(inTheBank<BankDialogMobile>(BankMain::BALANCE_TEXT), "400");
    EXPECT_EQ(coinsOnTheMap(), "400");
    context().one<DialogManager>().hideAllDialogs(true);
    wait(1);

    BankFactory::showSoftCurrencyBank("Map");
    awaitDialog<BankSoftCurrency>();
    EXPECT_EQ(inTheBank<BankSoftCurrency>(BankSoftCurrency::BALANCE_TEXT), "28");
    Ledger::grant(Ledger::SOFT, 2, "test");
    EXPECT_EQ(inTheBank<BankSoftCurrency>(BankSoftCurrency::BALANCE_TEXT), "30");
    EXPECT_EQ(softOnTheMap(), "30");
}

TEST_F(ShownBalancesTest, AHoldKeepsAPresentationsPartBackFromEveryScreenUntilItLands) {
    // A reward flies in: the save has it at once, the screens when it lands.
    player().holdCoins(50);
    Ledger::grant(Ledger::COINS, 50, "test");
    EXPECT_EQ(coinsOnTheMap(), "100");
    // What the player spends meanwhile shows at once.
    Ledger::charge(Ledger::COINS, 30, "test");
    EXPECT_EQ(coinsOnTheMap(), "70");
    BankFactory::show("Map");
    awaitDialog<BankDialogMobile>();
    EXPECT_EQ(inTheBank<BankDialogMobile>(BankMain::BALANCE_TEXT), "70");
    player().presentCoins(20);
    EXPECT_EQ(inTheBank<BankDialogMobile>(BankMain::BALANCE_TEXT), "90");
    // However much a presentation says it brings, no screen shows more than the save.
    player().presentCoins(1000);
    EXPECT_EQ(inTheBank<BankDialogMobile>(BankMain::BALANCE_TEXT), "120");
    EXPECT_EQ(coinsOnTheMap(), number(saved().currency));

    player().holdSoftCurrency(15);
    EXPECT_EQ(softOnTheMap(), "5");
    player().holdSoftCurrency(15);
    EXPECT_EQ(softOnTheMap(), "0") << "a hold never shows a balance below 0";
    player().releaseWithheldSoftCurrency();
    EXPECT_EQ(softOnTheMap(), "20");
}

} // namespace
} // namespace skyrowan
