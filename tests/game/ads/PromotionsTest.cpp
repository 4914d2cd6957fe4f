/*
 * Runs the game with promotions from the test's server and checks the banner shown after a loss
 * and the cross-promotion window with its link. The server's address is put into the configuration
 * by turn() while the game loads, so the reply has to be set before the launch. Loss banners are
 * probed by lossShowsTheBanner(), which plays a loss and closes what it brings. The window is
 * opened directly through RMModule, and the links it opens are read from host().openedUrls().
 */
#include "engine/display/text/TextField.h"
#include "foundation/config/Config.h"
#include "game/ads/PromotionManager.h"
#include "game/ads/RMModule.h"
#include "game/server/settings/SettingsService.h"
#include "game/session/Context.h"
#include "game/shell/MobileRoot.h"
#include "game/shop/banners/NewAdventureMobile.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"
#include "support/Harness.h"
#include "support/Losses.h"
#include "support/SettingsServer.h"

namespace skyrowan {
namespace {

constexpr int LEVEL = 8;
constexpr auto LINK = "https://example.org/skyrowan/frost-isles";
constexpr auto PICTURE = "bannerFrostIsles";

/// The real game at level 8, whose promotions come from the test's server.
class PromotionsTest : public HarnessTest {
protected:
    PromotionsTest() : HarnessTest({.boot = Boot::Nothing}) {}

    // The answer is set before the launch because the game asks for its promotions while starting.
    // The waits let the reply arrive and the start dialogs go away, so that a later dialog is the
    // test's own.
    void start(const std::string& reply) {
        server.answer(reply);
        launchAtLevel(LEVEL);
        wait(3);
        context().get<Dialogs>().hideAllDialogs(true);
        wait(1);
    }

    // Gives null for a dialog that exists but is not ready, so a caller that gets a pointer can go
    // on to its view. The pointer doesn't own the dialog and should not be used after a close.
    template <class Dialog>
    Dialog* shown() {
        auto* dialog = context().get<Dialogs>().getDialogByClass<Dialog>();
        return dialog && dialog->isReady() ? dialog : nullptr;
    }

    /// Whether the loss brings the promotion's banner, which is then closed.
    bool lossShowsTheBanner() {
        loseLevelFromTheMap(*this, LEVEL);
        const bool isShown = waitUntil([this] { return shown<PromotionDialog>() != nullptr; }, 3);
        if (isShown) {
            tap(shown<PromotionDialog>()->view()->getDisplayByName(NewAdventureMobile::BUTTON_MAIN));
            // Waits until the banner is gone, so that the next loss can't find this one and take
            // it for its own.
            waitUntil([] { return !context().get<Dialogs>().getDialogByClass<PromotionDialog>(false); }, 3);
        }
        return isShown;
    }

    void openCrossPromotion(const std::string& link, int forceTime = -1, bool withMainButton = true) {
        // A negative time is passed on as an empty Value, which means no countdown; zero and above
        // are handed over as they are.
        RMModule::showAdsWindow(link, PICTURE, forceTime < 0 ? Value() : Value(forceTime), withMainButton);
        ASSERT_TRUE(await("the banner", [this] { return shown<NewAdventureMobile>() != nullptr; }));
    }

    SettingsServer server;

private:
    void turn() override {
        // The provider's entry may not be loaded in the first turns, so each turn looks again. The
        // flag is exchanged only once the entry is there, because && stops before it otherwise,
        // and from then on the address is not touched. This runs before the base turn, so the game
        // doesn't get a turn with the entry loaded and the old address in it.
        if (const Value provider = Config::getGameSettingsConfig("promotionSettingsProvider");
            provider && !std::exchange(_isPatched, true)) {
            provider.set("url", server.url("/promotions/"));
        }
        HarnessTest::turn();
    }

