#include "game/ads/PromotionManager.h"
#include "game/player/AppUserModel.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shop/BillingManager.h"
#include "playtest/bots/Traveller.h"
#include "support/Harness.h"

namespace skyrowan {
namespace {

constexpr auto PANEL_OFFER = "com.lumenfold.skyrowanfr.offerthree";

/// A player's way from launch that takes every offer on it, by touches alone: the map's offer from level 10 on, the
/// booster offer of the last moves, which the way switches on, and a banner at the lives' end.
TEST(OfferJourneyTest, AWayThatTakesTheOffersBuysThemTapsTheBoosterOfferAndLooksAtTheBanner) {
    Harness game({.boot = Boot::Game});
    game.await("the first screen", [] { return MobileRoot::isReady(); });
    Traveller traveller(game, {.seed = 1, .takesOffers = true}, [](int, Bot::Outcome) {});
    ASSERT_TRUE(traveller.travelTo(11));
    EXPECT_GE(traveller.offerPanelTaps(), 1);
    EXPECT_GE(traveller.offersBought(), 1);
    EXPECT_EQ(BillingManager::getBoughtItemsCount(PANEL_OFFER), traveller.offersBought());
    EXPECT_GE(traveller.boosterOffersTaken(), 1);

    // The lives' end brings the shipped banner, which the way looks at and goes on.
    Main::userModel()->setLives(0, "test");
    PromotionManager::instance().onNoLives();
    ASSERT_TRUE(traveller.travelTo(12));
    EXPECT_EQ(traveller.bannersSeen(), 1);
    EXPECT_THAT(game.host().openedUrls(), testing::ElementsAre("https://example.org/skyrowan/sky-market"));
}

} // namespace
} // namespace skyrowan
