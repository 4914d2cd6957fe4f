#include "game/board/BonusLanding.h"

#include "engine/time/Chance.h"
#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"

#include <gmock/gmock.h>

#include <optional>
#include <set>

namespace skyrowan {
namespace {

using B = BonusLanding;

TEST(BonusLandingTest, AChipTurnsTheBallThatItLandsOnByItsKindAndMarksItAsTheBonusChipsBlow) {
    struct Case {
        const char* what;
        std::string_view chip;
        std::optional<std::string_view> blocker;
        B::Does does;
        std::string_view firesAs;
    };
    const Case cases[] = {
        {"a plain chip on a ball", ChipKinds::SIMPLE, {}, B::HITS_BALL, {}},
        {"a plain chip on a net", ChipKinds::SIMPLE, ChipKinds::NET, B::HITS_BLOCKER, {}},
        {"a striped chip", ChipKinds::COMB_4X_VERTICAL, ChipKinds::NET, B::FIRES_STRIPED, {}},
        {"a wrapped chip", ChipKinds::WRAPPED, {}, B::FIRES_AS, ChipKinds::WRAPPED},
        {"a colour bomb's spark", ChipKinds::BOMB, {}, B::BLOWS, {}},
        {"a kind that no ball becomes", ChipKinds::LICORICE, {}, B::TURNS_NOT, {}},
    };
    for (const Case& each : cases) {
        Chip ball{.colorId = 2, .type = std::string(ChipKinds::DIAGONAL), .activated = true};
        const Chip blocker{.type = std::string(each.blocker.value_or(""))};
        const B::Landing landing = B::of(&ball, each.blocker ? &blocker : nullptr, each.chip, 3);
        EXPECT_EQ(landing.does, each.does) << each.what;
        EXPECT_EQ(landing.firesAs, each.firesAs) << each.what;
        EXPECT_EQ(landing.landed(), each.does != B::TURNS_NOT) << each.what;
        EXPECT_TRUE(ball.noScoresForBall) << each.what;
        EXPECT_EQ(ball.blower, ChipKinds::BONUS_CHIP) << each.what;
        // Only a plain hit on the ball itself disarms it.
        EXPECT_EQ(ball.activated, each.does != B::HITS_BALL) << each.what;
        EXPECT_FALSE(landing.scoresColour) << each.what;
    }
}

TEST(BonusLandingTest, ABallOfTheChipsColourOrAWrapperHitScoresAndABallNotStandingForGoodIsLeftAlone) {
    Chip ball{.colorId = 3, .type = std::string(ChipKinds::DIAGONAL)};
    const Chip wrapper{.type = std::string(ChipKinds::WRAPPER_CLONE)};
    const B::Landing wrapped = B::of(&ball, &wrapper, ChipKinds::SIMPLE, 3);
    EXPECT_EQ(wrapped.does, B::HITS_BLOCKER);
    EXPECT_TRUE(wrapped.scoresColour);
    EXPECT_TRUE(wrapped.scoresWrapper);

    // The chip of the ball's own kind, a plain one on a plain ball too, blows it as it is, and is still under way; so
    // is one that finds no ball.
    for (const std::string_view kind : {ChipKinds::WRAPPED, ChipKinds::SIMPLE}) {
        Chip same{.type = std::string(kind)};
        EXPECT_EQ(B::of(&same, nullptr, kind, 1).does, B::BLOWS_AS_IT_IS);
        EXPECT_FALSE(same.noScoresForBall);
    }
    EXPECT_FALSE(B::of(nullptr, nullptr, ChipKinds::SIMPLE, 1).landed());
    for (const auto mark : {&Chip::justCreated, &Chip::isMoved}) {
        Chip passing{.type = std::string(ChipKinds::SIMPLE)};
        passing.*mark = true;
        EXPECT_EQ(B::of(&passing, nullptr, ChipKinds::BOMB, 1).does, B::PASSES);
        EXPECT_TRUE(passing.blower.empty());
    }
}

TEST(BonusLandingTest, AStripedChipsDirectionIsOneDraw) {
    Chance::seed(9);
    std::set<std::string_view> kinds;
    for (int draw = 0; draw < 100; ++draw) {
        const auto before = Chance::draws();
        kinds.insert(B::drawStriped());
        EXPECT_EQ(Chance::draws(), before + 1);
    }
    EXPECT_EQ(kinds, (std::set<std::string_view>{ChipKinds::COMB_4X_HORIZONTAL, ChipKinds::COMB_4X_VERTICAL}));
}

} // namespace
} // namespace skyrowan
