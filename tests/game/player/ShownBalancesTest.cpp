#include "engine/display/Button.h"
#include "engine/display/text/TextField.h"
#include "game/bank/BankDialogMobile.h"
#include "game/bank/BankMain.h"
#include "game/bank/BankSoftCurrency.h"
#include "game/board/TurnState.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/level/PlainLevel.h"
#include "game/level/dialogs/BoosterContainer.h"
#include "game/level/dialogs/BoosterOfferMobile.h"
#include "game/level/hud/BoosterSlot.h"
#include "game/level/hud/BoostersPanel.h"
#include "game/map/MapStateView.h"
#include "game/player/Ledger.h"
#include "game/player/contracts/ItemContract.h"
#include "game/rewards/RunningGame.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/session/Context.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/states/StateView.h"
#include "game/shop/BankFactory.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/panels/StatePanels.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/views/builder/DialogUIBuilder.h"
#include "playtest/driver/Search.h"
#include "support/Harness.h"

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
        const auto bank = context().get<Dialogs>().getDialogByClass<Bank>();
        const TextField* text = bank && bank->view() ? bank->view()->getTextFieldByName(field) : nullptr;
        return text ? text->text() : "none";
    }

    static std::string number(double value) { return numberToString(value); }
};

TEST_F(ShownBalancesTest, AChangeOfTheLedgerReachesEveryScreenThatShowsIt) {
    ASSERT_EQ(coinsOnTheMap(), "100");
    ASSERT_EQ(softOnTheMap(), "20");

    // Each kind of change, made where no screen hears of it but through the ledger.
    context().get<Ledger>().grant(Ledger::COINS, 37, "test");
    Ledger::Trade("test").charge(Ledger::COINS, 12).grant(Ledger::SOFT, 8).commit();
    EXPECT_EQ(coinsOnTheMap(), "125");
    EXPECT_EQ(softOnTheMap(), "28");

    context().get<Ledger>().setLives(2, "test");
    EXPECT_EQ(livesOnTheMap(), "2");
    EXPECT_EQ(player().lives(), 2);

    // The banks show the same, and follow while they are open.
    BankFactory::show("Map");
    awaitDialog<BankDialogMobile>();
    EXPECT_EQ(inTheBank<BankDialogMobile>(BankMain::BALANCE_TEXT), "125");
    context().get<Ledger>().settle(Ledger::COINS, 400, "test");
    EXPECT_EQ(inTheBank<BankDialogMobile>(BankMain::BALANCE_TEXT), "400");
    EXPECT_EQ(coinsOnTheMap(), "400");
    context().get<Dialogs>().hideAllDialogs(true);
    wait(1);

    BankFactory::showSoftCurrencyBank("Map");
    awaitDialog<BankSoftCurrency>();
    EXPECT_EQ(inTheBank<BankSoftCurrency>(BankSoftCurrency::BALANCE_TEXT), "28");
    context().get<Ledger>().grant(Ledger::SOFT, 2, "test");
    EXPECT_EQ(inTheBank<BankSoftCurrency>(BankSoftCurrency::BALANCE_TEXT), "30");
    EXPECT_EQ(softOnTheMap(), "30");
}

