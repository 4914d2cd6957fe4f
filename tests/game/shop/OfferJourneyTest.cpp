#include "game/ads/PromotionManager.h"
#include "game/player/AppUserModel.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shop/Billing.h"
#include "game/shop/OfferManager.h"
#include "game/ui/dialogs/Dialogs.h"
#include "playtest/bots/Traveller.h"
#include "support/Harness.h"
#include "support/Losses.h"

namespace skyrowan {
namespace {

constexpr auto PANEL_OFFER = "com.lumenfold.skyrowanfr.offerthree";
constexpr auto LOSS_OFFER = "com.lumenfold.skyrowanfr.valentine1";

/// A player's way that takes every offer on it, by touches alone: the bundle that a second loss brings a player who
/// never paid, the map's offer, the booster offer of the last moves, which the way switches on, and a banner at the
/// lives' end.
TEST(OfferJourneyTest, AWayThatTakesTheOffersBuysThemTapsTheBoosterOfferAndLooksAtTheBanner) {
    Harness game({.boot = Boot::Game});
    game.await("the first screen", [] { return MobileRoot::isReady(); });
    ASSERT_TRUE(Traveller(game, {.seed = 1}, [](int, Bot::Outcome) {}).travelTo(11));
    game.await("the offers", [] { return context().one<OfferManager>().isReady(); });
    // Given up twice from the map, the level brings the bundle at the second loss; the start dialog that the way
    // arrived at goes first.
    context().get<Dialogs>().hideAllDialogs(true);
    game.wait(1);
    loseLevelFromTheMap(game, 12);
    game.wait(2);
    context().get<Dialogs>().hideAllDialogs(true);
    game.wait(1);
    loseLevelFromTheMap(game, 12);

    Traveller traveller(game, {.seed = 1, .takesOffers = true}, [](int, Bot::Outcome) {});
    ASSERT_TRUE(traveller.travelTo(12));
    EXPECT_EQ(context().get<Billing>().getBoughtItemsCount(LOSS_OFFER), 1);
    EXPECT_GE(traveller.offerPanelTaps(), 1);
    EXPECT_EQ(context().get<Billing>().getBoughtItemsCount(PANEL_OFFER), traveller.offersBought() - 1);
    EXPECT_GE(traveller.offersBought(), 2);

    // The lives' end brings the shipped banner, which the way looks at and goes on.
    Main::userModel()->setLives(0, "test");
    context().one<PromotionManager>().onNoLives();
    ASSERT_TRUE(traveller.travelTo(14));
    EXPECT_EQ(traveller.bannersSeen(), 1);
    EXPECT_GE(traveller.boosterOffersTaken(), 1);
    EXPECT_THAT(game.host().openedUrls(), testing::ElementsAre("https://example.org/skyrowan/sky-market"));
}

} // namespace
} // namespace skyrowan
