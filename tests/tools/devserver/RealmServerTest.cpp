/*
 * Runs the game several times against one save folder and one server database, and checks which
 * realms each launch is offered as a run is started and ended. A launch waits for the first screen
 * and the last reply before the test's own steps, which return their findings as a Value that is
 * compared as JSON. The same rules are checked with the server and on the device alone. The
 * remaining tests ask for a realm's levels and play the scheduled realm through by touches.
 */
#include "devserver/GameServer.h"
#include "devserver/LoopbackServer.h"
#include "engine/core/Json.h"
#include "engine/host/HostOptions.h"
#include "engine/host/Http.h"
#include "foundation/config/Config.h"
#include "game/player/contracts/Answer.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/save/GameSave.h"
#include "game/server/Server.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/Realms.h"
#include "support/FileContents.h"
#include "support/Harness.h"
#include "support/Journeys.h"
#include "tools/devserver/PackagedServer.h"

namespace skyrowan {
namespace {

/// Half a day into the schedule's cycle, where the extra-server realm runs; the game's headless calendar starts there.
constexpr Milliseconds SERVER_NOW = 1'768'478'400'000;
constexpr auto REALM = "EES1";

// Read afresh at each call, so that it shows the contract as it stands after the latest answer.
// The callers use it without a null check, so ask only once the game has launched.
Ref<StartGameContract> save() {
    return context().get<GameSave>().startGameContract();
}

/// The realms that the save's extra-server list offers.
std::string offered() {
    // Empty slots are skipped and the keys are joined by commas: A and B give "A,B", and no offer
    // gives an empty string.
    std::string keys;
    for (const auto& slot : save()->questConditions) {
        for (const auto& entry : slot ? slot->data : std::vector<Ref<QuestDataItem>>{}) {
            keys += (keys.empty() ? "" : ",") + entry->data()->key;
        }
    }
    return keys;
}

class RealmServerTest : public testing::Test {
protected:
    /// One run of the real game with the realms switched on; gives what `play` returns.
    /// Without the server when `serverUrl` is empty.
    Value launch(const std::function<Value(Driver&)>& play, std::optional<std::string> serverUrl = {}) const {
        // An absent URL means the fixture's server, while an empty string is a value of its own
        // and stays empty. The save folder is the same for every launch of a test, so each run
        // goes on from the save of the one before.
        const DriverOptions options{
            .boot = Boot::Nothing,
            .host = {.saveFolder = device.path(), .serverUrl = serverUrl.value_or(server.url())}};
        return Harness::runApart(options, [&](Harness& game) {
            // Switched on before the launch, so that the realms already count when the game starts
            // up.
            Realms::setShippedRealmsOn(true);
            game.launch();
            game.await("the first screen", [] { return MobileRoot::isReady(); });
            // The first screen may stand while requests are still on their way; waiting for them
            // lets `play` read the save after their replies.
            settle(game);
            return play(game);
        });
    }

    // Sends one realm request, given as a pointer to a member of Server, and turns its callback
    // into a return value.
    static Value ask(Driver& game, void (Server::*request)(AnswerCallback, const std::string&),
                     const std::string& realm) {
        // Absent stands for "not answered yet". The callback writes to this local, so the wait
        // below must come before the return.
        Value answer;
        (context().get<Server>().*request)(callback([&answer](const Value& reply) { answer = reply; }), realm);
        game.await("the answer", [&] { return !answer.isAbsent(); });
        settle(game);
        return answer;
    }

    TemporaryFolder device;
    TemporaryFolder serverFolder;
    // The server's clock stands still at a moment when the realm is scheduled, so the result
    // doesn't depend on the day the tests run.
    GameServer game{serverFolder / "server.db", packagedRules(), [] { return SERVER_NOW; }};
    LoopbackServer server{[this](const std::string& envelope) { return game.respond(envelope); }};
};

TEST_F(RealmServerTest, TheServerOffersTheScheduledRunKeepsItsStartAndOffersItNoMoreOnceEnded) {
    const Value first = launch([](Driver& driver) {
        // Taken before the request, so it shows what the launch itself brought.
        const std::string before = offered();
        const Value started = ask(driver, &Server::startRealm, REALM);
        // The record is read from the first slot's first entry; a start above 0 marks the run as
        // begun. An empty list gives null, reported as false.
        const auto record = save()->questConditions.empty() ? nullptr : save()->questConditions[0]->data[0]->data();
        return Value::list({before, Answer::isSuccess(started), record ? record->start() > 0 : false});
    });
    EXPECT_EQ(Json::write(first), R"(["EES1",true,true])");
    const Value second = launch([](Driver& driver) {
        const std::string before = offered();
        ask(driver, &Server::endRealm, REALM);
        return Value::list({before});
    });
    EXPECT_EQ(Json::write(second), R"(["EES1"])") << "the relaunch is offered the begun run";
    const Value third = launch([](Driver&) { return Value::list({offered()}); });
    // No offer shows as a list holding one empty string, not as an empty list.
    EXPECT_EQ(Json::write(third), R"([""])") << "the server remembers the end";
}

TEST_F(RealmServerTest, WithoutTheServerTheDeviceKeepsTheSameRules) {
    const Value answers = launch(
        [](Driver& driver) {
            const std::string before = offered();
            const bool started = Answer::isSuccess(ask(driver, &Server::startRealm, REALM));
            ask(driver, &Server::endRealm, REALM);
            // The end was asked for just before, in the same run, so this start must be refused.
            const bool restarted = Answer::isSuccess(ask(driver, &Server::startRealm, REALM));
            return Value::list({before, started, restarted});
        },
        "");
    EXPECT_EQ(Json::write(answers), R"(["EES1",true,false])") << "an ended run cannot begin again";
    // A new launch from the same save folder, so the end must have been saved on the device.
    EXPECT_EQ(Json::write(launch([](Driver&) { return Value::list({offered()}); }, "")), R"([""])");
}

TEST_F(RealmServerTest, TheServerHandsOutARealmsLevelsFromThePackage) {
    const Value answers = launch([](Driver& driver) {
        const Value levels = ask(driver, &Server::getInfoLevels, "BEES1");
        const Value unknown = ask(driver, &Server::getInfoLevels, "nowhere");
        // Gives the number of levels for the first realm, but only the success of the answer for
        // the unknown one.
        return Value::list({Answer::field(levels, "levels").size(), Answer::isSuccess(unknown)});
    });
    EXPECT_EQ(Json::write(answers), R"([9,true])") << "an unscheduled realm is the device's to answer";
}

TEST_F(RealmServerTest, APlayerGoesThroughTheScheduledRealmByTouchesAndTheServerKeepsItsEnd) {
    // The played run gets the fixture's own server and save folder, so the launch below sees what
    // it left behind.
    const Value last = lastOf(
        play({"realms", "--realm", REALM, "--server", server.url(), "--save-dir", device.path().string(), "--json"}));
    EXPECT_EQ(last["outcome"].toString(), "arrived");
    // The coins must grow by exactly the first reward, so a reward paid twice or a charge along
    // the way would fail here.
    EXPECT_EQ(last["coins"].toNumber() - last["coinsBefore"].toNumber(), last["rewards"][0].toNumber());
    const Value after = launch([](Driver&) { return Value::list({offered()}); });
    EXPECT_EQ(Json::write(after), R"([""])") << "the won run is over for the server too";
}

} // namespace
} // namespace skyrowan
