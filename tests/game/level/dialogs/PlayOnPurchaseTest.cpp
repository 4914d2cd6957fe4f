#include "engine/display/text/TextField.h"
#include "game/bank/BankDialogMobile.h"
#include "game/bank/BankPositionBase.h"
#include "game/board/TurnState.h"
#include "game/field/chips/BallTimebombMobile.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/level/dialogs/LevelFailedIngameMobile.h"
#include "game/player/AppUserModel.h"
#include "game/player/Ledger.h"
#include "game/player/contracts/RewardContract.h"
#include "game/player/levels/LevelRewardHelper.h"
#include "game/player/levels/OwedWins.h"
#include "game/records/save/HistoryItemContract.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/server/Server.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/session/GameLogData.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"
#include "game/shop/ShopMobile.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"
#include "support/Harness.h"

namespace skyrowan {
namespace {

constexpr double COINS = 200;
constexpr double ADDING = 3;

/// A paid way to go on: the level it is offered in, and the button, price and goods of the offer.
struct PaidContinue {
    const char* what;
    int level;
    /// Lost to a kettle that boils over, else for want of moves.
    bool boilsOver;
    const char* button;
    bool wins;
};

std::ostream& operator<<(std::ostream& out, const PaidContinue& paid) {
    return out << paid.what;
}

/// A shipped level of the main map, lost as a player loses it, and its offer to go on bought by touches alone.
class PlayOnPurchaseTest : public HarnessTest, public testing::WithParamInterface<PaidContinue> {
protected:
    PlayOnPurchaseTest() : HarnessTest({.boot = Boot::Nothing}) {}

    void start(int levelId, double coins = COINS) {
        launchIntoLevel(levelId);
        // The goals' banner and the boss's greeting go by themselves.
        ASSERT_TRUE(await("the first turn", [] {
            return context().level().initialized && TurnState::ofLevel().state() == GameStates::READY_FOR_TURN &&
                   !context().get<Dialogs>().currentDialog();
        }));
        context().get<Ledger>().settle(Ledger::COINS, coins, "test");
    }

    /// The last move spent: the field settles with none left.
    static void runOutOfMoves() {
        Main::userModel()->setMoves(0);
        TurnState::ofLevel().setState(GameStates::IDLE);
        context().level().field->moveEnd();
    }

    /// A kettle with one move to go, which the next spent move boils over.
    static Ref<BallTimebombMobile> boilOver() {
        const GridPoint cell{4, 4};
        context().level().field->balls[cell]->destroy();
        const Ref<BallTimebombMobile> kettle = as<BallTimebombMobile>(ChipTypes::getChipByType(ChipTypes::TIMEBOMB, 1));
        context().level().field->addBall(cell, kettle);
        return boilOverAgain(kettle);
    }

    /// The same kettle down to its last move once more, which the next spent move boils over.
    static Ref<BallTimebombMobile> boilOverAgain(const Ref<BallTimebombMobile>& kettle) {
        kettle->setMovesLeft(1);
        context().bus().dispatch(GameEvents::SWAP_BALL_SUCCESS);
        context().bus().dispatch(GameEvents::NEW_TURN_READY);
        return kettle;
    }

    Ref<LevelFailedIngameMobile> awaitOffer() {
        await("the offer to go on", [] {
            const auto* offer = context().get<Dialogs>().getDialogByClass<LevelFailedIngameMobile>();
            return offer && offer->isReady() && context().get<Dialogs>().currentDialog() == offer;
        });
        return context().get<Dialogs>().getDialogByClass<LevelFailedIngameMobile>();
    }

    /// The price that the offer's button shows.
    static int shownPrice(const LevelFailedIngameMobile& offer, const std::string& button) {
        const auto* price = as<TextField>(offer.view()->getDisplayByName(button + ".countCoinsBuyMoves").get());
        return price ? toInt32(parseNumber(price->text())) : -1;
    }

