/*
 * Lives that come back with time are checked twice here: as a plain calculation from a timestamp,
 * and through the running controller on the harness clock. Each pass() moves that clock and then
 * waits briefly, so the controller can act before lives or the countdown text are read.
 */
#include "ProgressFixture.h"
#include "foundation/time/TimeUtil.h"
#include "game/player/AppUserModel.h"
#include "game/player/UserLivesController.h"
#include "game/shell/texts/Language.h"

namespace skyrowan {
namespace {

class LivesTest : public ProgressFixture {
protected:
    // The countdown shows the text of a full set, and a key without a text is a fault.
    LivesTest() { Language::onRespond(R"(<object><data key="lives_max">Full</data></object>)", "en"); }

    static double now() { return TimeUtil::getCurrentTimestampSec(); }
    static int lives() { return Main::userModel()->lives(); }

    void pass(int seconds) {
        host().skipTime(seconds * 1000);
        wait(0.2);
    }
};

TEST_F(LivesTest, OnlyMoreThanAWholePeriodGivesALife) {
    // A period is 1800 s and has to be exceeded: 3601 s gives two lives, 360000 s stops at five,
    // and a start in the future gives none.
    for (const auto& [elapsed, expected] : {std::pair{1800, 2}, {1801, 3}, {3601, 4}, {360000, 5}, {-9000, 2}}) {
        EXPECT_EQ(UserLivesController::getLivesAtTime(2, now() - elapsed), expected) << elapsed;
    }
    EXPECT_EQ(UserLivesController::getLivesAtTime(2, 0), 2);
}

TEST_F(LivesTest, CatchesUpAndThenCountsDownToEachLife) {
    // Of the 3700 s, two periods give two lives and 100 s count towards the next, leaving just
    // under 28:20.
    given(fmt::format(R"({{"game": {{"lives": 2}}, "user": {{"countdown": {}}}}})", now() - 3700));
    UserLivesController::awake();
    pass(0);
    EXPECT_EQ(lives(), 4);
    EXPECT_EQ(UserLivesController::timeString(), "28:19");

    pass(1695);
    EXPECT_EQ(lives(), 4);
    pass(5);
    EXPECT_EQ(stored()["game"]["lives"].toInt(), 5);

    pass(4000);
    EXPECT_EQ(lives(), 5);
    Main::userModel()->setLives(4, "test");
    pass(0);
    EXPECT_EQ(UserLivesController::timeString(), "29:59") << "a life lost from full takes a whole period";
}

} // namespace

} // namespace skyrowan
