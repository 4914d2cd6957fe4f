#include "game/board/TurnState.h"
#include "game/board/Chip.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/session/Turns.h"

#include <gtest/gtest.h>

#include <memory>

namespace skyrowan {
namespace {

/// Counts the moves reported complete.
class CountedTurns final : public Turns {
public:
    void moveComplete() override { ++completed; }

    int completed = 0;
};

class TurnStateTest : public testing::Test {
protected:
    TurnStateTest() {
        game->provide<Turns, CountedTurns>();
        turns = &static_cast<CountedTurns&>(game->get<Turns>());
    }

    std::shared_ptr<Context> game = std::make_shared<Context>();
    Context::Use use{game};
    CountedTurns* turns = nullptr;
};

TEST_F(TurnStateTest, EachLevelBeginsItsOwnTurnQuietWithNothingMoving) {
    TurnState::ofLevel().setState(GameStates::BUSY);
    TurnState::ofLevel().countActive(+2);
    context().beginLevel();
    EXPECT_EQ(TurnState::ofLevel().state(), GameStates::IDLE);
    EXPECT_EQ(TurnState::ofLevel().activeBallsCount(), 0);
}

// A swap's chips count as moving until each one's part ends; only the last end of a swap taken back makes the board
// ready, and a swap forward leaves the state to the match pass that it hands on to.
TEST_F(TurnStateTest, OnlyTheLastChipOfASwapTakenBackMakesTheBoardReady) {
    const struct {
        bool forward;
        int othersMoving;
        bool isLast;
        GameStates after;
    } cases[] = {
        {false, 0, true, GameStates::READY_FOR_TURN},
        {false, 1, false, GameStates::BUSY},
        {true, 0, true, GameStates::BUSY},
        {true, 1, false, GameStates::BUSY},
    };
    for (const auto& [forward, othersMoving, isLast, after] : cases) {
        context().beginLevel();
        TurnState& turn = TurnState::ofLevel();
        turn.setState(GameStates::BUSY);
        turn.countActive(othersMoving);
        Chip first;
        Chip second;
        turn.startSwap(first);
        turn.startSwap(second);
        EXPECT_TRUE(first.isSwapped && second.isSwapped);
        EXPECT_FALSE(turn.endSwap(first, forward));
        EXPECT_EQ(turn.endSwap(second, forward), isLast) << forward << othersMoving;
        EXPECT_FALSE(first.isSwapped || second.isSwapped);
        EXPECT_EQ(turn.activeBallsCount(), othersMoving);
        EXPECT_EQ(turn.state(), after) << forward << othersMoving;
    }
}

// A listener of the change may end the level, and the turn with it: the move of a level that has gone is not reported.
TEST_F(TurnStateTest, AChangeWhoseListenerEndsTheLevelReportsNoMove) {
    TurnState::ofLevel().setState(GameStates::READY_FOR_TURN);
    ASSERT_EQ(turns->completed, 1);
    TurnState::ofLevel().setState(GameStates::BUSY);
    bool ended = false;
    context().bus().addEventListener(GameEvents::STATE_CHANGE, callback([&ended] {
                                         if (!std::exchange(ended, true)) {
                                             context().endLevel();
                                         }
                                     }));
    TurnState::ofLevel().setState(GameStates::READY_FOR_TURN);
    EXPECT_TRUE(ended);
    EXPECT_EQ(turns->completed, 1);
    EXPECT_EQ(TurnState::ofLevel().state(), GameStates::IDLE);
}

} // namespace
} // namespace skyrowan
