#include "engine/display/Stage.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/GVars.h"
#include "game/player/AppUserModel.h"
#include "game/shell/Main.h"
#include "game/tutorial/Spotlight.h"
#include "game/tutorial/TutorialMobile.h"
#include "support/Harness.h"

namespace skyrowan {
namespace {

/// A new player in level 1, behind the comic, as the game leads them there.
class FirstLevelTest : public HarnessTest {
protected:
    FirstLevelTest() : HarnessTest({.boot = Boot::Game, .render = true}) {
        await("the first step", [] { return tutorial().currentStepId() == 0 && tutorial().isActive(); });
        wait(1);
    }

    static TutorialMobile& tutorial() { return TutorialMobile::instance(); }
    static Point cell(int x, int y) { return GVars::field()->getCellBounds(x, y)->center(); }
    static int moves() { return Main::userModel()->moves(); }

    void swap(GridPoint from, GridPoint to) {
        press(cell(from.x, from.y));
        moveFinger(cell(to.x, to.y));
        release();
        wait(1.5);
    }
};

TEST_F(FirstLevelTest, DarkensAllButTheCellsToSwapAndTakesOnlyTheSwapThatTheHandShows) {
    picture();
    savePicture("/tmp/tut-level1.png");
    EXPECT_TRUE(tutorial().mask()->contains(stage().hitTest(cell(0, 4))));
    EXPECT_FALSE(tutorial().mask()->contains(stage().hitTest(cell(4, 4))));

    const int before = moves();
    const Ref<BallMobile> ball = GVars::field()->balls[{4, 4}];
    swap({4, 4}, {3, 4});
    EXPECT_EQ(moves(), before);
    EXPECT_EQ(GVars::field()->balls[(GridPoint{4, 4})], ball);
    EXPECT_EQ(tutorial().currentStepId(), 0);

    swap({4, 5}, {4, 4});
    EXPECT_EQ(moves(), before - 1);
    EXPECT_TRUE(waitUntil([] { return tutorial().currentStepId() == 1 && tutorial().isActive(); }));
    EXPECT_EQ(Main::userModel()->getTutorialByRealm("Lobby").substr(0, 2), "10");
}

} // namespace
} // namespace skyrowan