    bool _isPatched = false;
};

TEST_F(PromotionsTest, WithOnlyAnEvenLossBannerTheSecondLossShowsItAndTheFirstAndThirdDoNot) {
    // Doubled braces are literal braces for fmt; the two single pairs take the picture and the
    // link.
    start(fmt::format(R"({{"success": true, "data": [{{"i": "{}", "a": "{}", "type": "level_failed_even"}}]}})",
                      PICTURE, LINK));
    ASSERT_TRUE(context().one<PromotionManager>().isReady());
    EXPECT_FALSE(lossShowsTheBanner());
    EXPECT_TRUE(lossShowsTheBanner());
    EXPECT_FALSE(lossShowsTheBanner());
    // Losses without a banner are counted as well: of the three, only the second is even and shows
    // one.
    EXPECT_EQ(context().one<PromotionManager>().looseCount(), 3);
}

// One case of a reply the game must withstand: `what` names it in the test's name and in failures,
// and a case without a delay is answered at once.
struct HostileReply {
    const char* what;
    std::string body;
    std::chrono::milliseconds delay{};
};

class HostilePromotionsTest : public PromotionsTest, public testing::WithParamInterface<HostileReply> {};

TEST_P(HostilePromotionsTest, AHostileServiceShowsNoBannerAndStopsNothing) {
    server.answer(GetParam().body, GetParam().delay);
    launchAtLevel(LEVEL);
    // Waiting two seconds past the service's own timeout lets the slow case run into it. The other
    // cases are settled by then too, so one wait serves them all.
    wait(SettingsService::TIMEOUT_SECONDS + 2);
    context().get<Dialogs>().hideAllDialogs(true);
    wait(1);
    // Values of the wrong types bind as far as they go and name no place of the game.
    EXPECT_FALSE(lossShowsTheBanner()) << GetParam().what;
    EXPECT_TRUE(MobileRoot::isReady());
}

// The huge body is valid JSON with 1048576 spaces inside an empty list, and the slow one is valid
// but comes ten minutes late. The malformed one breaks off inside the list.
INSTANTIATE_TEST_SUITE_P(
    Replies, HostilePromotionsTest,
    testing::Values(HostileReply{"malformed", R"({"success": true, "data": [{"i": "bannerFrostIsles")"},
                    HostileReply{"huge", R"({"success": true, "data": [)" + std::string(1 << 20, ' ') + "]}"},
                    HostileReply{"slow", R"({"success": true, "data": []})", std::chrono::minutes(10)},
                    HostileReply{"wrong types", R"({"success": true, "data": [{"i": 5, "a": [], "type": {}}]})"}),
    [](const testing::TestParamInfo<HostileReply>& info) {
        std::string name = info.param.what;
        // Test names in GoogleTest can't hold spaces, so "wrong types" becomes "wrongtypes".
        std::erase(name, ' ');
        return name;
    });

TEST_F(PromotionsTest, TheRequestNamesThePlayerTheLevelAndTheInstallAndLeavesOutANeverMadePayment) {
    start(R"({"success": false})");
    const httplib::Params query = server.queries().front();
    EXPECT_EQ(query.count("lp"), 0);
    for (const char* name : {"id", "l", "type", "it"}) {
        EXPECT_EQ(query.count(name), 1) << name;
    }
    EXPECT_EQ(query.find("type")->second, "default");
    EXPECT_TRUE(context().one<PromotionManager>().isReady()) << "a refusal makes ready, with no banners";
    EXPECT_FALSE(lossShowsTheBanner());
}

TEST_F(PromotionsTest, OnlyAWebLinkOpensAndAsOneValue) {
    start(R"({"success": false})");
    // Each of these has another scheme, holds a space or a line break, or is empty. A tap on the
    // ad must open nothing and leave the banner up.
    for (const std::string link : {"javascript:alert(1)", "file:///etc/passwd", "https://example.org/a b",
                                   "https://x.org/\n--new-window", "ftp://example.org/", ""}) {
        SCOPED_TRACE(link);
        openCrossPromotion(link);
        tap(shown<NewAdventureMobile>()->view()->getDisplayByName(NewAdventureMobile::AD_HOLDER));
        wait(1);
        EXPECT_TRUE(host().openedUrls().empty()) << link;
        ASSERT_TRUE(shown<NewAdventureMobile>()) << "a banner without a link to open stays: " << link;
        tap(shown<NewAdventureMobile>()->view()->getDisplayByName(NewAdventureMobile::BUTTON_MAIN));
        // The banner must be gone before the next link is tried, since a second window is not
        // opened over a first.
        ASSERT_TRUE(await("the banner's close", [] { return context().get<Dialogs>().dialogsCount() == 0; }));
    }
    // The characters &, $, the brackets and the semicolon have a meaning to a shell. The link must
    // arrive whole as a single entry, and opening it closes this banner.
    openCrossPromotion("https://example.org/skyrowan?a=1&b=$(reboot);id");
    tap(shown<NewAdventureMobile>()->view()->getDisplayByName(NewAdventureMobile::AD_HOLDER));
    wait(1);
    EXPECT_THAT(host().openedUrls(), testing::ElementsAre("https://example.org/skyrowan?a=1&b=$(reboot);id"));
    EXPECT_FALSE(context().get<Dialogs>().getDialogByClass<NewAdventureMobile>(false));
}

TEST_F(PromotionsTest, AfterItsCountdownTheBannerOpensItsLinkAtEveryCloseAndStays) {
    start(R"({"success": false})");
    openCrossPromotion(LINK, 3);
    NewAdventureMobile* banner = shown<NewAdventureMobile>();
    const auto timer = banner->view()->getTextFieldByName(NewAdventureMobile::COUNT_TIMER);
    ASSERT_TRUE(timer);
    EXPECT_FALSE(banner->view()->getDisplayByName(NewAdventureMobile::TITLE)->visible());
    std::vector<std::string> shownTimes;
    // The text is read after each second: a countdown of 3 gives 2, 1 and 0. Reaching zero is what
    // switches the banner to the forced redirect checked next.
    for (int second = 0; second < 3; ++second) {
        wait(1);
        shownTimes.push_back(timer->text());
    }
    EXPECT_THAT(shownTimes, testing::ElementsAre("00:00:02", "00:00:01", "00:00:00"));
    EXPECT_TRUE(banner->isForcedRedirect());
    // The close button and the back key each open the link once, which makes the two equal entries
    // below, and neither closes the banner.
    tap(banner->view()->getDisplayByName(NewAdventureMobile::BUTTON_CLOSE));
    pressBack();
    wait(1);
    EXPECT_THAT(host().openedUrls(), testing::ElementsAre(LINK, LINK));
    EXPECT_TRUE(shown<NewAdventureMobile>());
}

TEST_F(PromotionsTest, WithoutACountdownTheTitleStaysAndTheCloseButtonCloses) {
    start(R"({"success": false})");
    openCrossPromotion(LINK);
    NewAdventureMobile* banner = shown<NewAdventureMobile>();
    EXPECT_TRUE(banner->view()->getDisplayByName(NewAdventureMobile::TITLE)->visible());
    EXPECT_FALSE(banner->view()->getDisplayByName(NewAdventureMobile::ADDITIONAL_INFO)->visible());
    // A second window is never stacked on the first.
    RMModule::showAdsWindow(LINK, PICTURE, Value());
    wait(1);
    tap(banner->view()->getDisplayByName(NewAdventureMobile::BUTTON_CLOSE));
    wait(1);
    EXPECT_FALSE(context().get<Dialogs>().getDialogByClass<NewAdventureMobile>(false));
    EXPECT_TRUE(host().openedUrls().empty());
}

} // namespace
} // namespace skyrowan
