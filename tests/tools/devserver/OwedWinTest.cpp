#include "devserver/GameServer.h"
#include "devserver/LoopbackServer.h"
#include "engine/core/Json.h"
#include "game/player/AppUserModel.h"
#include "game/player/Ledger.h"
#include "game/player/MergeManager.h"
#include "game/player/contracts/RewardContract.h"
#include "game/player/levels/LevelRewardHelper.h"
#include "game/player/levels/OwedWins.h"
#include "game/server/Server.h"
#include "game/server/transport/HTTPTalk.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"
#include "game/shop/ShopMobile.h"
#include "playtest/driver/TemporaryFolder.h"
#include "support/FileContents.h"
#include "support/Harness.h"
#include "support/Kills.h"
#include "tools/devserver/PackagedServer.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

namespace skyrowan {
namespace {

using namespace std::chrono_literals;

/// A member of the social network.
constexpr auto MEMBER = "anna";

/// What the guaranteed win costs, as the package sells it.
constexpr int PRICE = 45;

/// The game server on loopback, which books every request it is sent and holds back the answer to the first that
/// `isHeld` picks until it is let go: a server that booked what the game told it while the game dies before the
/// answer. It marks a file once it holds one, so that the game's process can wait for that.
class HoldingServer {
public:
    using Picker = std::function<bool(const Value& request)>;

    HoldingServer(const std::filesystem::path& folder, Picker isHeld)
        : _heldMark(folder / "held"), _isHeld(std::move(isHeld)), _game(folder / "server.db", packagedRules()),
          _server([this](const std::string& envelope) { return respond(envelope); }) {}

    ~HoldingServer() { letGo(); }

    const std::string& url() const { return _server.url(); }
    GameServer& game() { return _game; }
    const std::filesystem::path& heldMark() const { return _heldMark; }
    /// Returns once the answer held back has gone, so that a game's process made after it finds no thread of the
    /// server in the middle of a request.
    void letGo() {
        _isLetGo = true;
        while (_isHolding) {
            std::this_thread::sleep_for(1ms);
        }
    }

private:
    std::string respond(const std::string& envelope) {
        const std::string reply = _game.respond(envelope);
        const Value request = _talk.unsign(envelope);
        if (_hasHeld || !request.isMap() || !_isHeld(request)) {
            return reply;
        }
        _hasHeld = true;
        _isHolding = true;
        putContents(_heldMark, "held");
        for (int waited = 0; !_isLetGo && waited < 60'000; waited += 10) {
            std::this_thread::sleep_for(10ms);
        }
        _isHolding = false;
        return reply;
    }

    std::filesystem::path _heldMark;
    Picker _isHeld;
    HTTPTalk _talk{packagedRules().signingKey};
    std::atomic<bool> _isLetGo = false;
    std::atomic<bool> _isHolding = false;
    bool _hasHeld = false;
    GameServer _game;
    LoopbackServer _server;
};

/// The report of the purchase: the balance after its price, which the server books.
bool isPurchaseReport(const Value& request) {
    return request["coin"].toNumber() == GuaranteedWinPurchase::COINS - PRICE;
}

/// The end of the won level: its score, which the server books.
bool isWinReport(const Value& request) {
    const Value scores = request["lvls"];
    return scores.isString() && Json::parse(scores.toString()).has(std::to_string(GuaranteedWinPurchase::LEVEL));
}

bool isMarked(const std::filesystem::path& file) {
    return std::filesystem::exists(file);
}

/// The end of a play that is killed once the server holds back its answer to what it booked: the reason it is too
/// late when the server books nothing.
std::function<std::string(Driver&)> untilHeld(const HoldingServer& server, std::string what, std::string otherwise) {
    return [&server, what = std::move(what), otherwise = std::move(otherwise)](Driver& game) {
        return game.await(what, [&server] { return isMarked(server.heldMark()); }) ? std::string() : otherwise;
    };
}

class OwedWinServerTest : public testing::Test {
protected:
    DriverOptions options(const std::string& serverUrl) const {
        return {.boot = Boot::Nothing, .host = {.saveFolder = _device.path(), .serverUrl = serverUrl}};
    }

