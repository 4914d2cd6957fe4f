#include "game/board/Blockers.h"
#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace skyrowan {
namespace {

Chip blockerOf(std::string_view type, int charges = 0) {
    return {.position = {4, 4}, .colorId = 3, .type = std::string(type), .charges = charges};
}

TEST(BlockersTest, EachKindIsHitByTheBlownBallsOfItsRule) {
    enum Ball { MATCHED_BESIDE, BOMBED_BESIDE, BLASTED_BESIDE, MATCHED_DIAGONALLY, OTHER_COLOUR_MATCHED_BESIDE, ON_IT };
    const auto ball = [](Ball which) {
        Chip chip{.position = {4, 5}, .colorId = 3, .type = std::string(ChipKinds::SIMPLE)};
        chip.inLine = which == MATCHED_BESIDE || which == MATCHED_DIAGONALLY || which == OTHER_COLOUR_MATCHED_BESIDE;
        if (which == BOMBED_BESIDE) {
            chip.blower = ChipKinds::BOMB;
        } else if (which == BLASTED_BESIDE) {
            chip.blower = ChipKinds::COMB_4X_HORIZONTAL;
        } else if (which == MATCHED_DIAGONALLY) {
            chip.position = {5, 5};
        } else if (which == OTHER_COLOUR_MATCHED_BESIDE) {
            chip.colorId = 2;
        } else if (which == ON_IT) {
            chip.position = {4, 4};
        }
        return chip;
    };
    const struct {
        std::string_view type;
        // By the balls above, in their order.
        bool hits[6];
    } cases[] = {
        {ChipKinds::WRAPPER, {true, true, false, false, true, false}},
        {ChipKinds::TARGET, {true, true, false, false, true, false}},
        {ChipKinds::LOCKED_PETS, {true, true, false, false, true, false}},
        {ChipKinds::EMBER, {true, false, false, false, true, false}},
        {ChipKinds::BASKET_EMTY, {true, false, false, false, true, false}},
        {ChipKinds::CREAM, {true, false, false, false, false, false}},
        // A pie fills from a striped chip that fired beside it, of any colour; the ball is a plain one here.
        {ChipKinds::PIE_5, {true, false, false, false, true, false}},
        {ChipKinds::NET, {false, false, false, false, false, true}},
        {ChipKinds::GLASS_HARD, {false, false, false, false, false, true}},
        // A full basket waits to be emptied; a movable net and a hole take no hit from a ball beside or on them.
        {ChipKinds::BASKET_FULL, {}},
        {ChipKinds::NET_MOVABLE, {}},
        {ChipKinds::WHOLE, {}},
    };
    for (const auto& kind : cases) {
        for (const Ball which :
             {MATCHED_BESIDE, BOMBED_BESIDE, BLASTED_BESIDE, MATCHED_DIAGONALLY, OTHER_COLOUR_MATCHED_BESIDE, ON_IT}) {
            SCOPED_TRACE(::testing::Message() << kind.type << ", ball " << which);
            EXPECT_EQ(Blockers::isHitBy(blockerOf(kind.type), ball(which)), kind.hits[which]);
        }
    }
}

TEST(BlockersTest, APieFillsFromTheSpecialChipsThatFireBesideItButNotTheLimitedOnes) {
    const Chip pie = blockerOf(ChipKinds::PIE_6);
    Chip fired{.position = {3, 4}, .type = std::string(ChipKinds::WRAPPED)};
    EXPECT_TRUE(Blockers::isHitBy(pie, fired));
    fired.type = ChipKinds::WRAPPED_LIMITED;
    EXPECT_FALSE(Blockers::isHitBy(pie, fired));
    fired.type = ChipKinds::BOMB;
    fired.position = {2, 4};
    EXPECT_FALSE(Blockers::isHitBy(pie, fired));
}

TEST(BlockersTest, GlassBreaksUnderAColouredBallButNotUnderALicoriceOrAColourlessChip) {
    const Chip glass = blockerOf(ChipKinds::GLASS, 1);
    Chip ball{.position = glass.position, .colorId = 5, .type = std::string(ChipKinds::SIMPLE)};
    EXPECT_TRUE(Blockers::isHitBy(glass, ball));
    ball.type = ChipKinds::LICORICE_MEDIUM;
    EXPECT_FALSE(Blockers::isHitBy(glass, ball));
    ball.type = ChipKinds::BOMB;
    ball.colorId = 0;
    EXPECT_FALSE(Blockers::isHitBy(glass, ball));
}

TEST(BlockersTest, EachHitTakesOneChargeAndTheLastDestroys) {
    Chip wrapper = blockerOf(ChipKinds::WRAPPER, 3);
    EXPECT_EQ(Blockers::takeCharge(wrapper), (Blockers::Charge{3, 2}));
    // Two hits in one cascade take two charges.
    EXPECT_EQ(Blockers::takeCharge(wrapper), (Blockers::Charge{2, 1}));
    const auto last = Blockers::takeCharge(wrapper);
    ASSERT_TRUE(last);
    EXPECT_TRUE(last->last());
    EXPECT_EQ(wrapper.charges, 0);
}

TEST(BlockersTest, AMovableNetLosesOneChargeBetweenTwoRests) {
    Chip net = blockerOf(ChipKinds::NET_MOVABLE, 2);
    const auto first = Blockers::takeCharge(net);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->last());
    EXPECT_FALSE(Blockers::takeCharge(net));
    EXPECT_EQ(net.charges, 1);
    Blockers::allowCharge(net);
    const auto second = Blockers::takeCharge(net);
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->last());
}

