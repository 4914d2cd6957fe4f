/*
 * Runs the real game against a settings server that the test controls and checks which shop offer
 * appears, after which event and how often. The fixture redirects the game's offer settings to
 * that server during loading, clears the dialogs that come with the launch, and then reads the
 * offered product from whichever offer dialog is on screen. Tests prompt the offer manager with a
 * loss, a closed bank, a panel action or a game start, or skip the screen and question parsed
 * settings directly. The server's answer has to be set before the launch, because the game asks
 * for its settings while starting.
 */
#include "engine/core/Json.h"
#include "engine/services/Services.h"
#include "engine/services/local/LocalStoreBilling.h"
#include "foundation/config/Config.h"
#include "game/level/dialogs/LevelFailedIngameMobile.h"
#include "game/level/dialogs/LevelFailedMobile.h"
#include "game/player/AppUserModel.h"
#include "game/player/Ledger.h"
#include "game/player/contracts/ItemContract.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/rewards/OfferWithBoosters.h"
#include "game/server/settings/SettingsService.h"
#include "game/session/Context.h"
#include "game/shell/Frame.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/UserModel.h"
#include "game/shop/Billing.h"
#include "game/shop/OfferManager.h"
#include "game/shop/billing/CurrencyItem.h"
#include "game/shop/offers/OfferServerAPI.h"
#include "game/shop/offers/OfferSettingsConfig.h"
#include "game/shop/offers/OfferWindowMobile.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"
#include "playtest/driver/ChildProcess.h"
#include "playtest/driver/TemporaryFolder.h"
#include "support/Harness.h"
#include "support/SettingsServer.h"

#include <csignal>

namespace skyrowan {
namespace {

using namespace std::chrono_literals;

constexpr auto OFFER = "com.lumenfold.skyrowanfr.offer";
constexpr auto OFFER_TWO = "com.lumenfold.skyrowanfr.offertwo";
// The launch level, also passed to the offer calls, so that the running game and the checks agree
// on where the player stands.
constexpr int LUL = 8;

/// Settings of the service's form with these offer items.
std::string reply(std::string_view items) {
    // Doubled braces are fmt's escape for literal ones, so only the pair inside the inner brackets
    // takes the items. An empty argument still gives a well-formed success whose offerItems list
    // is empty.
    return fmt::format(R"({{"success": true, "data": [{{"offerItems": [{}]}}]}})", items);
}

/// The real game at level 8, whose offer settings come from the test's server.
class OffersTest : public HarnessTest {
protected:
    // Booting is left to start(), since the server's answer and the built-in items must exist
    // before the game loads.
    OffersTest() : HarnessTest({.boot = Boot::Nothing}) {}

    // The default for the built-in items is an empty list, so an offer seen in such a test can
    // only come from the server. Both members are filled before launchAtLevel(), because turn()
    // reads them during the launch.
    void start(const std::string& firstReply, const Value& builtIn = Value::map({{"offerItems", Value::list()}})) {
        server.answer(firstReply);
        _builtIn = builtIn;
        launchAtLevel(LUL);
        wait(3);
        context().get<Dialogs>().hideAllDialogs(true);
        wait(1);
    }

    OfferManager& offers() { return context().one<OfferManager>(); }

    /// The product of the offer dialog that the queue has shown, or "" when there is none.
    std::string offered() {
        // Gives the dialog queue time to bring up what was just asked for; without the pause a
        // dialog still queued would read as no offer.
        wait(1);
        Dialogs& dialogs = context().get<Dialogs>();
        const auto* plain = dialogs.getDialogByType<OfferWindowMobile>();
        const auto* bundle = dialogs.getDialogByType<OfferWithBoosters>();
        // An offer can be on screen in either of two dialog types. The plain window is looked at
        // first, and a dialog without a product counts as no offer.
        const CurrencyItem* product = plain ? plain->product().get() : bundle ? bundle->product().get() : nullptr;
        return product ? product->iapKey : "";
    }

    /// The offer after a loss, after which its dialog goes.
    std::string afterLoss() {
        // The dialog is hidden before returning because offered() looks up whatever is open: a
        // leftover offer would be reported again for the next loss.
        offers().showAfterLoose(LUL);
        const std::string product = offered();
        context().get<Dialogs>().hideAllDialogs(true);
        wait(1);
        return product;
    }

