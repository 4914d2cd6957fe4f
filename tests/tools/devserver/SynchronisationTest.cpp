/*
 * Checks that the progress and coins on a device and on its server agree again after play offline,
 * overlapping requests, late or broken replies and sudden kills. A test strings together launches
 * of the real game that share one save folder, each against a chosen address: the development
 * server, a slow or faulty one, or none, which makes the device its own authority. Each launch
 * ends by settling and giving a one-line summary of wins, coins and pending scores, and the tests
 * compare these lines. The server keeps its database for the whole test, so a later launch shows
 * what an earlier one really left there.
 */
#include "devserver/GameServer.h"
#include "devserver/LoopbackServer.h"
#include "engine/core/Json.h"
#include "engine/host/Host.h"
#include "engine/host/Http.h"
#include "engine/services/Services.h"
#include "engine/services/local/LocalNetworkState.h"
#include "engine/time/SystemTime.h"
#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "game/player/AppUserModel.h"
#include "game/player/Histories.h"
#include "game/player/Ledger.h"
#include "game/player/LevelHelper.h"
#include "game/player/MergeManager.h"
#include "game/player/OfflineGains.h"
#include "game/player/PendingScores.h"
#include "game/player/PlayerIdentity.h"
#include "game/player/contracts/Answer.h"
#include "game/player/contracts/ItemContract.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/save/GameSave.h"
#include "game/player/save/SavedGains.h"
#include "game/server/HttpQuery.h"
#include "game/server/Server.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/storage/LocalStorage.h"
#include "game/shop/Billing.h"
#include "game/shop/Shop.h"
#include "game/shop/ShopMobile.h"
#include "playtest/driver/ChildProcess.h"
#include "support/FileContents.h"
#include "support/Harness.h"
#include "support/Journeys.h"
#include "tools/devserver/PackagedServer.h"

#include <random>
#include <thread>

namespace skyrowan {
namespace {

using namespace std::chrono_literals;

// The score of a win unless another is given; the kill test counts upwards from it, so that each
// of its wins beats the last.
constexpr int HIGH_SCORE = 900'000;

Ref<StartGameContract> save() {
    return context().get<GameSave>().startGameContract();
}

/// No time-out leaves the game's default.
void start(Driver& game, std::optional<double> timeoutSeconds = 10) {
    game.launch();
    game.await("the project configuration", [] { return Config::getProjectConfig().isMap(); });
    if (timeoutSeconds) {
        // Set as soon as the configuration is loaded and before the first screen is awaited,
        // because a bad server can already hold up the start.
        Config::getProjectConfig().set("backendResponseTimeout", *timeoutSeconds);
    }
    game.await("the first screen", [] { return MobileRoot::isReady(); });
}

/// The requests of a won level, without its field.
void win(Driver& game, int level, int score = HIGH_SCORE) {
    // Counts instead of setting a flag: after settling, the total must be exactly 1, so a second
    // call for the same request, such as a reply after the time-out, would be noticed.
    int answers = 0;
    LevelHelper::changeCurrentLevel(level);
    context().get<Server>().playGame(nullptr, level, {}, Realms::REGULAR);
    context().get<Server>().endGame(callback([&](const Value& answer) {
                                        ++answers;
                                        Main::updateUser(answer);
                                    }),
                                    score, "", Realms::REGULAR);
    game.await("the end of the level", [&] { return answers > 0; });
    settle(game);
    EXPECT_EQ(answers, 1);
}

void setCoins(double coins) {
    // Sets the balance to the given amount rather than adding to it, first in the device's ledger
    // and then towards the server. The 0 says that no offline gain comes with it.
    context().get<Ledger>().settle(Ledger::COINS, coins, "test");
    context().get<Server>().updateBalance(coins, 0, nullptr);
}

// Pending are the scores that no server has taken yet. A typical result is "won 3, coins 70,
// pending 0".
std::string summary() {
    return fmt::format("won {}, coins {}, pending {}", context().get<Histories>().getUserLul(), save()->game->currency,
                       context().get<PendingScores>().getScoresToSync().size());
}

class SynchronisationTest : public testing::Test {
protected:
    /// One run of the real game; gives the summary of its save at the end.
    std::string launch(const std::string& serverUrl, const std::function<void(Driver&)>& play = {},
                       std::optional<double> timeoutSeconds = 10) const {
        // The save folder is the fixture's, so successive launches in a test are one device being
        // closed and opened again.
        const DriverOptions options{.boot = Boot::Nothing,
                                    .host = {.saveFolder = device.path(), .serverUrl = serverUrl}};
        const auto run = [&](Harness& game) {
            start(game, timeoutSeconds);
            settle(game);
            if (play) {
                play(game);
            }
            // Settled once more, so that the summary does not catch requests that the play has
            // just sent.
            settle(game);
            return summary();
        };
        return Harness::runApart(options, run).toString();
    }