TEST(BlockersTest, AGeneratorIsChargedOnceALineAndOnceABombAndAHitUntilTheFieldFalls) {
    const Chip generator = blockerOf(ChipKinds::BLOCKER_GENERATOR_STATIC, 3);
    Blockers::GeneratorMemory memory;
    const auto ball = [](GridPoint cell, std::string line, std::string_view blower = {}) {
        Chip chip{.position = cell, .blower = std::string(blower)};
        chip.inLine = !line.empty();
        chip.headCombinationID = std::move(line);
        return chip;
    };
    // Two balls of one line beside it, and one of another line.
    EXPECT_EQ(Blockers::generatorChargesOf(memory, generator, ball({4, 5}, "3_5")), 1);
    EXPECT_EQ(Blockers::generatorChargesOf(memory, generator, ball({3, 4}, "3_5")), 0);
    EXPECT_EQ(Blockers::generatorChargesOf(memory, generator, ball({5, 4}, "5_2")), 1);
    // A ball of a line that a colour bomb struck gives both; the bomb's later strikes nothing more.
    EXPECT_EQ(Blockers::generatorChargesOf(memory, generator, ball({4, 3}, "4_1", ChipKinds::BOMB)), 2);
    EXPECT_EQ(Blockers::generatorChargesOf(memory, generator, ball({4, 5}, "", ChipKinds::BOMB)), 0);
    // A ball on its own cell or further off gives nothing.
    EXPECT_EQ(Blockers::generatorChargesOf(memory, generator, ball({4, 4}, "9_9")), 0);
    EXPECT_EQ(Blockers::generatorChargesOf(memory, generator, ball({6, 4}, "8_8")), 0);
    EXPECT_TRUE(Blockers::chargesGenerator(memory));
    EXPECT_FALSE(Blockers::chargesGenerator(memory));

    memory = {};
    EXPECT_EQ(Blockers::generatorChargesOf(memory, generator, ball({4, 5}, "3_5", ChipKinds::BOMB)), 2);
    EXPECT_TRUE(Blockers::chargesGenerator(memory));
}

/// Notes what the board asks of the blocker's view as it blows, and what the bus tells, in one order.
class BlowHands final : public Blockers::Hands {
public:
    explicit BlowHands(std::vector<std::string>& log) : _log(log) {}
    bool checkBlow() const override { return standing; }
    void handToGoals() override { _log.push_back("to goals"); }
    void takeOff() override { _log.push_back("off"); }
    bool standing = false;

private:
    std::vector<std::string>& _log;
};

TEST(BlockersTest, ABlockerBlowsOnceAndOnlyWhileItStandsOnItsCell_ToTheGoalsAndOffBeforeItsCellIsTold) {
    const auto game = std::make_shared<Context>();
    const Context::Use use{game};
    std::vector<std::string> log;
    for (const auto& [name, label] :
         {std::pair{GameEvents::BLOCKER_BLOWED_TASK, "task"}, std::pair{GameEvents::BLOCKER_BLOWED, "blown"}}) {
        context().bus().addEventListener(name, callback([&log, label](const Value& data) {
                                             log.push_back(std::string(label) + " " + data["type"].toString());
                                         }));
    }
    BlowHands hands{log};
    Chip target = blockerOf(ChipKinds::TARGET);
    // One that has left its cell, or was never placed on one, is not blown, and may be later.
    EXPECT_FALSE(Blockers::blow(target, hands));
    EXPECT_FALSE(target.blowed);
    EXPECT_TRUE(log.empty());

    hands.standing = true;
    EXPECT_TRUE(Blockers::blow(target, hands));
    EXPECT_TRUE(target.blowed);
    // Two hits in one cascade blow it once.
    EXPECT_FALSE(Blockers::blow(target, hands));
    const std::string type(ChipKinds::TARGET);
    EXPECT_THAT(log, testing::ElementsAre("to goals", "task " + type, "off", "blown " + type));
}

} // namespace
} // namespace skyrowan