    SettingsServer server;

private:
    /// Enters the host between the loading of the game's settings and their use.
    void turn() override {
        // Runs on each turn of the host, while the provider's settings exist only once the config
        // has loaded. The order of the two conditions matters: the flag is set only after a
        // provider was found, so early turns don't use up the one patch. Patching comes before the
        // base turn, so the game goes on with the test's address already in place.
        if (const Value provider = Config::getGameSettingsConfig("offerSettingsProvider");
            provider && !std::exchange(_isPatched, true)) {
            provider.set("url", server.url("/offers/"));
            Config::getGameSettingsConfig("offerSettings").set("offerItems", _builtIn["offerItems"]);
        }
        HarnessTest::turn();
    }

    // Offer items put into the game's own config, in force until a qualifying server reply
    // replaces them.
    Value _builtIn;
    bool _isPatched = false;
};

// Without a showLimit a location never passes, and -1 lifts the limit. The start level is
// inclusive, so 20 refuses level 19 and admits 20. A player who fails userTypes can still pass
// through orUserTypes.
TEST_F(OffersTest, ALocationPassesByItsLimitLevelAndKindOfPlayer) {
    start(reply(""));
    struct Case {
        const char* location;
        int lul;
        bool passes;
    };
    const Case cases[] = {
        {R"({"type": "loose"})", LUL, false},
        {R"({"type": "loose", "showLimit": -1})", LUL, true},
        {R"({"type": "loose", "showLimit": 1, "lvlStart": 20})", 19, false},
        {R"({"type": "loose", "showLimit": 1, "lvlStart": 20})", 20, true},
        {R"({"type": "loose", "showLimit": 1, "userTypes": ["pay"]})", LUL, false},
        {R"({"type": "loose", "showLimit": 1, "userTypes": ["pay"], "orUserTypes": ["free"]})", LUL, true},
        {R"({"type": "loose", "showLimit": 1, "boughtProducts": ["x", "y"]})", LUL, false},
    };
    for (const Case& one : cases) {
        EXPECT_EQ(make<OfferLocationConfig>(Json::parse(one.location))->canShowInLocation(one.lul), one.passes)
            << one.location << " at " << one.lul;
    }
    // Asking does not use up the limit, only onShow() does. With a limit of 2 the checks see 0, 1
    // and 2 showings, hence true, true, false.
    const auto limited = make<OfferLocationConfig>(Json::parse(R"({"type": "loose", "showLimit": 2})"));
    for (const bool passes : {true, true, false}) {
        EXPECT_EQ(limited->canShowInLocation(LUL), passes);
        limited->onShow();
    }
    // Buying one of the two listed products is enough: the description refused in the last row
    // passes once "y" is bought, though "x" never was.
    context().get<Billing>().updateBoughtItemsCount("y");
    EXPECT_TRUE(make<OfferLocationConfig>(Json::parse(cases[6].location))->canShowInLocation(LUL));
}

TEST_F(OffersTest, ABoughtItemIsSkippedUnlessItIgnoresItsCountAndTheHighestPriorityComesFirst) {
    start(reply(""));
    const auto settings = OfferSettingsConfig::from(Json::parse(
        R"({"offerItems": [{"id": "a", "priority": 5, "locations": [{"type": "loose", "showLimit": -1}]},
                           {"id": "b", "priority": 9, "isIgnoreBoughtCounter": true,
                            "locations": [{"type": "loose", "showLimit": -1}]}]})"));
    // Item "b" comes second in the JSON but has priority 9 against 5, so it moves to index 0. The
    // size is asserted first because the lines below index the list.
    ASSERT_EQ(settings->offerItems().size(), 2);
    EXPECT_EQ(settings->offerItems()[0]->id, "b");
    // Both items are now bought, so the difference in the two checks below comes from
    // isIgnoreBoughtCounter alone.
    context().get<Billing>().updateBoughtItemsCount("a");
    context().get<Billing>().updateBoughtItemsCount("b");
    EXPECT_FALSE(settings->offerItems()[1]->canShowInLocation(LUL, "loose"));
    EXPECT_TRUE(settings->offerItems()[0]->canShowInLocation(LUL, "loose"));
    EXPECT_TRUE(settings->getOfferItemsSettingsByType("bankClose").empty());
}

TEST_F(OffersTest, AChainIsOfferedTopDownEachUntilBoughtAndTheLastStaysOnOffer) {
    // The priorities 3 and 1 make the chain: the first product is offered until it is bought, then
    // the second.
    start(reply(fmt::format(R"({{"id": "{}", "priority": 3, "locations": [{{"type": "loose", "showLimit": -1}}]}},
                               {{"id": "{}", "priority": 1, "locations": [{{"type": "loose", "showLimit": -1}}]}})",
                            OFFER, OFFER_TWO)));
    ASSERT_TRUE(offers().isReady());
    EXPECT_EQ(afterLoss(), OFFER);
    context().get<Billing>().updateBoughtItemsCount(OFFER);
    EXPECT_EQ(afterLoss(), OFFER_TWO);
    // With both products bought nothing unbought is left, yet the last of the chain is still
    // offered.
    context().get<Billing>().updateBoughtItemsCount(OFFER_TWO);
    EXPECT_EQ(afterLoss(), OFFER_TWO);
}

