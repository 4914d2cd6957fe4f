/*
 * Checks the rules that run the end of a won level: which step comes next, when the volleys stop,
 * which chips are still to fire, which balls the leftover moves turn into candies and what each
 * candy becomes. The questions are static calls on plain arguments, so no running level is needed.
 * Those that draw at random are made repeatable by seeding Chance first.
 */
#include "game/board/WinSequence.h"

#include "engine/time/Chance.h"
#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"

#include <gmock/gmock.h>

#include <deque>
#include <set>

namespace skyrowan {
namespace {

using testing::UnorderedElementsAreArray;
using W = WinSequence;

TEST(WinSequenceTest, SpecialsFireFirstThenMovesTurnIntoChipsThenTheFieldSettlesAndTheLevelEnds) {
    struct Case {
        bool specials;
        bool moves;
        bool settled;
        W::Step step;
    };
    // Specials decide first and moves second; settled matters only when both are false. So {true,
    // false, false} still gives VOLLEY on a field that has not settled, and {false, false, false}
    // waits in SETTLE.
    const Case cases[] = {
        {true, true, true, W::VOLLEY},       {true, false, false, W::VOLLEY},  {false, true, true, W::TURN_MOVES},
        {false, true, false, W::TURN_MOVES}, {false, false, false, W::SETTLE}, {false, false, true, W::FINISH},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(W::next(each.specials, each.moves, each.settled), each.step)
            << each.specials << each.moves << each.settled;
    }
    // At least one volley is needed, however much time has passed: none in 1000 seconds is not
    // enough. After that, either limit suffices alone.
    EXPECT_FALSE(W::hasVolleyedEnough(0, 1000));
    EXPECT_FALSE(W::hasVolleyedEnough(W::MOST_VOLLEYS - 1, W::MOST_SECONDS_OF_VOLLEYS - 0.1));
    EXPECT_TRUE(W::hasVolleyedEnough(W::MOST_VOLLEYS, 0));
    EXPECT_TRUE(W::hasVolleyedEnough(1, W::MOST_SECONDS_OF_VOLLEYS));
}

/// A column of plain balls, every other one on glass, with a striped chip on top.
struct Column {
    Column() {
        for (int y = 0; y < 5; ++y) {
            add(ChipKinds::SIMPLE, y);
            if (y % 2 == 0) {
                glasses.set({0, y}, &held.emplace_back(Chip{.type = std::string(ChipKinds::GLASS)}));
            }
        }
        add(ChipKinds::COMB_4X_VERTICAL, 5);
        glasses.set({0, 5}, &held.emplace_back(Chip{.type = std::string(ChipKinds::GLASS)}));
    }

    void add(std::string_view type, int y) {
        balls.push_back(&held.emplace_back(Chip{.position = {0, y}, .type = std::string(type)}));
    }

    // A deque, because balls and glasses point into it: emplace_back leaves references to a
    // deque's elements valid, which a growing vector would not.
    std::deque<Chip> held;
    std::vector<const Chip*> balls;
    Grid<Chip*> glasses{6};
};

TEST(WinSequenceTest, TheChipsLeftToFireAreTheSpecialKindsAndWhatWasMadeAsOneHoweverRetyped) {
    using K = ChipKinds;
    const struct {
        std::string_view type;
        bool made;
        bool left;
    } cases[] = {
        {K::SIMPLE, false, false},
        {K::LINE_DESTROYER_VERTICAL, false, true},
        {K::COMB_4X_LIMITED_HORIZONTAL, true, true},
        {K::WRAPPED, true, true},
        {K::DIAGONAL_LIMITED, true, true},
        {K::BOMB, true, true},
        {K::LICORICE, false, false},
    };
    for (const auto& [type, made, left] : cases) {
        Chip chip;
        chip.setType(type);
        EXPECT_EQ(chip.special, made) << type;
        EXPECT_EQ(W::isLeftToFire(chip), left) << type;
        // A pairing that spends a chip as a plain ball leaves it what it was made as.
        chip.setType(K::SIMPLE);
        // LINE_DESTROYER_VERTICAL is left to fire by its type alone and drops out as SIMPLE; BOMB
        // has special set and stays.
        EXPECT_EQ(W::isLeftToFire(chip), made) << type << " retyped";
    }
}

TEST(WinSequenceTest, TheMovesLeftTakePlainBallsOnGlassFirstAndTheOthersOnlyWhenThoseAreTooFew) {
    const Column column;
    Chance::seed(11);
    const auto few = W::candyOrder(column.balls, column.glasses, 2);
    // The indices are those of balls, which equal y here. Two were asked for, yet all three plain
    // balls on glass come back; index 5 is on glass too, but it is striped and is not taken.
    EXPECT_THAT(few, UnorderedElementsAreArray(std::vector<std::size_t>{0, 2, 4}));

    const auto many = W::candyOrder(column.balls, column.glasses, 4);
    ASSERT_EQ(many.size(), 5u);
    EXPECT_THAT(std::vector(many.begin(), many.begin() + 3),
                UnorderedElementsAreArray(std::vector<std::size_t>{0, 2, 4}));
    EXPECT_THAT(std::vector(many.begin() + 3, many.end()), UnorderedElementsAreArray(std::vector<std::size_t>{1, 3}));

    // The same draws give the same order.
    Chance::seed(11);
    EXPECT_EQ(W::candyOrder(column.balls, column.glasses, 2), few);
}

TEST(WinSequenceTest, ACandyDrawsItsColourAmongThoseOfTheLevelAndThenItsDirection) {
    Chance::seed(5);
    std::set<int> colours;
    std::set<std::string_view> types;
    for (int draw = 0; draw < 200; ++draw) {
        const auto before = Chance::draws();
        const W::Candy candy = W::drawCandy(4);
        // The number of draws is part of the rule: one more in drawCandy would shift every later
        // result of a seeded run.
        EXPECT_EQ(Chance::draws(), before + 2);
        colours.insert(candy.colorId);
        types.insert(candy.type);
    }
    EXPECT_EQ(colours, (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(types, (std::set<std::string_view>{ChipKinds::COMB_4X_HORIZONTAL, ChipKinds::COMB_4X_VERTICAL}));
}

} // namespace
} // namespace skyrowan
