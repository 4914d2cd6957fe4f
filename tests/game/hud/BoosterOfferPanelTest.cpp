/*
 * Plays a real level to check when the booster offer appears near the end of the moves and how it
 * goes away. start() brings the game to its first open turn and only then puts a special offer on
 * the level; the test next lowers the moves to 5, which brings the panel up if the offer is valid.
 * Arming the booster, by call or by tap, hides the panel and uses up the offer.
 */
#include "game/level/hud/BoosterOfferPanel.h"
#include "game/board/TurnState.h"
#include "game/player/AppUserModel.h"
#include "game/records/levels/LevelInfo.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "support/Harness.h"

namespace skyrowan {
namespace {

/// The real game in a level, with the booster offer switched on and the level's special offer as the test gives it.
class BoosterOfferPanelTest : public HarnessTest {
protected:
    BoosterOfferPanelTest() : HarnessTest({.boot = Boot::Nothing}) { BoosterOfferPanel::isSwitchedOn = true; }

    void start(int itemId, double price, int discount) {
        launchIntoLevel(12);
        // The offer is set on the running level, so the launch must be over first. Waiting for
        // unblocked input also makes sure that the later change of moves falls in an open turn.
        await("the first turn", [] { return context().level().initialized && !TurnState::ofLevel().inputBlocked(); });
        stockBoosters(1);
        const auto offer = make<SpecialBoosterInfo>();
        offer->setItemId(itemId);
        offer->setPriceCoin(price);
        offer->setDiscount(discount);
        context().flags().currentLevel->setCurrentSpecialBooster(offer);
    }

    Ref<BoosterOfferPanel> panel() { return find<BoosterOfferPanel>(); }
};

TEST_F(BoosterOfferPanelTest, TheLastMovesShowTheOfferedBoosterAndArmingItHidesThePanelForGood) {
    start(1, 20, 40);
    Main::userModel()->setMoves(5);
    ASSERT_TRUE(await("the offer", [this] { return panel() && panel()->isShown(); }));
    const Ref<BoosterOfferPanel> offer = panel();
    ASSERT_TRUE(offer->booster());
    EXPECT_EQ(offer->booster()->id(), 1);
    // Keeps the booster by itself, so that activating it does not depend on what the panel does
    // with it while hiding.
    const Ref<BoosterMobile> booster = offer->booster();
    booster->activate();
    wait(1);
    EXPECT_FALSE(offer->isShown());
    EXPECT_FALSE(context().flags().currentLevel->currentSpecialBooster()) << "the special offer is used up";
    EXPECT_FALSE(BoosterOfferPanel::OPEN_FROM_SPECIAL_OFFER);
    // Four moves would still be few enough for an offer, so the panel stays hidden because the
    // offer is spent, not because of the count.
    Main::userModel()->setMoves(4);
    wait(1);
    EXPECT_FALSE(offer->isShown());
}

TEST_F(BoosterOfferPanelTest, ATapArmsTheOfferedBoosterAndHidesThePanel) {
    start(1, 20, 40);
    Main::userModel()->setMoves(5);
    ASSERT_TRUE(await("the offer", [this] { return panel() && panel()->isShown(); }));
    // Once it has grown in.
    wait(1);
    const Ref<BoosterOfferPanel> offer = panel();
    const Ref<BoosterMobile> booster = offer->booster();
    tap(offer.get());
    EXPECT_TRUE(booster->activated());
    EXPECT_FALSE(offer->isShown());
    EXPECT_FALSE(context().flags().currentLevel->currentSpecialBooster());
    EXPECT_FALSE(BoosterOfferPanel::OPEN_FROM_SPECIAL_OFFER);
}

TEST_F(BoosterOfferPanelTest, AnOfferWithoutACoinPriceIsNeverShown) {
    start(2, 0, 10);
    EXPECT_FALSE(BoosterOfferPanel::isValidOffer());
    Main::userModel()->setMoves(5);
    wait(1);
    // It makes no difference whether the panel was never made or was made and kept hidden.
    EXPECT_TRUE(!panel() || !panel()->isShown());
}

} // namespace
} // namespace skyrowan