TEST_F(ShownBalancesTest, AHoldKeepsAPresentationsPartBackFromEveryScreenUntilItLands) {
    // A reward flies in: the save has it at once, the screens when it lands.
    player().holdCoins(50);
    context().get<Ledger>().grant(Ledger::COINS, 50, "test");
    EXPECT_EQ(coinsOnTheMap(), "100");
    // What the player spends meanwhile shows at once.
    context().get<Ledger>().charge(Ledger::COINS, 30, "test");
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

/// The boosters' counts that a level shows follow the ledger too, whoever changed the player's items.
class ShownBoosterCountsTest : public HarnessTest {
protected:
    /// After the level that unlocks the last of the three boosters of the level's panel.
    static constexpr int LEVEL = 24;
    static constexpr int BOOSTER = 120;

    ShownBoosterCountsTest() : HarnessTest({.boot = Boot::Nothing}) {}

    void play() {
        launchIntoLevel(LEVEL, plainLevel(LEVEL));
        ASSERT_TRUE(await("a turn", [] {
            return context().level().initialized && TurnState::ofLevel().state() == GameStates::READY_FOR_TURN;
        }));
        wait(1);
    }

    /// Units of the item granted or spent by the ledger alone, as an answer, a purchase or a gift books them.
    static void grant(int id, int count) {
        context().get<Ledger>().grantItem(*ItemContract::of(id, count), count, "test");
    }

    /// The count that the level's panel shows for the booster, or "none" without a slot or a count.
    static std::string inTheLevel(int id) {
        const auto* panel = as<BoostersPanel>(
            MobileRoot::instance().getCurrentStateView()->panels()->getPanelController("BoostersPanel"));
        const BoosterSlot* slot = panel ? panel->getSlotByBoosterId(id) : nullptr;
        const Ref<DisplayObject> counter =
            slot ? Search(slot->view()).named(BoosterSlot::AMOUNT_TF_HOLDER_NAME) : nullptr;
        const Ref<DisplayObject> text =
            counter && counter->visible() ? Search(counter).named(BoosterSlot::AMOUNT_TF_NAME) : nullptr;
        return as<TextField>(text) ? as<TextField>(text)->text() : "none";
    }
};

TEST_F(ShownBoosterCountsTest, TheLevelsBoostersFollowEveryChangeOfTheItemsAlsoUnderADialog) {
    play();
    ASSERT_EQ(inTheLevel(BOOSTER), "none") << "none owned";
    grant(BOOSTER, 2);
    EXPECT_EQ(inTheLevel(BOOSTER), "2");
    EXPECT_EQ(BoosterMobile::getBoosterByType(BOOSTER)->count(), 2);
    context().get<Ledger>().spendItems({BOOSTER}, "test");
    EXPECT_EQ(inTheLevel(BOOSTER), "1");

    // A dialog over the level, and a change that it does not make: the panel shows it when the dialog has gone.
    context().get<Dialogs>().showDialog(make<BoosterOfferMobile>(), BoosterMobile::getBoosterByType(1), 1);
    await("the offer", [] {
        const auto offer = context().get<Dialogs>().getDialogByClass<BoosterOfferMobile>();
        return offer && offer->isReady();
    });
    grant(BOOSTER, 3);
    context().get<Dialogs>().hideAllDialogs(true);
    wait(1);
    EXPECT_EQ(inTheLevel(BOOSTER), "4");

    // A booster used in the level shows what the save has left, once.
    const Ref<BoosterMobile> booster = BoosterMobile::getBoosterByType(BOOSTER);
    booster->activate();
    ASSERT_TRUE(booster->activated());
    tap(context().level().field->balls[GridPoint{4, 4}].get());
    ASSERT_TRUE(await("the next turn", [] {
        return context().level().initialized && TurnState::ofLevel().state() == GameStates::READY_FOR_TURN;
    }));
    EXPECT_EQ(context().get<Ledger>().itemCount(BOOSTER), 3);
    EXPECT_EQ(inTheLevel(BOOSTER), "3");
    EXPECT_EQ(booster->count(), 3);
}

TEST_F(ShownBoosterCountsTest, AStartDialogsSlotFollowsTheItemsAndLetsGoAChoiceThatIsNoLongerOwned) {
    play();
    const Ref<BoosterMobile> booster = BoosterMobile::getBoosterByType(BOOSTER);
    const auto element = UICreateHelper::createElement("LevelStartMobile", "interactiveLayer.boosterHolder0");
    root().addChild(element->display());
    int changes = 0;
    const auto slot = make<BoosterContainer>(booster, as<Sprite>(element->display()), callback([&] { ++changes; }));
    slot->activate();
    const auto shown = [&slot] {
        const auto* button = as<Button>(slot->holder()->getChildByName(BoosterContainer::ADD_BUTTON_NAME));
        return button ? button->text() : "none";
    };
    EXPECT_EQ(shown(), "");
    grant(BOOSTER, 2);
    EXPECT_EQ(shown(), "2");
    slot->setSelected(true);
    ASSERT_TRUE(slot->selected());
    context().get<Ledger>().spendItems({BOOSTER}, "test");
    context().get<Ledger>().spendItems({BOOSTER}, "test");
    EXPECT_FALSE(slot->selected()) << "nothing left to take into the level";
    EXPECT_EQ(changes, 1) << "the dialog hears that the choice changed";
    EXPECT_EQ(shown(), "");
    slot->free();
}

} // namespace
} // namespace skyrowan
