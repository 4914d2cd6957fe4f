#include "game/board/BlowSequence.h"
#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/board/TurnState.h"
#include "game/session/Context.h"

#include <gmock/gmock.h>

namespace skyrowan {
namespace {

Chip chipOf(std::string_view type) {
    return {.type = std::string(type)};
}

TEST(BlowSequenceTest, ALineBlastMergesOnlyIntoASpecialChipsBlastAlongItsOwnLine) {
    const Chip row = chipOf(ChipKinds::COMB_4X_HORIZONTAL);
    const Chip limitedRow = chipOf(ChipKinds::COMB_4X_LIMITED_HORIZONTAL);
    const Chip column = chipOf(ChipKinds::COMB_4X_VERTICAL);
    BlowSequence sequence;
    sequence.start(1, row, {1, 3}, nullptr);
    sequence.start(2, column, {5, 0}, nullptr);
    sequence.start(3, limitedRow, {0, 6}, nullptr);
    const struct {
        std::string_view type;
        GridPoint position;
        bool merges;
    } cases[] = {
        {ChipKinds::COMB_4X_HORIZONTAL, {6, 3}, true},
        {ChipKinds::LINE_DESTROYER_HORIZONTAL, {8, 3}, true},
        {ChipKinds::COMB_4X_LIMITED_HORIZONTAL, {2, 3}, true},
        {ChipKinds::COMB_4X_HORIZONTAL, {6, 4}, false},
        // Crossing the row's beam, or lying on the column's cells with the other direction, is not its line.
        {ChipKinds::COMB_4X_VERTICAL, {1, 5}, false},
        {ChipKinds::LINE_DESTROYER_HORIZONTAL, {5, 7}, false},
        {ChipKinds::LINE_DESTROYER_VERTICAL, {5, 7}, true},
        // A limited chip's short beam is not special, so nothing merges into it.
        {ChipKinds::COMB_4X_HORIZONTAL, {4, 6}, false},
        // Only line blasts merge.
        {ChipKinds::WRAPPED, {6, 3}, false},
        {ChipKinds::DIAGONAL, {5, 5}, false},
    };
    for (const auto& blast : cases) {
        SCOPED_TRACE(blast.type);
        EXPECT_EQ(sequence.merges(9, blast.type, blast.position), blast.merges);
    }
    // A chip's blast never merges into its own, and one that ended takes no more.
    EXPECT_FALSE(sequence.merges(1, ChipKinds::COMB_4X_HORIZONTAL, {6, 3}));
    sequence.end(1, nullptr);
    EXPECT_FALSE(sequence.merges(9, ChipKinds::COMB_4X_HORIZONTAL, {6, 3}));
}

TEST(BlowSequenceTest, AMergeReadsTheRunningChipsTypeAsItIsNow) {
    Chip row = chipOf(ChipKinds::COMB_4X_HORIZONTAL);
    BlowSequence sequence;
    sequence.start(1, row, {1, 3}, nullptr);
    row.type = ChipKinds::SIMPLE;
    EXPECT_FALSE(sequence.merges(2, ChipKinds::COMB_4X_HORIZONTAL, {6, 3}));
}

TEST(BlowSequenceTest, ChipsWaitOnceEachInTheOrderThatTheyCame) {
    BlowSequence sequence;
    EXPECT_FALSE(sequence.head());
    sequence.wait(4);
    sequence.wait(7);
    sequence.wait(4);
    sequence.wait(2);
    EXPECT_TRUE(sequence.isHead(4));
    sequence.leave(7);
    EXPECT_FALSE(sequence.isWaiting(7));
    sequence.leave(4);
    EXPECT_EQ(sequence.head(), 2u);
    sequence.clear();
    EXPECT_FALSE(sequence.head());
}

TEST(BlowSequenceTest, TwoBlastsShowAtOnceAndTheLastToEndSaysSo) {
    const Chip wrapped = chipOf(ChipKinds::WRAPPED);
    BlowSequence sequence;
    EXPECT_EQ(sequence.freeSlots(), 2);
    sequence.start(1, wrapped, {0, 0}, nullptr);
    EXPECT_FALSE(sequence.isFull());
    // A chip that fires again while its first blast shows counts twice; a forced blast may make three.
    sequence.start(1, wrapped, {0, 0}, nullptr);
    EXPECT_TRUE(sequence.isFull());
    sequence.start(2, wrapped, {3, 3}, nullptr);
    EXPECT_EQ(sequence.running(), 3);
    EXPECT_EQ(sequence.freeSlots(), -1);
    EXPECT_FALSE(sequence.end(1, nullptr));
    EXPECT_FALSE(sequence.end(1, nullptr));
    EXPECT_TRUE(sequence.end(2, nullptr));
    // An end that nothing started counts nothing below none.
    EXPECT_TRUE(sequence.end(5, nullptr));
    EXPECT_EQ(sequence.running(), 0);
}

TEST(BlowSequenceTest, WhileTheLevelGoesOnABlastKeepsTheTurnBusyAndCountsAmongItsActiveChipsUntilItEnds) {
    const auto game = std::make_shared<Context>();
    const Context::Use use{game};
    TurnState& turn = TurnState::ofLevel();
    const Chip wrapped = chipOf(ChipKinds::WRAPPED);
    BlowSequence sequence;
    sequence.start(1, wrapped, {0, 0}, &turn);
    EXPECT_EQ(turn.state(), GameStates::BUSY);
    EXPECT_EQ(turn.activeBallsCount(), 1);
    // One that starts as the level ends holds nothing, but an end gives back what one that started before held.
    sequence.start(2, wrapped, {3, 3}, nullptr);
    EXPECT_EQ(sequence.heldInTurn(), 1);
    EXPECT_FALSE(sequence.end(2, &turn));
    EXPECT_EQ(turn.activeBallsCount(), 0);
    EXPECT_TRUE(sequence.end(1, &turn));
    EXPECT_EQ(turn.activeBallsCount(), 0);
    EXPECT_EQ(sequence.heldInTurn(), 0);
}

TEST(BlowSequenceTest, EachLevelHoldsASequenceOfItsOwnThatGoesWithIt) {
    const auto game = std::make_shared<Context>();
    const Context::Use use{game};
    const Chip wrapped = chipOf(ChipKinds::WRAPPED);
    BlowSequence& first = BlowSequence::ofLevel();
    EXPECT_EQ(&BlowSequence::ofLevel(), &first);
    first.start(1, wrapped, {0, 0}, nullptr);
    first.wait(2);
    // A blast that showed as the level ended, or a chip that waited then, is nothing to the next level.
    context().endLevel();
    context().beginLevel();
    EXPECT_EQ(BlowSequence::ofLevel().running(), 0);
    EXPECT_FALSE(BlowSequence::ofLevel().head());
    EXPECT_EQ(BlowSequence::ofLevel().freeSlots(), BlowSequence::MAX_RUNNING);
}

TEST(BlowSequenceTest, AChipIsArmedAfterTheHitsOfItsLastBlast) {
    Chip wrapped = chipOf(ChipKinds::WRAPPED);
    wrapped.blowsCount = 2;
    BlowSequence::armAfterHits(wrapped);
    EXPECT_FALSE(wrapped.activated);
    wrapped.blowsCount = 1;
    BlowSequence::armAfterHits(wrapped);
    EXPECT_TRUE(wrapped.activated);
}

TEST(BlowSequenceTest, FiringCostsAChipOneBlowBetweenTwoFallsAndItsLastOneBlowsIt) {
    Chip wrapped = chipOf(ChipKinds::WRAPPED);
    wrapped.blowsCount = 2;
    EXPECT_TRUE(BlowSequence::spend(wrapped));
    EXPECT_EQ(wrapped.blowsCount, 1u);
    EXPECT_FALSE(wrapped.blowed);
    EXPECT_FALSE(BlowSequence::isSpent(wrapped));
    // Until the board settles and arms it again, a second firing costs nothing and does not sound.
    EXPECT_FALSE(BlowSequence::spend(wrapped));
    EXPECT_EQ(wrapped.blowsCount, 1u);
    wrapped.fallAfterBlowComplete = true;
    EXPECT_TRUE(BlowSequence::spend(wrapped));
    EXPECT_EQ(wrapped.blowsCount, 0u);
    EXPECT_TRUE(wrapped.blowed);
    EXPECT_TRUE(BlowSequence::isSpent(wrapped));
    // A chip whose removal has begun is not taken off again; one that had no blow left stays at none.
    wrapped.removed = true;
    EXPECT_FALSE(BlowSequence::isSpent(wrapped));
    Chip spent = chipOf(ChipKinds::DIAGONAL);
    spent.blowsCount = 0;
    EXPECT_TRUE(BlowSequence::spend(spent));
    EXPECT_EQ(spent.blowsCount, 0u);
}

} // namespace
} // namespace skyrowan