    // The order of these members matters. The servers call the game server, which keeps its
    // database in the folder; destruction runs backwards, so the servers go first and the folder
    // last.
    TemporaryFolder device;
    TemporaryFolder serverFolder;
    GameServer game{serverFolder / "server.db", packagedRules()};
    LoopbackServer server{[this](const std::string& envelope) { return game.respond(envelope); }};
    /// The same server, answering each request only after longer than a few of the game's frames take on a busy
    /// machine.
    LoopbackServer lateServer{[this](const std::string& envelope) {
        std::this_thread::sleep_for(1s);
        return game.respond(envelope);
    }};
};

TEST_F(SynchronisationTest, ASpenderKeepsEachBalanceAtWhatWasGainedLessWhatWasSpentWhileTheServerSynchronisesIt) {
    expectASpenderToKeepEachBalance({"--server", server.url()});
}

// With an empty address a win makes no HTTP request, yet nothing stays pending, because the device
// takes the score itself.
TEST_F(SynchronisationTest, WithoutAnAddressTheDeviceIsItsOwnAuthority) {
    const auto play = [](Driver& driver) {
        EXPECT_EQ(std::pair(save()->game->level, save()->game->currency), std::pair(1, 0.0));
        EXPECT_TRUE(context().get<Server>().isRealHistoryAccepted());
        win(driver, 1);
        EXPECT_FALSE(context().get<PlayerIdentity>().isSynchronized());
        EXPECT_EQ(driver.host().http().requestCount(), 0);
    };
    EXPECT_EQ(launch("", play), "won 1, coins 0, pending 0");
}

TEST_F(SynchronisationTest, UploadsWhatWasWonOfflineAndRestoresItToAnEmptySave) {
    const auto play = [](Driver& driver) {
        for (const int level : {1, 2, 3}) {
            win(driver, level);
        }
        setCoins(70);
    };
    // The device takes the scores as its own server, and hands them to the first server that it meets.
    EXPECT_EQ(launch("", play), "won 3, coins 70, pending 0");
    EXPECT_EQ(launch(server.url()), "won 3, coins 70, pending 0");
    launch("", [](Driver&) {
        // Both the stored save and the one in memory are replaced; if either were left, it would
        // still hold the three wins.
        LocalStorage::resetSO();
        context().get<GameSave>().updateStartGameContract(make<StartGameContract>());
    });
    // Proves that the device is really empty, so that the wins in the next launch can have come
    // only from the server.
    EXPECT_EQ(launch(""), "won 0, coins 0, pending 0");
    EXPECT_EQ(launch(server.url()), "won 3, coins 70, pending 0");
}

// The server knows of 70 coins when the device spends them without it. The first launch afterwards
// must keep the device's 0, and the second shows that the 70 do not return later either.
TEST_F(SynchronisationTest, CoinsSpentWithoutTheServerDoNotComeBack) {
    launch(server.url(), [](Driver& driver) {
        win(driver, 1);
        setCoins(70);
    });
    launch("", [](Driver&) { setCoins(0); });
    EXPECT_EQ(launch(server.url()), "won 1, coins 0, pending 0");
    EXPECT_EQ(launch(server.url()), "won 1, coins 0, pending 0");
}

TEST_F(SynchronisationTest, OverlappingRequestsEachCallBackAndNoReplyUndoesALaterChange) {
    const auto play = [](Driver& driver) {
        setCoins(70);
        settle(driver);
        std::vector<int> answered;
        for (const int request : {1, 2}) {
            context().get<Server>().getUserData(callback([&answered, request] { answered.push_back(request); }));
        }
        // Changes the balance while both requests are under way and tells the server nothing of
        // it. The server last heard of 70, so a reply that overwrote the newer value would show as
        // 70 instead of 25.
        context().get<Ledger>().settle(Ledger::COINS, 25, "test");
        settle(driver);
        // Each request has to be answered once, but the order of the replies is left open.
        EXPECT_THAT(answered, testing::UnorderedElementsAre(1, 2));
    };
    EXPECT_EQ(launch(server.url(), play), "won 0, coins 25, pending 0");
}

// Both purchases go out before either is answered. The end of 56 coins follows from a price of 22:
// 100 - 2 * 22.
TEST_F(SynchronisationTest, OverlappingPurchasesEachPayOnceGetTheirGoodsAndTheirOwnAnswer) {
    const auto play = [](Driver& driver) {
        setCoins(100);
        settle(driver);
        const int price = context().get<Shop>().getItemPrice(ShopMobile::ITEM_LOLIPOP);
        const int pack = context().get<Shop>().getItemById(ShopMobile::ITEM_LOLIPOP)->count;
        std::vector<int> answered;
        for (const int purchase : {1, 2}) {
            context().get<Server>().buyItems(callback([&answered, purchase](const Value& answer) {
                                                 // A refused purchase is noted as a negative number,
                                                 // so a failure of the second would show as -2 and
                                                 // not pass for an answer.
                                                 answered.push_back(Answer::isSuccess(answer) ? purchase : -purchase);
                                             }),
                                             ShopMobile::ITEM_LOLIPOP);
        }
        // Makes sure that the purchases really overlap; if the first were already answered, the
        // test would prove nothing.
        EXPECT_TRUE(driver.host().http().isBusy());
        settle(driver);
        EXPECT_THAT(answered, testing::UnorderedElementsAre(1, 2));
        EXPECT_EQ(save()->game->currency, 100 - 2 * price);
        EXPECT_EQ(ItemContract::find(save()->items, ShopMobile::ITEM_LOLIPOP)->value, 2 * pack);
    };
    EXPECT_EQ(launch(server.url(), play), "won 0, coins 56, pending 0");
    EXPECT_EQ(launch(server.url()), "won 0, coins 56, pending 0");
}

/// The device's gains as the save keeps them, noting each change of the coins gained.
class HeardGains final : public SavedGains {
public:
    // The list belongs to the test and is only pointed to, so it has to outlive the context's use
    // of this object.
    void construct(std::vector<double>& changes) { _changes = &changes; }
    void addHardCurrencyDelta(double delta) override {
        // Notes the change and then passes it on, so the gains behave as they would without the
        // listener.
        _changes->push_back(delta);
        SavedGains::addHardCurrencyDelta(delta);
    }

private:
    std::vector<double>* _changes = nullptr;
};

TEST_F(SynchronisationTest, OfflineGainsCountOnceAndWaitUntilTheServerHasThem) {
    // The member's secret is fetched from the server's side before the run and copied into it; the
    // game needs it to speak for "anna".
    const auto play = [secret = memberSecret(game, "anna")](Driver& driver) {
        MergeManager::setUserSocialId("anna");
        keepMemberSecret("anna", secret);
        context().get<Server>().getUserData(callback([] {}));
        settle(driver);
        std::vector<double> changes;
        // Put in place only after the first synchronisation, so the list holds nothing but the
        // changes that follow.
        context().provide<OfflineGains, HeardGains>(changes);
        auto& network = *as<LocalNetworkState>(&Services::get<NetworkState>());
        network.setConnected(false);
        context().get<Ledger>().settle(Ledger::COINS, 20, "test");
        context().get<Server>().updateBalance(20, 20, nullptr);
        network.setConnected(true);
        context().get<Server>().getUserData(callback([] {}));
        // No frame has run since the request was sent, so its reply cannot have been handled. The
        // gain must still be there, or a lost reply would lose the coins.
        EXPECT_EQ(context().get<OfflineGains>().getHardCurrencyDelta(), 20);
        settle(driver);
        EXPECT_EQ(context().get<OfflineGains>().getHardCurrencyDelta(), 0);
        // One change of +20 and one of -20: the gain is noted once and cleared once, when the
        // server has it.
        EXPECT_EQ(changes, (std::vector<double>{20, -20})) << "the context's gains are those that the game keeps";
    };
    EXPECT_EQ(launch(server.url(), play), "won 0, coins 20, pending 0");
}

/// The agreement after coins gained offline and a level's end online, which sends no balance when the save holds what
/// the server knows, so that the server's balance in the answer overwrites the save's: the model, the save on the
/// disk, the book and the server all end on the coins that the player has.
class OfflineGainsTest : public SynchronisationTest {
protected:
    /// Gains 20 coins offline, as the relocation's gift pays them, and spends what is given; then replays level 1.
    std::string play(double spentOffline, double expected) {
        const auto play = [spentOffline, expected, secret = memberSecret(game, "anna")](Driver& driver) {
            MergeManager::setUserSocialId("anna");
            keepMemberSecret("anna", secret);
            win(driver, 1);
            // Gives the server and the save a common starting point of 50 coins before the
            // connection goes.
            setCoins(50);
            settle(driver);
            auto& network = *as<LocalNetworkState>(&Services::get<NetworkState>());
            network.setConnected(false);
            // The grant makes 70 of the 50 coins, and the 20 passed next to the new balance is
            // what is remembered as gained offline.
            context().get<Ledger>().grant(Ledger::COINS, 20, "relocationReward");
            context().get<Server>().updateBalance(context().get<Ledger>().balance(Ledger::COINS), 20, nullptr);
            if (spentOffline > 0) {
                EXPECT_TRUE(context().get<Ledger>().charge(Ledger::COINS, spentOffline, "test"));
                // Spending passes 0 as the gain. The remembered gain therefore stays at 20 even
                // when all 20 are spent again, which the check below relies on.
                context().get<Server>().updateBalance(context().get<Ledger>().balance(Ledger::COINS), 0, nullptr);
            }
            settle(driver);
            EXPECT_EQ(context().get<OfflineGains>().getHardCurrencyDelta(), 20);
            // Marks the place in the book from which the entries made online are examined.
            const std::size_t booked = context().get<Ledger>().book().size();
            network.setConnected(true);
            win(driver, 1);
            settle(driver);
            driver.step(2);

            EXPECT_EQ(context().get<OfflineGains>().getHardCurrencyDelta(), 0);
            EXPECT_EQ(context().get<Ledger>().balance(Ledger::COINS), expected);
            EXPECT_EQ(Main::userModel()->balance(), expected);
            // Reads the stored save rather than the one in memory, so a value that was corrected
            // but never written would be caught.
            EXPECT_EQ(LocalStorage::getObject("StartGame")["game"]["currency"].toNumber(), expected);
            const std::vector<Ledger::Entry> book = context().get<Ledger>().book();
            ASSERT_GE(book.size(), booked);
            // The expected coins were already there on going online, so the later entries may move
            // the balance but have to add up to zero. With 70 expected, a lone entry of -20 would
            // end at 50 and fail.
            double coins = expected;
            for (auto entry = book.begin() + static_cast<std::ptrdiff_t>(booked); entry < book.end(); ++entry) {
                EXPECT_NE(entry->why, "unbooked") << entry->what << " " << entry->amount;
                if (entry->what == "coins") {
                    coins += entry->amount;
                    // Amounts are signed, and an entry's balance is the one after it, so each
                    // entry has to continue from the one before.
                    EXPECT_EQ(entry->balance, coins) << entry->why;
                }
            }
            EXPECT_EQ(coins, expected) << "the book's coins since going online";
        };
        const std::string played = launch(server.url(), play);
        // What the server has, as a device without a save finds it.
        EXPECT_EQ(launch(server.url(), [](Driver&) { LocalStorage::resetSO(); }), played);
        return played;
    }
};

// The two tests differ in what is spent offline: 50 + 20 - 0 gives 70, and 50 + 20 - 20 gives 50.
TEST_F(OfflineGainsTest, CoinsGainedOfflineAreKept) {
    EXPECT_EQ(play(0, 70), "won 1, coins 70, pending 0");
}

TEST_F(OfflineGainsTest, CoinsGainedAndSpentOfflineDoNotComeBack) {
    EXPECT_EQ(play(20, 50), "won 1, coins 50, pending 0");
}

TEST_F(SynchronisationTest, StorePurchasesInARowAllCountWhileTheRepliesAreLate) {
    const auto play = [](Driver& driver) {
        setCoins(10);
        settle(driver);
        // The late server holds each reply for a second, while only two steps of the game lie
        // between the purchases, so the second is made before the first is answered.
        for (const char* pack : {"com.lumenfold.skyrowanfr.coin3", "com.lumenfold.skyrowanfr.coin2"}) {
            context().get<Billing>().makePurchase(pack);
            driver.step(2);
        }
        EXPECT_TRUE(driver.host().http().isBusy());
        settle(driver);
        // The two packs bring 165 coins together on top of the 10. If a late reply set the balance
        // back, one pack would be missing.
        EXPECT_EQ(Main::userModel()->balance(), 175);
    };
    EXPECT_EQ(launch(lateServer.url(), play), "won 0, coins 175, pending 0");
    // The prompt server shares its data with the late one, so this shows what was really stored.
    EXPECT_EQ(launch(server.url()), "won 0, coins 175, pending 0");
}

TEST_F(SynchronisationTest, TheLogShowsNeitherTheKeyNorTheToken) {
    launch(server.url(), [](Driver& driver) {
        std::string log;
        const Log::Observer observer(
            [&log](std::string_view line, std::string_view, std::string_view) { log += line; });
        setCoins(5);
        settle(driver);
        // Shows that the request was logged at all; without it, the absence of the two secrets
        // below would mean nothing.
        EXPECT_THAT(log, testing::HasSubstr("MobileSync"));
        EXPECT_THAT(log, testing::Not(testing::HasSubstr(HttpQuery::lastKey())));
        EXPECT_THAT(log, testing::Not(testing::HasSubstr(packagedRules().signingKey)));
    });
}

// Calls the server directly, as the game itself would sign with its configured key.
TEST_F(SynchronisationTest, TheServerRefusesAWrongSignature) {
    const Value request = Value::map({{"method", "MobileSync"}, {"me", "device"}});
    EXPECT_EQ(Json::parse(game.respond(HTTPTalk("another key").sign(request)))["success"], Value(false));
}

TEST(SigningKeyTest, BothSidesMayTakeAnotherKeyThanThePackages) {
    constexpr auto KEY = "Another_key_0123456789";
    TemporaryFolder serverFolder;
    // A copy of the packaged rules in which only the key differs, so a rejected win can be blamed
    // on the signature.
    ServerRules rules = packagedRules();
    rules.signingKey = KEY;
    GameServer game{serverFolder / "server.db", rules};
    const LoopbackServer server{[&game](const std::string& envelope) { return game.respond(envelope); }};
    const auto wins = [&](const std::string& key) {
        // An empty key leaves the game with the one from its package. No save folder is named, so
        // the two players do not share the fixture-like device of the other tests.
        const DriverOptions options{.boot = Boot::Nothing, .host = {.serverUrl = server.url(), .signingKey = key}};
        Harness::runApart(options, [](Harness& player) {
            start(player);
            win(player, 1);
            return Value();
        });
        // Counts what the server has stored instead of asking the game, which also accepts a win
        // that never arrives. The database is the same for both calls, so the counts would add up:
        // 0 after the first, 1 after the second.
        Database database(serverFolder / "server.db");
        return Value(database.run("SELECT count(*) FROM scores")[0][0]).toInt();
    };
    EXPECT_EQ(wins(""), 0) << "the package's key is not the server's";
    EXPECT_EQ(wins(KEY), 1);
}

// Level 99'999 cannot be played, but its callback still has to come, and the request for level 2
// right after it has to be accepted. Level 1 is won first to open level 2. Both answers are there
// without a single frame, as the device is its own server.
TEST_F(SynchronisationTest, ARefusedPlayDoesNotBlockTheNext) {
    launch("", [](Driver& driver) {
        win(driver, 1);
        int answers = 0;
        context().get<Server>().playGame(callback([&] { ++answers; }), 99'999, {}, Realms::REGULAR);
        context().get<Server>().playGame(callback([&] { ++answers; }), 2, {}, Realms::REGULAR);
        EXPECT_EQ(answers, 2);
        EXPECT_TRUE(context().get<Server>().getIsGameStarted());
    });
}

/// How many kills `AKillAtAnyMoment…` tries; SKYROWAN_KILLS=200 tries as many as a release asks for.
int killsToTry() {
    const char* given = std::getenv("SKYROWAN_KILLS");
    // A text that is not a number reads as 0 and is raised to 1, so at least one kill is tried.
    return given ? std::max(1, std::atoi(given)) : 5;
}

TEST_F(SynchronisationTest, AKillAtAnyMomentLosesNoCommittedWinAndNoPriceWithoutItsGoods) {
    constexpr int START_COINS = 1'000'000;
    // Only level 1 is played in this test, so the first entry of the history is the one to look
    // at.
    const auto bestScore = [] { return toInt32(save()->history()->front()->scores()); };
    const auto lollipops = [] {
        const auto item = ItemContract::find(save()->items, ShopMobile::ITEM_LOLIPOP);
        return item ? item->value : 0;
    };
    // Every purchase trades one price for one pack, so coins and packs together stay what they were.
    const auto worth = [&lollipops] {
        // The division counts whole packs, each worth its price. After three purchases, three
        // prices are missing from the coins and come back through the three packs, so the sum is
        // still 1'000'000. Coins taken without goods, or goods without payment, change it.
        Shop& shop = context().get<Shop>();
        const int pack = shop.getItemById(ShopMobile::ITEM_LOLIPOP)->count;
        return save()->game->currency + lollipops() / pack * shop.getItemPrice(ShopMobile::ITEM_LOLIPOP);
    };
    // The file gets one character per finished round, so its size is the number of wins. It lies
    // outside the save and outlives the killed process.
    const auto log = serverFolder / "wins";
    const auto winsLogged = [&] { return static_cast<int>(contentsOf(log).size()); };
    launch("", [](Driver& driver) {
        win(driver, 1);
        setCoins(START_COINS);
    });
    const DriverOptions options{.boot = Boot::Nothing, .host = {.saveFolder = device.path()}};
    for (int kill = 0; kill < killsToTry(); ++kill) {
        const int winsBefore = winsLogged();
        ChildProcess player([&]() -> Value {
            Driver driver(options);
            start(driver);
            // Win number n scores HIGH_SCORE + n, so after 7 logged wins the best must be at least
            // 900'007. It may be higher, because a kill can fall between saving a win and logging
            // it. Before the first logged win there is nothing to compare.
            const bool isWinLost = winsBefore > 0 && bestScore() < HIGH_SCORE + winsBefore;
            if (!driver.host().notices().empty() || isWinLost || worth() != START_COINS) {
                // The process is about to be killed and cannot return a result, so a loss is left
                // in a file for the parent to find.
                putContents(serverFolder / "loss", fmt::format("{}, worth {}", summary(), worth()));
            }
            // Has no end of its own; the parent's kill is what stops it.
            for (int wins = winsBefore + 1;; ++wins) {
                win(driver, 1, HIGH_SCORE + wins);
                context().get<Server>().buyItems(nullptr, ShopMobile::ITEM_LOLIPOP);
                driver.step();
                // Written last, after the win, the purchase and a frame, so a logged round is one
                // that the save must already hold.
                std::ofstream(log, std::ios::app) << '.';
            }
        });
        // Waits for at least one new round, so that every kill follows fresh progress and the
        // child has finished its check of the save.
        while (winsLogged() == winsBefore) {
            std::this_thread::sleep_for(1ms);
        }
        // Up to 20 ms at random, so that the kills fall at different points of a round, in the
        // middle of a save too.
        std::this_thread::sleep_for(std::chrono::microseconds(std::random_device()() % 20'000));
        player.kill();
        // The kill must be the only fault; a crash or a failed expectation in the child would be
        // listed as well.
        EXPECT_THAT(player.wait().faults, testing::ElementsAre(testing::HasSubstr("signal 9")));
        ASSERT_EQ(contentsOf(serverFolder / "loss"), "") << "after kill " << kill;
    }
    // Each child checks what the kill before it left behind, so the last kill needs this launch of
    // its own.
    launch("", [&](Driver&) {
        EXPECT_GE(bestScore(), HIGH_SCORE + winsLogged());
        EXPECT_GE(lollipops(), winsLogged());
        EXPECT_EQ(worth(), START_COINS);
    });
}

// One way for a server to fail: what it replies, if anything, and how long it takes.
struct BadServer {
    const char* name;
    /// None: nothing listens.
    std::optional<std::string> reply;
    std::chrono::milliseconds delay{};
};

// Supplies the name under which the case appears, as the suite builds its test names from the
// printed parameter.
void PrintTo(const BadServer& server, std::ostream* out) {
    *out << server.name;
}

class BadServerTest : public SynchronisationTest, public testing::WithParamInterface<BadServer> {};

TEST_P(BadServerTest, StartUpAndTheLevelEndFinishAndProgressIsKept) {
    const LoopbackServer bad([](const std::string&) {
        std::this_thread::sleep_for(GetParam().delay);
        // Reached only in cases with a reply, as the others are sent to a different address.
        return *GetParam().reply;
    });
    const std::string url = GetParam().reply ? bad.url() : "http://127.0.0.1:1";
    const auto play = [](Driver& driver) {
        setCoins(70);
        win(driver, 1);
    };
    // The win counts on the device at once, but its score stays pending because no good server has
    // confirmed it. The next launch against the real server hands it over, and pending drops to 0.
    EXPECT_EQ(launch(url, play, 0.2), "won 1, coins 70, pending 1");
    EXPECT_EQ(launch(server.url()), "won 1, coins 70, pending 0");
}

TEST_F(SynchronisationTest, WithoutAConfiguredTimeOutARequestIsCancelledAfterTenSeconds) {
    std::atomic<bool> isOver = false;
    const LoopbackServer silent([&](const std::string&) {
        // Holds the request until the test is over or 30 seconds have passed, well beyond the 10
        // that are expected, so that the game has to end the wait itself.
        for (int waited = 0; !isOver && waited < 30'000; waited += 10) {
            std::this_thread::sleep_for(10ms);
        }
        return std::string("{}");
    });
    const auto play = [](Driver& driver) {
        // Measured in milliseconds around the whole win, with half a second allowed for the frames
        // and the settling.
        const Milliseconds began = SystemTime::runningTime();
        win(driver, 1);
        const Milliseconds waited = SystemTime::runningTime() - began;
        EXPECT_GE(waited, 10'000);
        EXPECT_LT(waited, 10'500);
    };
    EXPECT_EQ(launch(silent.url(), play, std::nullopt), "won 1, coins 0, pending 1");
    // Releases a handler that may still be waiting, so that the server can shut down without
    // sitting out the rest of its time.
    isOver = true;
}

TEST_F(SynchronisationTest, ARequestIsGivenUpByTheGamesClockAndNotByTheWallClock) {
    std::atomic<bool> isOver = false;
    const LoopbackServer silent([&](const std::string&) {
        while (!isOver) {
            std::this_thread::sleep_for(10ms);
        }
        return std::string("{}");
    });
    const auto play = [&silent](Driver& driver) {
        std::vector<std::string> errors;
        const auto onError = callback([&errors](const std::string& kind) { errors.push_back(kind); });
        // Sent straight to the silent server, while the launch itself uses the working one, so
        // this is the one request left without an answer.
        make<HttpQuery>(Value::map({{"method", "Ping"}}), AnswerCallback(), onError, silent.url(), false);
        driver.step();
        // Moves the game's clock without real waiting: at 9'900 ms there must be no error yet, and
        // 100 ms more reach the limit of 10'000.
        driver.host().skipTime(9'900);
        driver.step();
        EXPECT_THAT(errors, testing::IsEmpty());
        driver.host().skipTime(100);
        driver.step();
        // Exactly one error, and the connection is given up along with it.
        EXPECT_THAT(errors, testing::ElementsAre(HttpQuery::IO_ERROR));
        EXPECT_FALSE(driver.host().http().isBusy());
    };
    launch(server.url(), play);
    // This handler has no limit of its own, so the flag must be set before the server is
    // destroyed.
    isOver = true;
}

// Well formed but with no coins, so a game that wrongly adopted it would end with 0 instead of 70.
const std::string EMPTY_SAVE = R"({"success": true, "history": [{"level": 1}], "game": {"currency": 0}})";

/// Later than the 0.2 s time-out of the game's clock by more than the real time that the game's first wait for a new
/// reply takes, however busy the machine.
const std::chrono::milliseconds TOO_SLOW = std::chrono::milliseconds(Host::NEW_REPLY_PATIENCE) + 1s;

// The cases run from no server at all, through replies that cannot be parsed or have the wrong
// types, to well-formed refusals. All have to end in the same two summaries.
INSTANTIATE_TEST_SUITE_P(
    Servers, BadServerTest,
    testing::Values(BadServer{"Down"}, BadServer{"TooSlow", EMPTY_SAVE, TOO_SLOW}, BadServer{"Empty", ""},
                    BadServer{"Rubbish", "<html>{oops"},
                    BadServer{"WrongTypes", R"({"success": true, "history": 5, "game": {"currency": "x"}})"},
                    BadServer{"NoGameBlock", R"({"success": true, "game": 7})"},
                    BadServer{"WrongSignature",
                              Json::write(Value::map({{"_s", HTTPTalk("another key").sign(Json::parse(EMPTY_SAVE))}}))},
                    BadServer{"Fatal", R"({"success": false, "response": "Go away", "code": 911})"},
                    BadServer{"EndlessRepair",
                              R"({"success": false, "response": "No", "error": "Level is not accessable"})"}),
    testing::PrintToStringParamName());

} // namespace

} // namespace skyrowan
