/*
 * Checks that two sessions living side by side in one process share neither state nor events. A
 * session is a Context that installAssembly() has filled, and the helpers put it in use just for
 * their own scope, so that the same static calls reach one session or the other. The first test
 * covers the player, the turn state, the play log and the installed parts; the second covers the
 * save, the history and the ledger. Both change one session, look at the other, and then change
 * that one too.
 */
#include "game/app/startup/Assembly.h"
#include "game/board/TurnState.h"
#include "game/player/AppUserModel.h"
#include "game/player/HistoryManager.h"
#include "game/player/Ledger.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/save/GameSave.h"
#include "game/player/save/LiveSave.h"
#include "game/records/save/HistoryItemContract.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/session/GameLogData.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"
#include "game/tracking/TrackGame.h"
#include "game/ui/dialogs/DialogManager.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace skyrowan {
namespace {

/// A session as start-up assembles it, in a context of its own.
std::shared_ptr<Context> assembledSession() {
    auto session = std::make_shared<Context>();
    Context::Use use(session);
    // Installs into the context in use, so the session has to be put in use first. It is no longer
    // in use once this function returns.
    installAssembly();
    return session;
}

/// What one session does to its player, its level and its play log.
void playSome(const std::shared_ptr<Context>& session, int moves, GameStates state) {
    Context::Use use(session);
    // One number is used in three ways, which tells replacing from adding up. After calls with 7
    // and then 9, the moves are 9, the boosters are {7, 9} and mM has grown by 16.
    Main::userModel()->setMoves(moves);
    TurnState::ofLevel().setState(state);
    context().flags().chosenBoosters.push_back(moves);
    context().one<GameLogData>().mM += moves;
}

// A snapshot: the values are copied, so later play does not change them, while the three pointers
// serve only to compare which object each session uses.
struct Seen {
    const AppUserModel* player;
    int moves;
    GameStates state;
    std::vector<int> boosters;
    int matches;
    const DialogManager* dialogs;
    const TrackGame* tracking;
};

Seen seenIn(const std::shared_ptr<Context>& session) {
    Context::Use use(session);
    return {.player = Main::userModel().get(),
            .moves = Main::userModel()->moves(),
            .state = TurnState::ofLevel().state(),
            .boosters = context().flags().chosenBoosters,
            .matches = context().one<GameLogData>().mM,
            .dialogs = &context().one<DialogManager>(),
            .tracking = &context().one<TrackGame>()};
}

TEST(TwoSessionsTest, EachSessionKeepsItsOwnPlayerLevelAndPartsAndNeitherSeesTheOthers) {
    const auto first = assembledSession();
    const auto second = assembledSession();
    int movesHeardInFirst = 0;
    int movesHeardInSecond = 0;
    // The listener is put on the session's own bus directly, so no context needs to be in use for
    // it.
    first->bus().addEventListener(GameEvents::MOVES_COUNT_CHANGE, callback([&] { ++movesHeardInFirst; }));
    second->bus().addEventListener(GameEvents::MOVES_COUNT_CHANGE, callback([&] { ++movesHeardInSecond; }));

    playSome(first, 12, GameStates::BUSY);
    // Taken after the first session has played and before the second has, so anything that leaked
    // across would show here as a value other than the starting one.
    const Seen secondBefore = seenIn(second);
    EXPECT_EQ(secondBefore.moves, 0);
    EXPECT_EQ(secondBefore.state, GameStates::IDLE);
    EXPECT_TRUE(secondBefore.boosters.empty());
    EXPECT_EQ(secondBefore.matches, 0);
    playSome(second, 7, GameStates::FALLING);
    playSome(second, 9, GameStates::FALLING);

    const Seen inFirst = seenIn(first);
    const Seen inSecond = seenIn(second);
    EXPECT_NE(inFirst.player, inSecond.player);
    EXPECT_NE(inFirst.dialogs, inSecond.dialogs);
    EXPECT_NE(inFirst.tracking, inSecond.tracking);
    EXPECT_EQ(inFirst.moves, 12);
    EXPECT_EQ(inSecond.moves, 9);
    EXPECT_EQ(inFirst.state, GameStates::BUSY);
    EXPECT_EQ(inSecond.state, GameStates::FALLING);
    EXPECT_EQ(inFirst.boosters, std::vector<int>{12});
    EXPECT_EQ(inSecond.boosters, (std::vector<int>{7, 9}));
    EXPECT_EQ(inFirst.matches, 12);
    EXPECT_EQ(inSecond.matches, 16);
    // Each setMoves() call is heard once on its own bus. Were the bus shared, both counters would
    // stand at 3.
    EXPECT_EQ(movesHeardInFirst, 1);
    EXPECT_EQ(movesHeardInSecond, 2);
}

/// What a session holds of its save: the ledger's balance of coins and the main map's history.
struct Held {
    double coins;
    std::size_t history;
};

Held heldIn(const std::shared_ptr<Context>& session) {
    Context::Use use(session);
    const History history = HistoryManager::getHistoryByRealm(Realms::REGULAR);
    // A realm without a history counts as zero entries.
    return {.coins = context().get<Ledger>().balance(Ledger::COINS), .history = history ? history->size() : 0};
}

// The pointer is meant for comparing identity only; the session's save keeps the object.
const StartGameContract* liveSaveOf(const std::shared_ptr<Context>& session) {
    Context::Use use(session);
    return context().get<GameSave>().startGameContract().get();
}

TEST(TwoSessionsTest, EachSessionHoldsItsOwnSaveAndLedgerAndTellsOnlyItsOwnBusOfItsBalances) {
    // Both sessions read their saves from the one host's stores, so they begin alike.
    const Harness stage;
    const auto first = assembledSession();
    const auto second = assembledSession();
    // The contents are alike, but each session must have read them into an object of its own.
    EXPECT_NE(liveSaveOf(first), liveSaveOf(second));
    const Held firstAtStart = heldIn(first);
    const Held secondAtStart = heldIn(second);
    EXPECT_EQ(firstAtStart.coins, secondAtStart.coins);
    std::vector<Value> toldInSecond;
    second->bus().addEventListener(Ledger::CHANGED,
                                   callback([&](Event& event) { toldInSecond.push_back(event.data()); }));

    {
        // The braces end the use of this session before the other one is looked at or driven.
        Context::Use use(first);
        context().get<Ledger>().grant(Ledger::COINS, 250, "test");
        HistoryManager::updateUserHistory(Realms::REGULAR, Value::list({Value(HistoryItemContract::of(5, 100, 2))}));
    }
    EXPECT_EQ(heldIn(first).coins, firstAtStart.coins + 250);
    EXPECT_EQ(heldIn(first).history, firstAtStart.history + 1);
    EXPECT_EQ(heldIn(second).coins, secondAtStart.coins) << "the second session's save moved with the first's";
    EXPECT_EQ(heldIn(second).history, secondAtStart.history);
    {
        // A write of a save that did not change tells nothing, whatever the other session's ledger told.
        Context::Use use(second);
        context().get<GameSave>().updateStartGameContract();
    }
    EXPECT_EQ(toldInSecond.size(), 0U) << "the second session was told of the first's balances";

    {
        Context::Use use(second);
        context().get<Ledger>().grant(Ledger::COINS, 40, "test");
    }
    // With one shared ledger both sessions would show 290 more coins than at the start, 250 and 40
    // together.
    EXPECT_EQ(heldIn(second).coins, secondAtStart.coins + 40);
    EXPECT_EQ(heldIn(first).coins, firstAtStart.coins + 250);
    // Fatal, because the next line reads the first element. The event names the balance that
    // changed and not the amount.
    ASSERT_EQ(toldInSecond.size(), 1U);
    EXPECT_TRUE(toldInSecond[0].deepEquals(Value::list({"coins"})));
}

} // namespace
} // namespace skyrowan
