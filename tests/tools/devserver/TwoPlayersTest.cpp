#include "devserver/PushDesk.h"
#include "engine/core/Json.h"
#include "engine/host/Http.h"
#include "engine/services/Journal.h"
#include "engine/services/Services.h"
#include "engine/services/local/LocalPushService.h"
#include "foundation/Log.h"
#include "game/player/Histories.h"
#include "game/player/MergeManager.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/save/SavedHistory.h"
#include "game/server/SocialFBMobile.h"
#include "game/server/transport/HTTPTalk.h"
#include "game/server/transport/ServerKeys.h"
#include "game/session/Context.h"
#include "game/shell/DeviceHelper.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/ui/dialogs/Dialogs.h"
#include "support/Harness.h"
#include "tools/devserver/PackagedServer.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace skyrowan {
namespace {

using namespace std::chrono_literals;

/// "http://127.0.0.1:PORT" of an address.
std::string originOf(const std::string& url) {
    return url.substr(0, url.find('/', url.find("://") + 3));
}

/// A client of someone's own making, which signs what it likes with the package's key; gives the opened reply.
Value ask(const std::string& url, const Value& fields) {
    const HTTPTalk talk(packagedRules().signingKey);
    httplib::Client client(originOf(url));
    const std::string form = Http::encodeForm(Value::map({{HTTPTalk::FIELD, talk.sign(fields)}}));
    const auto answer = client.Post("/v4/api/", form, "application/x-www-form-urlencoded");
    return answer ? talk.unsign(Json::parse(answer->body)[HTTPTalk::FIELD].toString()) : Value();
}

/// An operation of the social network, as a client of someone's own making asks it.
Value askNetwork(const std::string& url, const std::string& operation, const Value& body) {
    httplib::Client client(originOf(url));
    const auto answer = client.Post("/social/" + operation, Json::write(body), "application/json");
    return answer ? Json::parse(answer->body) : Value();
}

/// A connection to the server that has sent the start of a request and holds it open; gives -1 when it cannot.
int sendHalfARequest(const std::string& url) {
    const int port = std::stoi(url.substr(url.rfind(':') + 1));
    const int connection = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}};
    ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    if (::connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(connection);
        return -1;
    }
    const std::string start = "POST /social/me HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100\r\n\r\n{\"tok";
    ::send(connection, start.data(), start.size(), MSG_NOSIGNAL);
    return connection;
}

/// Whether the server has closed the connection.
bool isClosedByServer(int connection) {
    char byte = 0;
    timeval wait{.tv_sec = 1, .tv_usec = 0};
    ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof(wait));
    return ::recv(connection, &byte, 1, 0) >= 0;
}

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

    /// A member who has logged in: "token", "id" and "secret".
    struct Member {
        std::string token;
        std::string id;
        std::string secret;
    };

    Member join(const std::string& name) const {
        const Value login = askNetwork(server.url(), "login", Value::map({{"name", name}}));
        const Member member{login["token"].toString(), login["id"].toString(), login["secret"].toString()};
        askNetwork(server.url(), "me", Value::map({{"token", member.token}}));
        return member;
    }

    /// A request of the member's own game to the game server.
    Value askAs(const Member& member, Value fields) const {
        fields.set("SID", member.id);
        fields.set("auth_key", member.secret);
        return ask(server.url(), fields);
    }
};

