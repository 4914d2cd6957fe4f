/*
 * Launches the game against a loopback server that gives one and the same signed save to every
 * request, and reads what the game made of it. A case builds its reply, plays it into a run apart
 * with a fresh save folder, and compares the level, the highest history entry and both balances as
 * one JSON list. A save beyond what play can reach has to leave a new player's state, while a
 * plausible one comes through whole.
 */
#include "devserver/LoopbackServer.h"
#include "engine/core/Json.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/save/GameSave.h"
#include "game/records/save/HistoryItemContract.h"
#include "game/server/transport/HTTPTalk.h"
#include "game/session/Context.h"
#include "game/shell/MobileRoot.h"
#include "support/Harness.h"
#include "tools/devserver/PackagedServer.h"

namespace skyrowan {
namespace {

/// A server's copy of the save, with each level up to `lastWon` won, signed as the game's server signs it.
std::string signedSave(int lastWon, double coins, double soft, int level) {
    const Value history = Value::list();
    for (int won = 1; won <= lastWon; ++won) {
        history.push(Value::map({{"level", won}, {"scores", 1000}, {"stars", 1}}));
    }
    const Value save = Value::map({{"success", true},
                                   {"history", history},
                                   {"game", Value::map({{"currency", coins}, {"soft", soft}, {"level", level}})}});
    // The signature fits the packaged key, so a refused case is refused for its contents.
    return Json::write(Value::map({{"_s", HTTPTalk(packagedRules().signingKey).sign(save)}}));
}

/// The level, the highest history entry and the balances of the save after a launch against the server.
Value adopted(const std::string& reply) {
    const LoopbackServer server([&reply](const std::string&) { return reply; });
    const TemporaryFolder device;
    return Harness::runApart(
        {.boot = Boot::Nothing, .host = {.saveFolder = device.path(), .serverUrl = server.url()}}, [](Harness& game) {
            game.launch();
            game.await("the first screen", [] { return MobileRoot::isReady(); });
            settle(game);
            const auto save = context().get<GameSave>().startGameContract();
            // The adopted history reaches one level past the last win: 20 wins with level 21 give
            // 21 here, and a new player gives 1.
            int highest = 0;
            for (const HistoryItemContract* entry : *save->history()) {
                highest = std::max(highest, entry->level());
            }
            return Value::list({save->game->level, highest, save->game->currency, save->game->soft});
        });
}

TEST(SignedRepliesTest, ASaveThatNoPlayCouldReachIsRefusedAndOneWithinTheCampaignIsAdopted) {
    // Each refused case oversteps in a single value, yet the whole reply has to be dropped: 1300
    // wins come with the harmless level 1.
    const struct {
        std::string_view name;
        std::string reply;
        std::string_view adopted;
    } cases[] = {
        {"within reach", signedSave(20, 5000, 300, 21), "[21,21,5000,300]"},
        {"the last level won", signedSave(1140, 0, 0, 1141), "[1141,1141,0,0]"},
        {"a level past the campaign", signedSave(0, 0, 0, 99'999), "[1,1,0,0]"},
        {"a history past the campaign", signedSave(1300, 0, 0, 1), "[1,1,0,0]"},
        {"coins past play", signedSave(0, 999'999'999, 0, 1), "[1,1,0,0]"},
        {"soft currency past play", signedSave(0, 0, 999'999'999, 1), "[1,1,0,0]"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(Json::write(adopted(each.reply)), each.adopted);
    }
}

} // namespace
} // namespace skyrowan
