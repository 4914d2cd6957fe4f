/*
 * Plays the two booster dialogs in a running level: the offer that opens when an empty booster is
 * activated, and the news of an unlocked booster. The fixture starts a level of plain chips and
 * waits for the player's turn, since the dialogs are opened from there. The offer is then followed
 * through a failed and a successful purchase, checked against the ledger, the booster's stock and
 * the journal of tracked events.
 */
#include "engine/display/Button.h"
#include "engine/display/text/TextField.h"
#include "engine/host/Host.h"
#include "engine/services/Journal.h"
#include "game/board/TurnState.h"
#include "game/level/PlainLevel.h"
#include "game/level/dialogs/BoosterOfferMobile.h"
#include "game/level/dialogs/BoosterUnlockedMobile.h"
#include "game/player/AppUserModel.h"
#include "game/player/Ledger.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/Main.h"
#include "game/shop/ShopItem.h"
#include "game/ui/dialogs/DialogRegistry.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"
#include "support/Harness.h"

namespace skyrowan {
namespace {

constexpr int LEVEL = 24;
// The path of the offer's buy button, which serves both to read the price on it and to tap it.
constexpr auto BUY = "interactiveLayer.noAdContainer.buttonMainTwo";

class BoosterDialogsTest : public HarnessTest {
protected:
    BoosterDialogsTest() : HarnessTest({.boot = Boot::Nothing}) {}

    // A failed assertion here leaves only this helper, and the test that called it goes on.
    void play() {
        launchIntoLevel(LEVEL, plainLevel(LEVEL));
        // The level is asked first whether it is initialized, so the turn state is not touched
        // before that.
        ASSERT_TRUE(await("a turn", [] {
            return context().level().initialized && TurnState::ofLevel().state() == GameStates::READY_FOR_TURN;
        }));
        wait(1);
    }

    static void setCoins(double coins) { context().get<Ledger>().settle(Ledger::COINS, coins, "test"); }

    // Null while no dialog of the type is up, so the waiting conditions test the pointer before
    // they ask isReady.
    template <class Dialog>
    static Dialog* shown() {
        return context().get<Dialogs>().getDialogByType<Dialog>();
    }
};

TEST_F(BoosterDialogsTest, ABoosterThatIsOutOfStockIsOfferedAtThePriceThatItThenCosts) {
    play();
    const Ref<BoosterMobile> spoon = BoosterMobile::getBoosterByType(1);
    // The offer depends on an empty stock, and the pack checked at the end is counted from zero.
    ASSERT_EQ(spoon->count(), 0);
    spoon->activate();
    ASSERT_TRUE(
        await("the offer", [] { return shown<BoosterOfferMobile>() && shown<BoosterOfferMobile>()->isReady(); }));
    BoosterOfferMobile& offer = *shown<BoosterOfferMobile>();
    EXPECT_FALSE(spoon->activated());
    ASSERT_TRUE(offer.item());
    // Price and pack are copied now, because the purchase closes the dialog that holds them.
    const int price = offer.price();
    const int pack = offer.item()->count;
    EXPECT_GT(price, 0);
    EXPECT_EQ(offer.view()->getButtonByName(BUY)->text(), std::to_string(price));

    // Short of coins the bank covers the offer, which answers again once the bank is gone.
    setCoins(price - 1);
    tap(offer.view()->getDisplayByName(BUY));
    wait(1);
    // Back is pressed only when something else stands in front, so that the key does not go to the
    // offer itself.
    if (context().get<Dialogs>().currentDialog() != &offer) {
        pressBack();
    }
    EXPECT_TRUE(await("the offer again", [&offer] { return offer.isReady(); }));

    // Covers the price with a known rest: at a price of 40 the purse holds 45, and 5 must be left.
    setCoins(price + 5);
    tap(offer.view()->getDisplayByName(BUY));
    EXPECT_TRUE(await("the purchase", [] { return !shown<BoosterOfferMobile>(); }));
    EXPECT_EQ(Main::userModel()->balance(), 5);
    EXPECT_EQ(spoon->count(), pack);
    // The coins are tracked as spent on the booster, once.
    const auto spent = std::ranges::count_if(Host::instance().journal().read(), [price](const Value& entry) {
        // Price and reason are matched along with the event, so coins spent on something else are
        // not counted, while a purchase tracked twice gives 2.
        const Value& data = entry["data"];
        return entry["service"] == "eventAnalytics" && entry["event"] == "coinsSpend" && data["coins"] == price &&
               data["reason"] == "buyBooster";
    });
    EXPECT_EQ(spent, 1);
}

TEST_F(BoosterDialogsTest, AnUnlockedBoosterIsAnnouncedByItsIdAndClosedByItsMainButton) {
    play();
    // The 120 travels through showDialog to the dialog, which finds its booster by it.
    context().get<Dialogs>().showDialog(DialogRegistry::create("BoosterUnlockedMobile"), 120);
    ASSERT_TRUE(
        await("the news", [] { return shown<BoosterUnlockedMobile>() && shown<BoosterUnlockedMobile>()->isReady(); }));
    const BoosterUnlockedMobile& news = *shown<BoosterUnlockedMobile>();
    EXPECT_EQ(news.booster(), BoosterMobile::getBoosterByType(120));
    EXPECT_EQ(news.view()->getTextFieldByName("background.boosterTitle")->text(), news.booster()->title());
    EXPECT_FALSE(news.view()->getDisplayByName("interactiveLayer.buttonShare")->visible());
    tap(news.view()->getDisplayByName("interactiveLayer.buttonMain"));
    EXPECT_TRUE(await("the close", [] { return !shown<BoosterUnlockedMobile>(); }));
}

} // namespace
} // namespace skyrowan