TEST_F(TwoPlayersTest, EachSaveFolderHasADeviceIdOfItsOwnThatItKeepsAndItsOwnProgress) {
    const auto seen = [](Harness&) {
        return Value::map({{"id", DeviceHelper::deviceUniqueID()}, {"won", context().get<Histories>().getUserLul()}});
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

TEST_F(TwoPlayersTest, TheGameKeepsTheSecretOfItsDeviceInTheSaveAndNeverLogsIt) {
    const DriverOptions options{.boot = Boot::Nothing,
                                .host = {.saveFolder = folders.path() / "ann", .serverUrl = server.url()}};
    const auto run = [](Harness& game) {
        std::string log;
        const Log::Observer observer(
            [&log](std::string_view line, std::string_view, std::string_view) { log += line; });
        game.launch();
        game.await("the first screen", [] { return MobileRoot::isReady(); });
        winOnServer(game, 1, 900'000);
        const std::string key = ServerKeys::of(ServerKeys::device(DeviceHelper::deviceUniqueID()));
        return Value::map({{"id", DeviceHelper::deviceUniqueID()},
                           {"key", key},
                           {"logged", !key.empty() && log.find(key) != std::string::npos}});
    };
    const Value first = Harness::runApart(options, run);
    const Value second = Harness::runApart(options, run);
    EXPECT_EQ(first["key"].toString().size(), 32u);
    EXPECT_EQ(second["key"], first["key"]);
    EXPECT_FALSE(first["logged"].toBool() || second["logged"].toBool());
    for (const auto& file : std::filesystem::directory_iterator(folders.path() / "ann")) {
        if (!file.path().filename().string().starts_with("save.")) {
            std::ifstream text(file.path());
            const std::string contents{std::istreambuf_iterator<char>(text), {}};
            EXPECT_EQ(contents.find(first["key"].toString()), std::string::npos) << file.path();
        }
    }
    EXPECT_EQ(game.secrets().handOut(Secrets::DEVICE + first["id"].toString()), std::nullopt)
        << "the server knows that the device keeps its secret";
    Database server(folders.path() / "server.db");
    EXPECT_EQ(server.run("SELECT count(*) FROM secrets WHERE secret = ?", {first["key"].toString()})[0][0], "0")
        << "the server keeps only its digest";
}

TEST_F(TwoPlayersTest, NoClientReadsSendsTakesOrDeletesAnotherPlayersMessages) {
    const Member ann = join("Ann");
    const Member ben = join("Ben");
    askNetwork(server.url(), "befriend", Value::map({{"token", ann.token}, {"name", "Ben"}}));
    askNetwork(server.url(), "befriend", Value::map({{"token", ben.token}, {"name", "Ann"}}));
    const auto gift = [](const Member& to) {
        return Value::map({{"method", "SendNotified"}, {"fids", to.id}, {"type", 3}, {"item", 11}, {"id", 0}});
    };
    ASSERT_TRUE(askAs(ben, gift(ann))["success"].toBool());
    const Value pending = askAs(ann, Value::map({{"method", "GetNotified"}}))["notifications"];
    ASSERT_EQ(pending.size(), 1u);
    const int giftId = pending[0]["id"].toInt();

    // Ben's client names Ann, with his own secret, with none, or with a guess.
    for (const std::string& key : {ben.secret, std::string(), std::string(32, '0')}) {
        const Member posingAsAnn{ben.token, ann.id, key};
        EXPECT_FALSE(askAs(posingAsAnn, Value::map({{"method", "GetNotified"}})).has("notifications"));
        EXPECT_FALSE(askAs(posingAsAnn, gift(ben))["success"].toBool()) << "no gift in Ann's name";
        for (const char* method : {"AcceptGift", "CancelGift"}) {
            EXPECT_FALSE(askAs(posingAsAnn, Value::map({{"method", method}, {"id", giftId}}))["success"].toBool())
                << method;
        }
    }
    EXPECT_EQ(askAs(ben, Value::map({{"method", "GetNotified"}}))["notifications"].size(), 0u);
    EXPECT_EQ(askAs(ann, Value::map({{"method", "GetNotified"}}))["notifications"].size(), 1u) << "still Ann's";
    EXPECT_TRUE(askAs(ann, Value::map({{"method", "AcceptGift"}, {"id", giftId}}))["success"].toBool());
}

// A number past its range is refused, never wrapped into another one: 2^32 + 3 is no gift's type, and 2^32 + N no
// message's id N.
TEST_F(TwoPlayersTest, AMessagesNumbersPastTheirRangeAreRefusedNotWrapped) {
    const Member ann = join("Ann");
    const Member ben = join("Ben");
    askNetwork(server.url(), "befriend", Value::map({{"token", ann.token}, {"name", "Ben"}}));
    askNetwork(server.url(), "befriend", Value::map({{"token", ben.token}, {"name", "Ann"}}));
    const auto gift = [&ann](const Value& type, const Value& item) {
        return Value::map({{"method", "SendNotified"}, {"fids", ann.id}, {"type", type}, {"item", item}, {"id", 0}});
    };
    constexpr double WRAPS = 4'294'967'296.0;
    for (const auto& [type, item] : {std::pair{Value(WRAPS + 3), Value(11)}, std::pair{Value(3), Value(WRAPS + 11)},
                                     std::pair{Value(3), Value(11.5)}, std::pair{Value("3x"), Value(11)}}) {
        EXPECT_FALSE(askAs(ben, gift(type, item))["success"].toBool()) << Json::write(type) << " " << Json::write(item);
    }
    EXPECT_EQ(askAs(ann, Value::map({{"method", "GetNotified"}}))["notifications"].size(), 0u);

    ASSERT_TRUE(askAs(ben, gift(3, "11"))["success"].toBool()) << "a number may come as its text";
    const Value pending = askAs(ann, Value::map({{"method", "GetNotified"}}))["notifications"];
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0]["item"], 11);
    const double giftId = pending[0]["id"].toNumber();
    for (const char* method : {"AcceptGift", "CancelGift"}) {
        EXPECT_FALSE(askAs(ann, Value::map({{"method", method}, {"id", giftId + WRAPS}}))["success"].toBool())
            << method;
    }
    EXPECT_TRUE(askAs(ann, Value::map({{"method", "AcceptGift"}, {"id", giftId}}))["success"].toBool());
}

TEST_F(TwoPlayersTest, NoClientTakesOverAnotherPlayersProgressWithoutTheirSecret) {
    const Member ann = join("Ann");
    const Member ben = join("Ben");
    const auto sync = [](const std::string& scores, double coins) {
        return Value::map({{"method", "MobileSync"}, {"lvls", scores}, {"coin", coins}});
    };
    askAs(ann, sync(R"({"1": 900000, "2": 900000, "3": 900000})", 400));
    const Value annAsDevice =
        ask(server.url(),
            Value::map({{"method", "MobileSync"}, {"me", "anns-device"}, {"lvls", R"({"4": 900000})"}, {"coin", 300}}));
    EXPECT_TRUE(annAsDevice["auth_key"].isString()) << "a new device is given its secret";
    const Value deviceKept =
        ask(server.url(),
            Value::map({{"method", "MobileSync"}, {"me", "anns-device"}, {"auth_key", annAsDevice["auth_key"]}}));
    EXPECT_FALSE(deviceKept.has("auth_key")) << "and then known by it";

    Value taken = sync("{}", -1);
    taken.set("sourceSID", ann.id);
    taken.set("me", "anns-device");
    const Value bens = askAs(ben, taken);
    EXPECT_EQ(bens["history"].size(), 0u) << Json::write(bens["history"]);
    EXPECT_FALSE(bens["game"].has("currency"));
    EXPECT_FALSE(ask(server.url(), Value::map({{"method", "MobileSync"}, {"me", "anns-device"}}))["success"].toBool())
        << "a device that keeps its secret is known by it only";

    taken.set("sourceKey", ann.secret);
    taken.set("meKey", annAsDevice["auth_key"]);
    const Value given = askAs(ben, taken);
    EXPECT_EQ(given["history"].size(), 4u) << "with the secrets, the progress is taken over";
}

TEST_F(TwoPlayersTest, ANameBelongsToWhoeverFirstLoggedInWithItAndFriendsAreOnlyThoseWhoAccept) {
    const Member ann = join("Ann");
    EXPECT_TRUE(askNetwork(server.url(), "login", Value::map({{"name", "Ann"}})).has("error"));
    EXPECT_TRUE(askNetwork(server.url(), "login", Value::map({{"name", "Ann"}, {"secret", "guess"}})).has("error"));
    const Value again = askNetwork(server.url(), "login", Value::map({{"name", "Ann"}, {"secret", ann.secret}}));
    EXPECT_EQ(again["id"], ann.id);

    const Member ben = join("Ben");
    const auto friendsOf = [this](const Member& member) {
        return askNetwork(server.url(), "me", Value::map({{"token", member.token}}))["friends"]["data"].size();
    };
    askNetwork(server.url(), "befriend", Value::map({{"token", ben.token}, {"name", "Ann"}}));
    EXPECT_EQ(std::pair(friendsOf(ann), friendsOf(ben)), std::pair(0ul, 0ul)) << "until Ann accepts";
    EXPECT_TRUE(
        askNetwork(server.url(), "befriend", Value::map({{"token", ben.token}, {"name", "Nobody"}})).has("error"));
    const Member cid = join("Cid");
    askNetwork(server.url(), "login", Value::map({{"name", "Dee"}, {"friends", Value::list({"Ann", "Ben", "Cid"})}}));
    EXPECT_EQ(friendsOf(cid), 0ul) << "a login that names friends only asks them";

    const Value invitable = askNetwork(server.url(), "graph",
                                       Value::map({{"token", ann.token}, {"path", "/me/invitable_friends"}}))["data"];
    ASSERT_EQ(invitable.size(), 2u) << "Ben and Dee asked Ann";
    EXPECT_EQ(invitable[0]["id"], ben.id);
    const Value invited = askNetwork(server.url(), "request",
                                     Value::map({{"token", ann.token}, {"to", ben.id}, {"filter", "app_non_users"}}));
    EXPECT_EQ(Json::write(invited["to"]), Json::write(Value::list({ben.id})));
    EXPECT_EQ(std::pair(friendsOf(ann), friendsOf(ben)), std::pair(1ul, 1ul)) << "Ann's invitation accepts";
}

TEST_F(TwoPlayersTest, OnlyTheOwnerOfADeviceSendsItPushesAndFetchesThem) {
    PushDesk push{folders.path() / "server.db"};
    const LoopbackServer pushServer{nullptr, 0, nullptr, nullptr, &push};
    const std::string origin = originOf(pushServer.url());
    Harness ann({.boot = Boot::Nothing, .host = {.serverUrl = pushServer.url()}});
    Services::install<PushService>(make<LocalPushService>());
    ann.launchAtLevel(4);
    ann.wait(LocalPushService::POLL_SECONDS * 1.5);
    context().get<Dialogs>().hideAllDialogs(true);
    const std::string device = LocalPushService::deviceToken();
    const std::string key = LocalPushService::deviceKey();
    ASSERT_EQ(key.size(), 32u);

    httplib::Client ben(origin);
    const auto sendAs = [&](const std::string& givenKey, const std::string& title) {
        const std::string payload = fmt::format(R"({{"title": "{}", "additionalData": {{"prize_gold": 40}}}})", title);
        const auto answer = ben.Post(std::string(PushDesk::SEND_PATH) + "?device=" + device,
                                     {{PushDesk::KEY_HEADER, givenKey}}, payload, "application/json");
        return answer ? answer->status : 0;
    };
    EXPECT_EQ(sendAs("", "From Ben"), 403);
    EXPECT_EQ(sendAs(std::string(32, 'a'), "From Ben"), 403);
    EXPECT_EQ(sendAs(key, "From Ann"), 200) << "as the owner does";
    for (const std::string& fetch : {Json::write(Value::map({{"device", device}})),
                                     Json::write(Value::map({{"device", device}, {"key", std::string(32, 'a')}}))}) {
        const auto taken = ben.Post(PushDesk::PENDING_PATH, fetch, "application/json");
        EXPECT_NE(taken ? taken->status : 0, 200) << fetch;
    }
    const auto taken = ben.Get(std::string(PushDesk::PENDING_PATH) + "?device=" + device);
    EXPECT_NE(taken ? taken->status : 0, 200);

    ann.wait(LocalPushService::POLL_SECONDS * 2);
    std::vector<std::string> received;
    for (const Value& entry : ann.host().journal().read()) {
        if (entry["service"] == "push" && entry["event"] == "received") {
            received.push_back(Json::parse(entry["data"]["payload"].toString())["title"].toString());
        }
    }
    EXPECT_THAT(received, testing::ElementsAre("From Ann"));
}

TEST_F(TwoPlayersTest, AnInstallationLogsInAgainUnderItsNameAndAnotherCannot) {
    // Each run logs out of a kept session first, so that it logs in anew.
    const auto logInAsAnn = [this](const std::string& folder) {
        const DriverOptions options{
            .boot = Boot::Nothing,
            .host = {.saveFolder = folders.path() / folder, .serverUrl = server.url(), .socialName = "Ann"}};
        return Harness::runApart(options, [](Harness& game) {
            game.launchAtLevel(5);
            settle(game);
            SocialFBMobile::logout();
            std::optional<bool> isDone;
            Main::loginSocial(callback([&](bool done) { isDone = done; }));
            game.await("the login", [&] { return isDone && !context().get<Dialogs>().isLocked(); });
            settle(game);
            return Value::map({{"done", *isDone}, {"id", MergeManager::userSocialId()}});
        });
    };
    const Value first = logInAsAnn("anns-phone");
    const Value again = logInAsAnn("anns-phone");
    const Value other = logInAsAnn("bens-phone");
    EXPECT_TRUE(first["done"].toBool());
    EXPECT_EQ(first["id"].toString().size(), 6u);
    EXPECT_EQ(again["id"], first["id"]) << "with the secret that the save keeps";
    EXPECT_FALSE(other["done"].toBool() && other["id"] == first["id"]) << "another installation is not Ann";
}

TEST_F(TwoPlayersTest, ASecretIsHandedOutAgainUntilItsOwnerFirstUsesItSoThatAKilledGameIsNotLockedOut) {
    const Value device = Value::map({{"method", "MobileSync"}, {"me", "a-killed-device"}});
    const Value firstAnswer = ask(server.url(), device);
    const Value lostAnswer = ask(server.url(), device);
    EXPECT_EQ(lostAnswer["auth_key"], firstAnswer["auth_key"]) << "the first answer never reached the save";
    device.set("auth_key", firstAnswer["auth_key"]);
    EXPECT_TRUE(ask(server.url(), device)["success"].toBool());
    device.set("auth_key", "");
    EXPECT_FALSE(ask(server.url(), device)["success"].toBool()) << "once used, it is asked for";

    const Value login = Value::map({{"name", "Kim"}});
    const Value firstLogin = askNetwork(server.url(), "login", login);
    const Value lostLogin = askNetwork(server.url(), "login", login);
    EXPECT_EQ(lostLogin["secret"], firstLogin["secret"]);
    askNetwork(server.url(), "me", Value::map({{"token", lostLogin["token"]}}));
    EXPECT_TRUE(askNetwork(server.url(), "login", login).has("error")) << "once a session was used, it is asked for";
}

TEST_F(TwoPlayersTest, BalancesAndScoresThatNoGameCouldHoldAreNotTaken) {
    const auto sync = [this](const Value& coins, const std::string& scores) {
        return ask(server.url(),
                   Value::map({{"method", "MobileSync"}, {"me", "a-device"}, {"coin", coins}, {"lvls", scores}}));
    };
    EXPECT_EQ(sync(50, R"({"3": 5000})")["game"]["currency"], 50);
    const int last = packagedRules().levels.rbegin()->first;
    const Value absurd = sync(1e308, fmt::format(R"({{"{}": 5000, "99999": 5000, "1661992960": 1, "4294967299": 1, )"
                                                 R"("-2": 1, "4": 1e300, "5": -3, "6": "many", "7": 2.5}})",
                                                 last + 1));
    EXPECT_EQ(absurd["game"]["currency"], 50) << "the balance stays the last sound one";
    ASSERT_EQ(absurd["history"].size(), 1u) << Json::write(absurd["history"]);
    EXPECT_EQ(std::pair(absurd["history"][0]["level"].toInt(), absurd["history"][0]["scores"].toNumber()),
              std::pair(3, 5000.0))
        << "only level 3 is taken";
    // The game refuses a server's copy whose balance lies past what play brings a purse to, so the server keeps none.
    for (const Value& coins : {Value(GameContract::MOST_OF_PLAY + 1), Value(GameContract::MOST_COINS), Value(-5.0),
                               Value(0.5), Value("99999999999999999999"), Value("12abc")}) {
        EXPECT_EQ(sync(coins, "{}")["game"]["currency"], 50) << Json::write(coins);
    }
    EXPECT_EQ(sync("+70", "{}")["game"]["currency"], 70);
    EXPECT_EQ(sync(GameContract::MOST_OF_PLAY, "{}")["game"]["currency"], GameContract::MOST_OF_PLAY);
}

TEST_F(TwoPlayersTest, ClientsThatSendHalfARequestOrTrickleItAreCutOffAndHoldUpNobody) {
    // More half-sent requests than the server had threads to read them once, when the 129th client waited 5 s.
    constexpr int HALVES = 300;
    std::vector<int> halves;
    for (int connection = 0; connection < HALVES; ++connection) {
        halves.push_back(sendHalfARequest(server.url()));
    }
    ASSERT_THAT(halves, testing::Not(testing::Contains(-1)));
    std::atomic<bool> isTrickling = true;
    std::atomic<bool> isCutOff = false;
    std::thread trickle([&] {
        const int connection = sendHalfARequest(server.url());
        while (isTrickling && !isCutOff) {
            isCutOff = ::send(connection, "e", 1, MSG_NOSIGNAL) != 1;
            std::this_thread::sleep_for(100ms);
        }
        ::close(connection);
    });

    httplib::Client other(originOf(server.url()));
    const auto asked = std::chrono::steady_clock::now();
    const auto answer = other.Post("/social/me", R"({"token": "none"})", "application/json");
    const auto waited = std::chrono::steady_clock::now() - asked;
    EXPECT_TRUE(answer && answer->body.find("error") != std::string::npos);
    EXPECT_LT(waited, 2s) << "the other client's request is answered at once, not after the others' time is up";

    std::this_thread::sleep_for(6s);
    int closed = 0;
    for (const int connection : halves) {
        closed += isClosedByServer(connection);
        ::close(connection);
    }
    EXPECT_EQ(closed, HALVES) << "every half-sent request has timed out";
    EXPECT_TRUE(isCutOff) << "so has the one that trickles in";
    isTrickling = false;
    trickle.join();
}

} // namespace
} // namespace skyrowan