    TemporaryFolder _device;
    TemporaryFolder _serverFolder;
};

TEST_F(OwedWinServerTest, AWinWhosePurchaseTheServerBookedBeforeTheGameDiedIsDeliveredOnce) {
    HoldingServer server(_serverFolder.path(), isPurchaseReport);
    ASSERT_NO_FATAL_FAILURE(killOnceCharged(
        options(server.url()), [](Driver& game) { GuaranteedWinPurchase::buy(game); },
        untilHeld(server, "the server's booking", "the server booked nothing")));
    server.letGo();

    const Value found = Harness::runApart(options(server.url()), [](Harness& game) {
        const Value relaunched = relaunchIntoOwedLevel(
            game, GuaranteedWinPurchase::LEVEL, GuaranteedWinPurchase::LEVEL_KEY, ShopMobile::ITEM_GUARANTEED_WIN);
        game.await("the win", [] { return !context().get<Server>().getIsGameStarted(); });
        settle(game);
        const Ref<RewardContract> reward =
            LevelRewardHelper::getLevelReward(Realms::REGULAR, GuaranteedWinPurchase::LEVEL, nullptr);
        return Value::map({{"relaunched", relaunched},
                           {"won", isWonInTheSave(GuaranteedWinPurchase::LEVEL)},
                           {"coins", context().get<Ledger>().balance(Ledger::COINS) - (reward ? reward->coins : 0)},
                           {"units", context().get<Ledger>().itemCount(ShopMobile::ITEM_GUARANTEED_WIN)},
                           {"owed", OwedWins::owed(GuaranteedWinPurchase::LEVEL_KEY).value_or(NOTHING_OWED)}});
    });
    const Value& relaunched = found["relaunched"];
    EXPECT_EQ(relaunched["coins"].toInt(), GuaranteedWinPurchase::COINS - PRICE) << "the price stays paid";
    EXPECT_EQ(relaunched["owed"].toInt(), 15);
    EXPECT_EQ(relaunched["units"].toInt(), 1);
    EXPECT_TRUE(found["won"].toBool());
    EXPECT_EQ(found["coins"].toInt(), GuaranteedWinPurchase::COINS - PRICE) << "nothing charged again";
    EXPECT_EQ(found["owed"].toInt(), NOTHING_OWED);
    EXPECT_EQ(found["units"].toInt(), 0);
}

/// A player on the device alone has the end of a level answered on the device at once; a member of the social network
/// waits for the server's answer.
struct Player {
    const char* who;
    bool isMember;
};

void PrintTo(const Player& player, std::ostream* out) {
    *out << player.who;
}

class OwedWinEndTest : public OwedWinServerTest, public testing::WithParamInterface<Player> {};

TEST_P(OwedWinEndTest, AWinThatTheServerBookedBeforeTheGameDiedIsNotDeliveredAgain) {
    HoldingServer server(_serverFolder.path(), isWinReport);
    const std::string secret = GetParam().isMember ? memberSecret(server.game(), MEMBER) : "";
    const auto joinTheNetwork = [&secret](Driver& game) {
        if (secret.empty()) {
            return;
        }
        MergeManager::setUserSocialId(MEMBER);
        keepMemberSecret(MEMBER, secret);
        context().get<Server>().getUserData(callback([] {}));
        settle(game);
    };
    ASSERT_NO_FATAL_FAILURE(killOnceCharged(
        options(server.url()),
        [&joinTheNetwork](Driver& game) { GuaranteedWinPurchase::buy(game, [&] { joinTheNetwork(game); }); },
        untilHeld(server, "the server's booking of the win", "the server booked no win")));
    server.letGo();

    const Value found = Harness::runApart(options(server.url()), [](Harness& game) {
        const Value relaunched = relaunchIntoOwedLevel(
            game, GuaranteedWinPurchase::LEVEL, GuaranteedWinPurchase::LEVEL_KEY, ShopMobile::ITEM_GUARANTEED_WIN);
        game.await("the first turn", isTurnReady);
        return Value::map({{"relaunched", relaunched}, {"livesInLevel", Main::userModel()->lives()}});
    });
    const Value& relaunched = found["relaunched"];
    EXPECT_TRUE(relaunched["won"].toBool()) << "the win was booked as it was sent";
    EXPECT_EQ(relaunched["owed"].toInt(), NOTHING_OWED) << "and settled with it";
    EXPECT_EQ(relaunched["units"].toInt(), 0);
    EXPECT_EQ(found["livesInLevel"].toInt(), relaunched["lives"].toInt() - 1) << "a play again is an ordinary one";
}

INSTANTIATE_TEST_SUITE_P(Players, OwedWinEndTest,
                         testing::Values(Player{"OnTheDevice", false}, Player{"Member", true}));

} // namespace
} // namespace skyrowan
