/*
 * Runs two whole games in one process and checks that driving one moves nothing in the other, and
 * that ending one leaves the other able to play on. Static calls such as those of Timer, Services
 * and LocalStorage answer for the context in use, so each of them is made through the Game it is
 * meant for. Snapshots of one game are taken before and after the other is driven and then
 * compared. The first game wins a level while the second stands still; then the second waits, the
 * first is shut down, and the second wins a level on its own services.
 */
#include "engine/host/Host.h"
#include "engine/services/EventAnalytics.h"
#include "engine/services/NetworkState.h"
#include "engine/services/Services.h"
#include "engine/time/SystemTime.h"
#include "engine/time/Timer.h"
#include "game/player/Ledger.h"
#include "game/player/levels/WinProgress.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/shell/storage/LocalStorage.h"
#include "playtest/bots/Bot.h"
#include "playtest/driver/TemporaryFolder.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace skyrowan {
namespace {

/// A whole game launched in this process beside others: a headless host of its own, with its own save folder, and a
/// context of its own, which the test puts in use whenever it drives this game or looks into it.
class Game {
public:
    explicit Game(std::uint32_t seed)
        : _harness({.boot = Boot::Nothing, .seed = seed, .host = {.saveFolder = _saves.path()}}) {}

    // Runs the given function with this game's context in use and returns its result by value. A
    // service is therefore handed out as a pointer, which keeps its identity, where a returned
    // reference would end as a copy.
    template <class Does>
    auto operator()(Does does) {
        // It needs a name: an unnamed object would be destroyed at the end of this line, before
        // the function runs.
        const Context::Use use(_harness.ownContext());
        return does(_harness);
    }

private:
    // Declared before _harness, which takes its path: members are built in this order and
    // destroyed in reverse, so the folder outlasts the game.
    const TemporaryFolder _saves;
    Harness _harness;
};

/// What a game holds that another must never move: its save, its balances, its level, its clock and its timers.
struct Held {
    Value save;
    double coins;
    double soft;
    double lives;
    int lastWin;
    // Zero when no level is current.
    int currentLevel;
    bool isInLevel;
    Milliseconds runningTime;
    // Holds 1 when some timer is due and 0 when none is; it is not a count of timers.
    std::size_t timersDue;
};

Held heldBy(Game& game) {
    return game([](Harness&) {
        const auto& level = context().flags().currentLevel;
        return Held{.save = LocalStorage::getObject("StartGame"),
                    .coins = context().get<Ledger>().balance(Ledger::COINS),
                    .soft = context().get<Ledger>().balance(Ledger::SOFT),
                    .lives = context().get<Ledger>().balance(Ledger::LIVES),
                    .lastWin = WinProgress::getLastWinLevelId(),
                    .currentLevel = level ? level->id() : 0,
                    .isInLevel = context().level().field != nullptr,
                    .runningTime = SystemTime::runningTime(),
                    .timersDue = Timer::nextDue().has_value()};
    });
}

/// Analytics that count what they are told.
class CountedAnalytics final : public EventAnalytics {
public:
    bool isSupported() const override { return true; }
    std::string version() const override { return "counted"; }
    std::string agentVersion() const override { return "counted"; }
    void setKeys(Text, Text) override {}
    void setLogEnabled(bool) override {}
    void setUserId(Text) override {}
    void startSession() override {}
    void endSession() override {}
    // Only events are counted, so opening a session or setting a user leaves the number at zero.
    void logEvent(Text, const Value&) override { ++events; }

