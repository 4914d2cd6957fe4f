/*
 * Drives ServerAPIWeb over HTTP against a server in the same process and compares the fields that
 * arrive with those expected. A request reaches RecordingServer, which logs a stripped copy of its
 * fields and passes the untouched envelope to a GameServer, whose answer goes back to the
 * connector's callback. The balance updates are checked without that server, since they have to
 * finish inside the call itself.
 */
#include "devserver/GameServer.h"
#include "devserver/LoopbackServer.h"
#include "engine/core/Json.h"
#include "engine/host/Http.h"
#include "game/server/connector/ServerAPIWeb.h"
#include "game/server/transport/HTTPTalk.h"
#include "game/shell/MobileRoot.h"
#include "playtest/driver/TemporaryFolder.h"
#include "support/Harness.h"
#include "tools/devserver/PackagedServer.h"

#include <mutex>

namespace skyrowan {
namespace {

/// The fields of each request that reaches the server, without those that every request carries.
class RecordingServer {
public:
    RecordingServer() : _talk(_rules.signingKey) {}

    // Returns a copy made under the lock, so a test can walk through it while the server goes on
    // appending.
    std::vector<std::string> requests() {
        const std::lock_guard lock(_mutex);
        return _requests;
    }
    const std::string& url() const { return _server.url(); }

private:
    // Logs the request before the game answers it, so whoever has seen a reply can count on
    // finding its request in the list.
    std::string respond(const std::string& envelope) {
        const Value fields = _talk.unsign(envelope);
        for (const char* common : {"appID", "social", "referer", "auth_key", "token", "SID", "me", "v", "lang"}) {
            // SID stays for AcceptGift alone, where the test expects it among the operation's own
            // fields. "method" is not on the list, so this check holds through the whole loop.
            if (std::string_view(common) != "SID" || fields["method"] != "AcceptGift") {
                fields.erase(common);
            }
        }
        {
            const std::lock_guard lock(_mutex);
            _requests.push_back(Json::write(fields));
        }
        return _game.respond(envelope);
    }

    TemporaryFolder _folder;
    // Has to stand before _talk and _game, which are built from it in order of declaration.
    ServerRules _rules = packagedRules();
    HTTPTalk _talk;
    GameServer _game{_folder.path() / "server.db", _rules};
    std::mutex _mutex;
    std::vector<std::string> _requests;
    // Declared last, so the members that its callback uses are built before it and destroyed after
    // it.
    LoopbackServer _server{[this](const std::string& envelope) { return respond(envelope); }};
};

TEST(WebConnectorTest, EachOperationSendsItsOwnMethodWithItsFieldsAndHandsTheReplyOn) {
    RecordingServer server;
    Harness game({.boot = Boot::Game, .host = {.serverUrl = server.url()}});
    game.await("the first screen", [] { return MobileRoot::isReady(); });
    game.await("the start's requests", [&] { return !game.host().http().isBusy(); });
    // Requests of the game's start are in the log too; taken once the connection is idle, this
    // count marks where the test's own begin.
    const std::size_t before = server.requests().size();

    const auto web = make<ServerAPIWeb>();
    int replies = 0;
    // Only a reply with a string "method" counts, so an empty one would leave the wait below short
    // of 10.
    const AnswerCallback count = callback([&](const Value& reply) { replies += reply["method"].isString() ? 1 : 0; });
    web->playGame(count, 8, {5, 12}, "Lobby", Value::map({{"boosters", "x"}, {"extra", 1}}));
    web->playGame(count, 9, {}, "Lobby", {});
    web->endGame(count, 1200, "k", "Lobby", "");
    web->buyItems(count, 3, 0, "", 0, 0, -1);
    // Level 8, item 4 and step 0 are all sent here, while the call above, with 0, 0 and -1, sends
    // none of them: a step of 0 is a real value.
    web->buyItems(count, 3, 8, "Realm1", 1, 4, 0);
    web->useDailyBonus("wheel", count, "", 0);
    web->getFriends(count, "a,b", 8, "level", -1);
    web->acceptGift(count, 42);
    web->setTutorial(count, "t1", "Lobby", Value::list({1}));
    web->endBonusGame(count, 10, "k", "log");
    game.await("the replies", [&] { return replies == 10; });

    const std::vector<std::string> sent = server.requests();
    // The requests travel side by side, so they may arrive in any order.
    ASSERT_EQ(sent.size() - before, 10u);
    EXPECT_THAT(std::vector(sent.begin() + static_cast<std::ptrdiff_t>(before), sent.end()),
                testing::UnorderedElementsAre(
                    R"({"level":8,"boosters":"x","extra":1,"method":"PlayGame"})",
                    R"({"level":9,"boosters":"","method":"PlayGame"})",
                    R"({"scores":1200,"key":"k","method":"EndGame"})", R"({"id":3,"type":0,"method":"BuyItems"})",
                    R"({"id":3,"type":1,"step":0,"specialItem":4,"level":8,"method":"BuyItems"})",
                    R"({"dbType":"wheel","method":"UseDailyBonus"})",
                    R"({"sids":"a,b","level":8,"type":"level","method":"GetFriends"})",
                    testing::MatchesRegex(R"(\{"SID":".+","id":42,"method":"AcceptGift"\})"),
                    R"({"tutorial":"t1","inv":[1],"method":"SetTutorial"})",
                    R"({"scores":10,"key":"k","_log":"log","method":"EndBonusGame"})"));
}

TEST(WebConnectorTest, BalanceUpdatesSendNothingAndCallBackAtOnceWithNothing) {
    Harness game({.boot = Boot::Stage});
    const auto web = make<ServerAPIWeb>();
    std::vector<bool> empty;
    const AnswerCallback note = callback([&](const Value& reply) { empty.push_back(!reply); });
    web->updateBalance(10, note);
    web->updateSoftBalance(10, note);
    web->updateHardAndSoftBalance(10, 10, note);
    // Read without waiting: a callback that came later would leave fewer than three entries.
    EXPECT_EQ(empty, std::vector<bool>(3, true));
    EXPECT_EQ(game.host().http().requestCount(), 0);
    EXPECT_TRUE(web->isRealHistoryAccepted());
}

} // namespace
} // namespace skyrowan
