#include "game/app/startup/Assembly.h"
#include "game/board/TurnState.h"
#include "game/player/AppUserModel.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/session/GameLogData.h"
#include "game/shell/Main.h"
#include "game/tracking/TrackGame.h"
#include "game/ui/dialogs/DialogManager.h"

#include <gtest/gtest.h>

namespace skyrowan {
namespace {

/// A session as start-up assembles it, in a context of its own.
std::shared_ptr<Context> assembledSession() {
    auto session = std::make_shared<Context>();
    Context::Use use(session);
    installAssembly();
    return session;
}

/// What one session does to its player, its level and its play log.
void playSome(const std::shared_ptr<Context>& session, int moves, GameStates state) {
    Context::Use use(session);
    Main::userModel()->setMoves(moves);
    TurnState::ofLevel().setState(state);
    context().flags().chosenBoosters.push_back(moves);
    context().one<GameLogData>().mM += moves;
}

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
    first->bus().addEventListener(GameEvents::MOVES_COUNT_CHANGE, callback([&] { ++movesHeardInFirst; }));
    second->bus().addEventListener(GameEvents::MOVES_COUNT_CHANGE, callback([&] { ++movesHeardInSecond; }));

    playSome(first, 12, GameStates::BUSY);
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
    EXPECT_EQ(movesHeardInFirst, 1);
    EXPECT_EQ(movesHeardInSecond, 2);
}

} // namespace
} // namespace skyrowan