    static bool isOfferGone() { return !context().get<Dialogs>().getDialogByClass<LevelFailedIngameMobile>(); }
};

TEST_P(PlayOnPurchaseTest, BoughtByTouchesItGivesWhatItCharges) {
    const PaidContinue& paid = GetParam();
    start(paid.level);
    Ref<BallTimebombMobile> kettle;
    int charged = 0;
    // A play-on bought again on the same level gives and charges as the first did.
    for (int round = 0; round < (paid.wins ? 1 : 2); ++round) {
        if (paid.boilsOver) {
            kettle = kettle ? boilOverAgain(kettle) : boilOver();
        } else {
            runOutOfMoves();
        }
        const Ref<LevelFailedIngameMobile> offer = awaitOffer();
        ASSERT_TRUE(offer) << round;
        const int price = shownPrice(*offer, paid.button);
        ASSERT_GT(price, 0);
        const int movesBefore = Main::userModel()->moves();
        const double coinsBefore = context().get<Ledger>().balance(Ledger::COINS);

        tap(offer->view()->getDisplayByName(paid.button).get());
        charged += price;
        if (paid.wins) {
            ASSERT_TRUE(await("the win", [] { return !context().get<Server>().getIsGameStarted(); }));
            const Ref<HistoryItemContract> saved = Main::userModel()->getLevelFromHistory(paid.level, "Lobby");
            EXPECT_TRUE(saved && saved->isWon());
            EXPECT_TRUE(GameTasksMobile::lossAsks().guaranteedUsed) << "no kettle can lose it any more";
            EXPECT_FALSE(OwedWins::isOwed(PlayFlags::levelKey(Realms::REGULAR, paid.level))) << "the win is booked";
            continue;
        }
        ASSERT_TRUE(await("the level resumed", [] {
            return TurnState::ofLevel().state() == GameStates::READY_FOR_TURN && isOfferGone() &&
                   !context().get<Dialogs>().currentDialog();
        }));
        EXPECT_TRUE(context().get<Server>().getIsGameStarted());
        EXPECT_EQ(GameTasksMobile::gameLogData()->nP, round + 1) << "the play log counts each play-on";
        // The booster hands its moves out one by one.
        wait(ADDING);
        if (kettle) {
            EXPECT_EQ(kettle->movesLeft(), 10) << "the kettle waits ten moves more";
            EXPECT_EQ(Main::userModel()->moves(), movesBefore);
        } else {
            EXPECT_EQ(Main::userModel()->moves(), 10);
        }
        EXPECT_EQ(context().get<Ledger>().balance(Ledger::COINS), coinsBefore - price)
            << "charged once, round " << round;
    }
    // A won level pays its own reward besides, as the last level does.
    const Ref<RewardContract> reward =
        paid.wins ? LevelRewardHelper::getLevelReward(Realms::REGULAR, paid.level, nullptr) : nullptr;
    EXPECT_EQ(context().get<Ledger>().balance(Ledger::COINS), COINS - charged + (reward ? reward->coins : 0));
    // What was bought was used at once: nothing of it is left in stock.
    for (const int id : {128, 111, 101}) {
        EXPECT_EQ(context().get<Ledger>().itemCount(id), 0) << id;
    }
}

/// A player short of coins for the play-on tops up in the bank that its touch opens, and the offer that comes back
/// sells the moves at the next touch.
TEST_F(PlayOnPurchaseTest, ShortOfCoinsThePlayerTopsUpInTheBankAndThenPlaysOn) {
    constexpr double FEW = 5;
    start(26, FEW);
    runOutOfMoves();
    Ref<LevelFailedIngameMobile> offer = awaitOffer();
    ASSERT_TRUE(offer);
    const int price = shownPrice(*offer, PlayOnDialog::MAIN_BUTTON_NAME);
    ASSERT_GT(price, FEW);

    tap(offer->view()->getDisplayByName(PlayOnDialog::MAIN_BUTTON_NAME).get());
    ASSERT_TRUE(await("the bank", [] {
        const auto* bank = as<BankDialogMobile>(context().get<Dialogs>().currentDialog());
        return bank && bank->isReady();
    }));
    const Ref<BankDialogMobile> bank = as<BankDialogMobile>(context().get<Dialogs>().currentDialog());
    // The cheapest pack, the last row, is enough for the moves.
    tap(bank->positions().back()->view());
    ASSERT_TRUE(await("the coins", [] { return context().get<Ledger>().balance(Ledger::COINS) > FEW; }));
    const double bought = context().get<Ledger>().balance(Ledger::COINS) - FEW;
    EXPECT_EQ(Main::userModel()->moves(), 0) << "the pack alone gives no moves";
    wait(0.5);
    tap(bank->view()->getDisplayByName("interactiveLayer.buttonClose").get());

    offer = awaitOffer();
    ASSERT_TRUE(offer) << "the offer comes back once the bank has closed";
    tap(offer->view()->getDisplayByName(PlayOnDialog::MAIN_BUTTON_NAME).get());
    ASSERT_TRUE(await("the level resumed", [] {
        return TurnState::ofLevel().state() == GameStates::READY_FOR_TURN && isOfferGone() &&
               !context().get<Dialogs>().currentDialog();
    }));
    wait(ADDING);
    EXPECT_EQ(Main::userModel()->moves(), 10);
    EXPECT_EQ(context().get<Ledger>().balance(Ledger::COINS), FEW + bought - price);
    EXPECT_EQ(Main::userModel()->balance(), context().get<Ledger>().balance(Ledger::COINS))
        << "the model holds what the save holds";
    EXPECT_EQ(context().get<Ledger>().itemCount(ShopMobile::ITEM_EXTRA_MOVES_INGAME), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Offers, PlayOnPurchaseTest,
    testing::Values(PaidContinue{"play on", 26, false, "interactiveLayer.buttonMain", false},
                    PaidContinue{"guaranteed win", 26, false, "interactiveLayer.offerContainer.buttonBlue", true},
                    PaidContinue{"the boss's play on", 107, true, "interactiveLayer.buttonMain", false},
                    PaidContinue{"play on late in the map", 501, false, "interactiveLayer.buttonMain", false},
                    PaidContinue{"the last boss's guaranteed win", 1140, false,
                                 "interactiveLayer.offerContainer.buttonBlue", true}));

} // namespace
} // namespace skyrowan