TEST_F(OffersTest, CountedLocationsAlternateByLossAndStopAtTheirLimitWhileLooseOnesAreNotCounted) {
    start(reply(
        fmt::format(R"({{"id": "{}", "priority": 3, "locations": [{{"type": "looseOdd", "showLimit": 2}}]}})", OFFER)));
    std::vector<std::string> shown;
    // Losses 1 and 3 are odd and use up the limit of 2. Losses 2 and 4 have the wrong parity, and
    // loss 5 is odd again but finds the limit spent.
    for (int loss = 1; loss <= 5; ++loss) {
        shown.push_back(afterLoss());
    }
    EXPECT_THAT(shown, testing::ElementsAre(OFFER, "", OFFER, "", ""));

    const auto loose = OfferSettingsConfig::from(Json::parse(fmt::format(
        R"({{"offerItems": [{{"id": "{}", "locations": [{{"type": "loose", "showLimit": 1}}]}}]}})", OFFER)));
    // Swaps the items in the running manager without another server reply. The plain "loose"
    // location has a limit of 1 and is still offered twice, as showing it adds nothing to its
    // count.
    offers().config()->setOfferItems(loose->offerItems());
    EXPECT_EQ(afterLoss(), OFFER);
    EXPECT_EQ(afterLoss(), OFFER);
}

TEST_F(OffersTest, ABankClosedAfterAPurchaseStillCountsTowardsTheParity) {
    start(reply(fmt::format(R"({{"id": "{}", "locations": [{{"type": "bankCloseEven", "showLimit": -1}}]}},
                               {{"id": "{}", "locations": [{{"type": "bankCloseOdd", "showLimit": -1}}]}})",
                            OFFER, OFFER_TWO)));
    // This closing follows a purchase and shows nothing, but it counts as number 1. The next
    // closing is therefore number 2 and gets the even offer, and the one after it is number 3 and
    // gets the odd one.
    offers().showAfterBankClose(LUL, true);
    EXPECT_EQ(offered(), "");
    offers().showAfterBankClose(LUL, false);
    EXPECT_EQ(offered(), OFFER);
    // The even offer has to go first, or offered() would find it again after the third closing.
    context().get<Dialogs>().hideAllDialogs(true);
    wait(1);
    offers().showAfterBankClose(LUL, false);
    EXPECT_EQ(offered(), OFFER_TWO);
}

TEST_F(OffersTest, EachQueryValueIsEscapedOnceAndTheRequestNamesThePlayerTheLevelAndTheKind) {
    start(reply(""));
    const auto api = make<OfferServerAPI>();
    api->setup(Value::map({{"url", server.url("/offers/")}, {"type", "day one"}}));
    bool answered = false;
    // The id is chosen to show wrong escaping: unescaped, the ampersand would split it, the plus
    // would turn into a space and %41 into "A"; escaped twice, it would arrive with percent codes
    // in it.
    api->update("a&b=c+d %41", 7, "", callback([&answered](const Value&) { answered = true; }));
    ASSERT_TRUE(waitUntil([&answered] { return answered; }, 5));
    // The launch has sent a request of its own, so the one under test is the latest.
    const httplib::Params query = server.queries().back();
    // Fixes the total, so a parameter beyond the four read below fails the test.
    EXPECT_EQ(query.size(), 4);
    const auto value = [&query](const char* name) {
        const auto found = query.find(name);
        return found == query.end() ? std::string("absent") : found->second;
    };
    EXPECT_EQ(value("id"), "a&b=c+d %41");
    EXPECT_EQ(value("type"), "day one");
    EXPECT_EQ(value("l"), "7");
    EXPECT_EQ(value("mobile"), "true");
}

