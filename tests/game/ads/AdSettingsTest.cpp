/*
 * Runs the game against the test's settings server to check which replies replace the interstitial
 * rules and which leave them in force. start() launches the game first, then points the ad
 * configuration at that server and sets Ads up again, so that the settings are requested anew. The
 * tests then probe locations through showsInterstitial(), which takes its answer from whether a
 * HouseAdScreen comes up. The requests themselves are read back from server.queries().
 */
#include "foundation/config/Config.h"
#include "game/ads/AdKeys.h"
#include "game/ads/AdManager.h"
#include "game/ads/Ads.h"
#include "game/ads/partners/LocalAdPartner.h"
#include "game/player/Histories.h"
#include "game/player/LevelHelper.h"
#include "game/session/Context.h"
#include "game/shop/Billing.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/widgets/HouseAdScreen.h"
#include "support/Harness.h"
#include "support/SettingsServer.h"

namespace skyrowan {
namespace {

constexpr int LEVEL = 8;

/// The game with its own ad network, whose ad settings come from the test's server.
class AdSettingsTest : public HarnessTest {
protected:
    AdSettingsTest() : HarnessTest({.boot = Boot::Nothing}) {}

    // The reply and the url must be in place before reset(), setup() and initAdSettings(), because
    // the request made there goes to whatever address the configuration holds. Ads and dialogs
    // left from the launch are cleared first, so they can't be taken for a result of the test.
    void start(const std::string& reply) {
        AdManager::setVariantOn(true);
        LocalAdPartner::script(LocalAdPartner::Answer::Fill);
        launchAtLevel(LEVEL);
        wait(3);
        skipAd();
        context().get<Dialogs>().hideAllDialogs(true);
        server.answer(reply);
        // The rules again, asking this server.
        Config::getAdConfig()[AdManager::CONFIG_SETTINGS_MANAGER].set("url", server.url("/partner-list/skr"));
        context().get<Ads>().reset();
        context().get<Ads>().setup(
            UserAdMetaInfo{context().get<Histories>().getUserLul(), context().get<Billing>().isMobilePayUser()});
        context().get<Ads>().onMainUserInfoLoaded();
        context().get<Ads>().initAdSettings();
        wait(1);
    }

    static void skipAd() {
        if (HouseAdScreen* shown = HouseAdScreen::onScreen()) {
            shown->skip();
        }
    }

    /// Whether an interstitial at the location brings the house ad.
    bool showsInterstitial(const std::string& location) {
        // An ad still on screen would satisfy the wait below at once. Skipping before and after
        // keeps one probe from answering for the next.
        skipAd();
        context().get<Ads>().showInterstitial(location);
        const bool isShown = waitUntil([] { return HouseAdScreen::onScreen() != nullptr; }, 2);
        skipAd();
        wait(1);
        return isShown;
    }

    SettingsServer server;
};

TEST_F(AdSettingsTest, AGoodReplyReplacesTheInterstitialRulesForTheRunAndItsLocationsFallBackToTheConfiguration) {
    start(R"({"success": true, "data": {"interstitialSettings": {"payEvents": [], "freeEvents": ["no_lives"]}}})");
    ASSERT_FALSE(server.queries().empty());
    const httplib::Params query = server.queries().front();
    EXPECT_EQ(query.find("type")->second, "1.0");
    EXPECT_EQ(query.find("l")->second, std::to_string(LevelHelper::getLastAvailableLevelId("Lobby")));
    EXPECT_TRUE(query.contains("id"));
    EXPECT_FALSE(query.contains("its"));
    // The reply lists only "no_lives" as an event, so a failed level loses the ad that the
    // configuration gives it; the next test shows that ad under the configured rules.
    EXPECT_FALSE(showsInterstitial(AdKeys::LOCATION_LEVEL_FAILED));
    // The reply names no locations: their partners are the configuration's.
    EXPECT_TRUE(showsInterstitial(AdKeys::LOCATION_NO_LIVES));
    // The first reply has come, so the first request is not sent again; a fresh one is.
    const std::size_t asked = server.queries().size();
    context().get<Ads>().initAdSettings();
    wait(1);
    EXPECT_EQ(server.queries().size(), asked);
    context().get<Ads>().updateAdSettings();
    wait(1);
    EXPECT_EQ(server.queries().size(), asked + 1);
}

TEST_F(AdSettingsTest, ARefusedOrEmptyReplyKeepsTheRulesInForce) {
    start(R"({"success": false})");
    EXPECT_TRUE(showsInterstitial(AdKeys::LOCATION_LEVEL_FAILED));
    // Three successful or unreadable answers in one run: no interstitial settings, a number in
    // their place, and text that is not JSON. The rules must outlast all of them in turn.
    for (const char* reply :
         {R"({"success": true, "data": {}})", R"({"success": true, "data": {"interstitialSettings": 4}})", "no json"}) {
        server.answer(reply);
        context().get<Ads>().updateAdSettings();
        wait(1);
        EXPECT_TRUE(showsInterstitial(AdKeys::LOCATION_LEVEL_FAILED)) << reply;
    }
}

} // namespace
} // namespace skyrowan
