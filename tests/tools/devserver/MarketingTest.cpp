/*
 * Takes a player's last life in a running game and checks where the resulting no-lives event ends
 * up. With a loopback server the event is posted there, the marketing server records it, and the
 * cross-promotion opens in the game. Without one the event is written to the journal and the count
 * of HTTP requests stays as it was. Both tests launch at a level and hide the open dialogs before
 * the lives are taken.
 */
#include "devserver/GameServer.h"
#include "devserver/LoopbackServer.h"
#include "devserver/MarketingServer.h"
#include "engine/core/Json.h"
#include "engine/host/Host.h"
#include "engine/host/HostOptions.h"
#include "engine/host/Http.h"
#include "engine/services/Journal.h"
#include "game/player/AppUserModel.h"
#include "game/server/settings/SettingsService.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shop/banners/NewAdventureMobile.h"
#include "game/ui/dialogs/Dialogs.h"
#include "playtest/driver/TemporaryFolder.h"
#include "support/Harness.h"
#include "tools/devserver/PackagedServer.h"

#include <httplib.h>

namespace skyrowan {
namespace {

/// The "query" of a posted form, parsed.
Value queryOf(const std::string& form) {
    // Parsing undoes the form's escapes, so a content of query=%7B%22l%22%3A0%7D gives the map
    // {"l":0}. A form without the field gives an absent Value, which then fails the comparisons in
    // the test.
    httplib::Params fields;
    httplib::detail::parse_query_text(form, fields);
    const auto query = fields.find("query");
    return query == fields.end() ? Value() : Json::parse(query->second);
}

/// Takes the player from one life to none, as the end of a level does.
void loseTheLastLife(Harness& game) {
    // Both tests expect one event from the whole sequence, so neither the step to 1 nor the
    // repeated 1 may post one. The wait lets the game run on with one life before the drop to 0.
    Main::userModel()->setLives(2, "test");
    Main::userModel()->setLives(1, "test");
    Main::userModel()->setLives(1, "test");
    game.wait(1);
    Main::userModel()->setLives(0, "test");
    game.wait(2);
}

class MarketingTest : public testing::Test {
protected:
    // The order of the members matters: the loopback server's handlers call the two servers above
    // it, so it is made last and destroyed first, and the folder outlives the database inside it.
    TemporaryFolder serverFolder;
    GameServer game{serverFolder / "server.db", packagedRules()};
    MarketingServer marketing{serverFolder / "server.db", packageFolder()};
    LoopbackServer server{[this](const std::string& envelope) { return game.respond(envelope); }, 0, nullptr,
                          [this](const std::string& method, const std::string& path, const std::string& content) {
                              return marketing.respond(method, path, content);
                          }};
};

TEST_F(MarketingTest, TheLastLifeLostPostsOneEventWithNoLivesAndItsAnswerOpensTheCrossPromotion) {
    Harness player({.boot = Boot::Nothing, .host = {.serverUrl = server.url()}});
    player.launchAtLevel(4);
    player.wait(3);
    context().get<Dialogs>().hideAllDialogs(true);
    // Both dates must be set before the life is lost, because the event carries them as "it" and
    // "lp".
    Main::userModel()->setDateRegistration("2026-01-15 12:00:01");
    Main::userModel()->setLastPay("2026-02-01 08:30:00");
    loseTheLastLife(player);

    std::vector<Value> events;
    // A row holds the method, the path and the content, in that order. Requests other than POST
    // are passed over, so they don't count as events.
    for (const Database::Row& row : marketing.received()) {
        if (Value(row[0]).toString() == "POST") {
            EXPECT_EQ(Value(row[1]).toString(), "/app/y/event/no_lives");
            events.push_back(queryOf(Value(row[2]).toString()));
        }
    }
    // This has to stop the test on failure, since the lines below index the first event.
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0]["l"], Value(0));
    std::vector<std::string> keys;
    for (const auto& [key, value] : events[0].members()) {
        keys.push_back(key);
    }
    // The keys may come in any order, but one missing or one too many fails.
    EXPECT_THAT(keys, testing::UnorderedElementsAre("fb", "l", "lp", "cl", "it"));
    // The dates go back as the server sent them.
    EXPECT_EQ(events[0]["it"], Value("2026-01-15 12:00:01"));
    EXPECT_EQ(events[0]["lp"], Value("2026-02-01 08:30:00"));
    EXPECT_TRUE(player.await("the cross-promotion", [] { return NewAdventureMobile::hasInstance(); }));
}

TEST(MarketingWithoutServerTest, TheLastLifeLostGoesToTheJournalAndNothingLeavesTheMachine) {
    Harness player({.boot = Boot::Nothing});
    player.launchAtLevel(4);
    player.wait(3);
    context().get<Dialogs>().hideAllDialogs(true);
    // Counted after the launch, so that only requests made by the loss of the life could change
    // it.
    const int requests = player.host().http().requestCount();
    loseTheLastLife(player);
    EXPECT_EQ(player.host().http().requestCount(), requests);
    int posted = 0;
    for (const Value& entry : Host::instance().journal().read()) {
        if (entry["service"].toString() == SettingsService::JOURNAL_SERVICE) {
            EXPECT_EQ(entry["event"].toString(), "/app/y/event/no_lives");
            // The journal keeps the query as JSON text inside the entry's data, so it is parsed a
            // second time here.
            EXPECT_EQ(Json::parse(entry["data"]["query"].toString())["l"], Value(0));
            ++posted;
        }
    }
    // Without this count, a journal with no such entry would pass the loop above unnoticed.
    EXPECT_EQ(posted, 1);
    EXPECT_FALSE(NewAdventureMobile::hasInstance());
}

} // namespace
} // namespace skyrowan