TEST_F(OffersTest, AFirstReplyThatIsNoJsonStillCompletesTheSetUpAndShowsNothing) {
    int completions = 0;
    // Registered before the launch, as the set-up completes during it and a later listener would
    // miss the event.
    context().bus().addEventListener(OfferManager::EVENT_SETUP_COMPLETE, callback([&completions] { ++completions; }));
    start("<html>not settings</html>");
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(offers().isReady());
    EXPECT_EQ(afterLoss(), "");
}

TEST_F(OffersTest, AHostileReplyKeepsTheSettingsInForceAndOnlyAQualifyingOneReplacesThem) {
    // The built-in item serves as a probe: as long as hasOfferItem() finds it, no reply has taken
    // its place.
    const Value builtIn = Json::parse(fmt::format(
        R"({{"offerItems": [{{"id": "{}", "locations": [{{"type": "panelAction", "showLimit": -1}}]}}]}})", OFFER));
    start(R"({"success": false, "data": [{"offerItems": []}]})", builtIn);
    ASSERT_TRUE(offers().isReady());
    EXPECT_TRUE(offers().hasOfferItem(OfferManager::PANEL_ACTION, LUL));
    struct Hostile {
        const char* what;
        std::string body;
        std::chrono::milliseconds delay{};
    };
    // None of these bodies carries an offer, so a reply wrongly accepted would make the probe item
    // vanish. The huge one is valid JSON padded with 1,048,576 spaces, which leaves its size as
    // the only ground for refusal.
    const Hostile hostiles[] = {
        {"no JSON", "{\"success\": true, \"data\": [{\"offerItems\""},
        {"huge", reply(std::string(1 << 20, ' '))},
        // Far longer than the game waits for it, however slow the machine.
        {"slow", reply(""), 10min},
        {"no settings first", R"({"success": true, "data": [{"nothing": 1}, {"offerItems": []}]})"},
        {"data no list", R"({"success": true, "data": {"offerItems": []}})"},
        {"success no truth", R"({"success": "yes", "data": [{"offerItems": []}]})"},
    };
    for (const Hostile& hostile : hostiles) {
        server.answer(hostile.body, hostile.delay);
        offers().updateOfferSettingsProvider(true);
        // Waits one second past the game's own timeout, so the slow request has been given up
        // before the check and can't spill into the next round.
        wait(SettingsService::TIMEOUT_SECONDS + 1);
        EXPECT_TRUE(offers().hasOfferItem(OfferManager::PANEL_ACTION, LUL)) << hostile.what;
    }
    // Wrong types inside an item bind as far as they go; the item names no product and is never offered.
    server.answer(R"({"success": true, "data": [{"offerItems": [{"id": 5, "priority": "high", "locations": 7}]}]})");
    offers().updateOfferSettingsProvider(true);
    wait(1);
    // The first entry of data has an offerItems list, which is all a reply needs to qualify, so
    // the built-in item is gone even though the new item is unusable.
    EXPECT_FALSE(offers().hasOfferItem(OfferManager::PANEL_ACTION, LUL));
    offers().showAfterPanelAction(LUL);
    EXPECT_EQ(offered(), "");
}

TEST_F(OffersTest, TheGameStartWaitsForLateSettingsAndGivesUpWhenTheQueueShows) {
    // The 8 second delay lets the game start pass before the settings arrive. start() is not used
    // here because it sets an answer without a delay and hides the dialogs.
    server.answer(
        reply(fmt::format(R"({{"id": "{}", "locations": [{{"type": "gameStart", "showLimit": -1}}]}})", OFFER)), 8s);
    launchAtLevel(LUL);
    // The start asked while the settings were still on their way, and the start dialogs have shown since.
    ASSERT_TRUE(waitUntil([this] { return offers().isReady(); }, 30));
    EXPECT_EQ(offered(), "");
    // Asked again with the settings at hand, the same location does offer its product, so the
    // empty result above came from the lateness and not from the item.
    offers().showAtferStartGame(LUL, true);
    EXPECT_EQ(offered(), OFFER);
}

} // namespace
} // namespace skyrowan
