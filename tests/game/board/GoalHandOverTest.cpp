/*
 * Runs handBall and obstacleGoal against goals that each test chooses, and records which goals
 * were asked, which events the bus told and which flights were wanted. After each flight, hand()
 * also notes how many events had been told by then, so a telling that came after its flight would
 * show as a smaller number. The lists of questions and events grow from call to call until a test
 * clears them.
 */
#include "game/board/GoalHandOver.h"

#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"

#include <gmock/gmock.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace skyrowan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Goals that count the colours and the obstacles' kinds that they are given, and a kind's goal named after it.
class Goals final : public GoalCounts {
public:
    // True means that a goal still takes the chip, whatever the method's name suggests: with
    // colours {2}, a ball of colour 2 gets true and one of colour 4 gets false. The question is
    // noted before it is answered, so refused ones are listed too.
    bool checkComplete(const Chip& chip, bool isSimple) override {
        asked.push_back(isSimple ? "colour" : "kind");
        return isSimple ? colours.contains(chip.colorId) : kinds.contains(chip.type);
    }
    std::string conditionTypeOfBlocker(std::string_view type) override { return "goal of " + std::string(type); }

    std::set<int> colours;
    std::set<std::string> kinds;
    std::vector<std::string> asked;
};

class GoalHandOverTest : public testing::Test {
protected:
    GoalHandOverTest() {
        for (const EventName name : {GameEvents::BLOCKER_BLOWED_TASK, GameEvents::BALL_BLOWED_TASK}) {
            // The name is copied because the listener runs after the loop has ended. A ball's
            // event carries a chip, read back here for its colour; an obstacle's is read only for
            // its "type".
            context().bus().addEventListener(name, callback([this, name](const Value& data) {
                                                 told.push_back(name == GameEvents::BALL_BLOWED_TASK
                                                                    ? "ball " +
                                                                          std::to_string(Chip::fromValue(data).colorId)
                                                                    : "obstacle " + data["type"].toString());
                                             }));
        }
    }

    /// What each flight and telling was, in their order.
    std::vector<std::string> hand(const Chip& ball, bool collectColour) {
        std::vector<std::string> flown;
        // The result is kept apart from the flights, since a ball can be accepted without any
        // flight.
        handed = GoalHandOver::handBall(ball, collectColour, goals, [&](const GoalHandOver::Flight& flight) {
            flown.push_back((flight.asColour ? "colour " : "kind ") + flight.key +
                            (flight.afterItsEnd ? " after its end" : ""));
            flown.push_back("told " + std::to_string(told.size()));
        });
        return flown;
    }

    std::shared_ptr<Context> game = std::make_shared<Context>();
    Context::Use use{game};
    Goals goals;
    std::vector<std::string> told;
    bool handed = false;
};

TEST_F(GoalHandOverTest, ABallGoesToTheGoalsOfItsKindAndOfItsColourThatStillCountTellingEachBeforeItsFlight) {
    goals.colours = {3};
    goals.kinds = {std::string(ChipKinds::WRAPPED), std::string(ChipKinds::LICORICE)};
    const Chip wrapped{.colorId = 3, .type = std::string(ChipKinds::WRAPPED)};
    // Two goals make two events: the count is 1 at the kind's flight and 2 at the colour's. A
    // colour's key is "b" and its number.
    EXPECT_THAT(hand(wrapped, true),
                ElementsAre("kind goal of BallMobile::WRAPPED after its end", "told 1", "colour b3", "told 2"));
    EXPECT_THAT(told, ElementsAre("obstacle BallMobile::WRAPPED", "ball 3"));
    EXPECT_TRUE(handed);

    // The goal of the obstacle's kind is asked before the colour's, which a blow that collects no colours leaves out.
    told.clear();
    goals.asked.clear();
    EXPECT_THAT(hand(wrapped, false), ElementsAre("kind goal of BallMobile::WRAPPED after its end", "told 1"));
    EXPECT_THAT(goals.asked, ElementsAre("kind"));

    // A licorice flies at once, and to no colour's goal, since its kind takes none.
    told.clear();
    // Colour 3 still counts here, so a question about it would be answered yes and add a second
    // flight.
    const Chip licorice{.colorId = 3, .type = std::string(ChipKinds::LICORICE)};
    EXPECT_THAT(hand(licorice, true), ElementsAre("kind goal of BallMobile::LICORICE", "told 1"));
}

TEST_F(GoalHandOverTest, APlainBallCountsOnlyForItsColourAndABallThatCanBeInNoGoalIsHandedToNone) {
    goals.colours = {2};
    // With the plain kind among the goals, a question about it would be answered yes and add a
    // flight; the list of questions below shows that only the colour is asked.
    goals.kinds = {std::string(ChipKinds::SIMPLE)};
    EXPECT_THAT(hand(Chip{.colorId = 2, .type = std::string(ChipKinds::SIMPLE)}, true),
                ElementsAre("colour b2", "told 1"));
    EXPECT_THAT(goals.asked, ElementsAre("colour"));
    // Its colour's goal is met.
    EXPECT_THAT(hand(Chip{.colorId = 4, .type = std::string(ChipKinds::SIMPLE)}, true), IsEmpty());
    // True even though nothing flew: the result does not say that a goal took the ball.
    EXPECT_TRUE(handed);

    told.clear();
    goals.asked.clear();
    EXPECT_THAT(hand(Chip{.colorId = 2, .type = std::string(ChipKinds::SIMPLE), .canBeInTask = false}, true),
                IsEmpty());
    EXPECT_FALSE(handed);
    // The ball is turned away before any goal is asked, although colour 2 still counts.
    EXPECT_THAT(goals.asked, IsEmpty());
    EXPECT_THAT(told, IsEmpty());
}

TEST_F(GoalHandOverTest, AnObstacleFliesToItsKindsGoalWhileThatCounts) {
    goals.kinds = {std::string(ChipKinds::NET)};
    // The key is the chip's typeId, not the name from conditionTypeOfBlocker, which would begin
    // with "goal of". A kind that no goal counts gives nullopt, and neither call tells the bus
    // anything.
    EXPECT_EQ(GoalHandOver::obstacleGoal(Chip{.type = std::string(ChipKinds::NET), .typeId = "net"}, goals), "net");
    EXPECT_EQ(GoalHandOver::obstacleGoal(Chip{.type = std::string(ChipKinds::CREAM), .typeId = "cream"}, goals),
              std::nullopt);
    EXPECT_THAT(told, IsEmpty());
}

} // namespace
} // namespace skyrowan
