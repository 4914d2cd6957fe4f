#include "engine/core/Json.h"
#include "game/player/save/SavedHistory.h"
#include "game/shell/DeviceHelper.h"
#include "game/shell/MobileRoot.h"
#include "support/Harness.h"
#include "tools/devserver/PackagedServer.h"

namespace skyrowan {
namespace {

/// Two copies of the game on one machine, each on a save folder of its own and both with the same seed, against one
/// development server: what one player's client sends must never reach the other's things.
class TwoPlayersTest : public testing::Test, public SocialServers {
protected:
    /// One run of the game on the player's folder, from its map; gives what `play` returns.
    Value launch(const std::string& folder, const std::function<Value(Harness&)>& play) const {
        const DriverOptions options{.boot = Boot::Nothing,
                                    .host = {.saveFolder = folders.path() / folder, .serverUrl = server.url()}};
        return Harness::runApart(options, [&](Harness& game) {
            game.launch();
            game.await("the first screen", [] { return MobileRoot::isReady(); });
            settle(game);
            return play(game);
        });
    }
};

TEST_F(TwoPlayersTest, EachSaveFolderHasADeviceIdOfItsOwnThatItKeepsAndItsOwnProgress) {
    const auto seen = [](Harness&) {
        return Value::map({{"id", DeviceHelper::deviceUniqueID()}, {"won", SavedHistory::getUserLul()}});
    };
    const Value ann = launch("ann", [&](Harness& game) {
        for (const int level : {1, 2, 3}) {
            winOnServer(game, level, 900'000);
        }
        return seen(game);
    });
    const Value ben = launch("ben", seen);
    const Value annAgain = launch("ann", seen);
    EXPECT_NE(ann["id"].toString(), ben["id"].toString());
    EXPECT_EQ(ann["id"].toString(), annAgain["id"].toString()) << "the id is kept in the save";
    EXPECT_EQ(ben["won"].toInt(), 0) << "a fresh save does not come back with the other's progress";
    EXPECT_EQ(annAgain["won"].toInt(), 3);
}

} // namespace
} // namespace skyrowan