    int events = 0;
};

// Times and balances are compared exactly, since a game that was not driven must hold the very
// same values. Every check is non-fatal, so one run names everything that moved.
void expectUnmoved(const Held& now, const Held& before) {
    EXPECT_TRUE(now.save.deepEquals(before.save)) << "its save moved";
    EXPECT_EQ(now.coins, before.coins);
    EXPECT_EQ(now.soft, before.soft);
    EXPECT_EQ(now.lives, before.lives);
    EXPECT_EQ(now.lastWin, before.lastWin);
    EXPECT_EQ(now.currentLevel, before.currentLevel);
    EXPECT_EQ(now.isInLevel, before.isInLevel);
    EXPECT_EQ(now.runningTime, before.runningTime) << "its clock moved";
    EXPECT_EQ(now.timersDue, before.timersDue);
}

TEST(TwoGamesTest, OneGamePlaysALevelThroughWhileTheOtherStandsOnItsMapAndGoesOnOnItsOwnServicesOnceTheFirstEnds) {
    Game player(3);
    Game onlooker(5);
    player([](Harness& game) { game.launchAtLevel(3); });
    onlooker([](Harness& game) { game.launchAtLevel(8); });
    int playerTicks = 0;
    int onlookerTicks = 0;
    // Each timer is set under its own game's context, while both counters live in the test, so a
    // tick on the wrong clock shows at once.
    player([&](Harness&) { Timer::every(1000, callback([&] { ++playerTicks; })); });
    onlooker([&](Harness&) { Timer::every(1000, callback([&] { ++onlookerTicks; })); });
    const Held onlookerBefore = heldBy(onlooker);
    // These are fatal because the later comparisons would prove little without a save or with the
    // onlooker already in a level. Launched at level 8, it has 7 as its last win.
    ASSERT_FALSE(onlookerBefore.save.isNull());
    ASSERT_EQ(onlookerBefore.lastWin, 7);
    ASSERT_FALSE(onlookerBefore.isInLevel);

    const auto [outcome, playedSeconds] = player([](Harness& game) {
        game.enterLevel(3);
        const double start = game.gameSeconds();
        Bot bot(game, Bot::Style::Goal, 3);
        const Bot::Outcome outcome = bot.playLevel();
        game.wait(2);
        return std::pair(outcome, game.gameSeconds() - start);
    });
    ASSERT_EQ(outcome, Bot::Outcome::Won);
    // More than ten seconds of play give the onlooker's one-second timer ample occasion to tick,
    // if it followed the player's clock.
    ASSERT_GT(playedSeconds, 10);
    const Held playerAfter = heldBy(player);
    EXPECT_EQ(playerAfter.lastWin, 3) << "the win was booked in the player's save";
    EXPECT_FALSE(playerAfter.save.deepEquals(onlookerBefore.save));
    // The seconds are cut to a whole number and one tick is allowed for the edges: 42.7 seconds of
    // play would ask for at least 41 ticks.
    EXPECT_GE(playerTicks, static_cast<int>(playedSeconds) - 1) << "the player's timers ran on its own clock";
    expectUnmoved(heldBy(onlooker), onlookerBefore);
    EXPECT_EQ(onlookerTicks, 0) << "the onlooker's timer ticked on the player's clock";

    // The onlooker's turns on its map move its own clock and timers, and none of the player's.
    const int playerTicksBefore = playerTicks;
    onlooker([](Harness& game) { game.wait(3); });
    // Three seconds should bring about three ticks; two are enough here, as the timer's phase at
    // the start of the wait is not known.
    EXPECT_GE(onlookerTicks, 2);
    EXPECT_EQ(playerTicks, playerTicksBefore);
    expectUnmoved(heldBy(player), playerAfter);
    EXPECT_GT(heldBy(onlooker).runningTime, onlookerBefore.runningTime);

    // The player's game ends, and the onlooker's services, which it installed or was served, stay its own: it plays a
    // level through on them and books the win in its save.
    const Ref<CountedAnalytics> analytics = make<CountedAnalytics>();
    NetworkState* const onlookersNetwork = onlooker([&](Harness&) {
        Services::install<EventAnalytics>(analytics);
        return &Services::get<NetworkState>();
    });
    NetworkState* const playersNetwork = player([](Harness&) { return &Services::get<NetworkState>(); });
    ASSERT_NE(playersNetwork, onlookersNetwork) << "each game is served its own";
    player([](Harness& game) { game.host().shutDown(); });
    EXPECT_NE(player([](Harness&) { return &Services::get<NetworkState>(); }), playersNetwork)
        << "what the player's game was served ended with it";
    const Bot::Outcome onlookersOutcome = onlooker([&](Harness& game) {
        // The services are compared by address before the level and again after it, so a
        // replacement during play is noticed as well.
        EXPECT_EQ(&Services::get<NetworkState>(), onlookersNetwork);
        EXPECT_EQ(&Services::get<EventAnalytics>(), analytics.get());
        game.enterLevel(8);
        Bot bot(game, Bot::Style::Goal, 8);
        const Bot::Outcome outcome = bot.playLevel();
        game.wait(2);
        EXPECT_EQ(&Services::get<NetworkState>(), onlookersNetwork) << "the onlooker's services ended with the player";
        EXPECT_EQ(&Services::get<EventAnalytics>(), analytics.get());
        return outcome;
    });
    ASSERT_EQ(onlookersOutcome, Bot::Outcome::Won);
    EXPECT_GT(analytics->events, 0) << "the onlooker's analytics heard nothing of its level";
    // The last win was 7 before this level, so 8 can only come from the win just played.
    EXPECT_EQ(heldBy(onlooker).lastWin, 8) << "the win was booked in the onlooker's save";
}

} // namespace
} // namespace skyrowan
