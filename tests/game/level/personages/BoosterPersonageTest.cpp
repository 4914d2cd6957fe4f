/*
 * Checks, skin by skin, which animation name the personage helper picks for each of the five
 * phases of a booster's use. The functions are static and need no level, so a plain table drives
 * the test.
 */
#include "game/level/personages/BoosterPersonage.h"
#include "game/level/personages/SecondaryPersonageHelper.h"

#include <gtest/gtest.h>

namespace skyrowan {
namespace {

TEST(SecondaryPersonageHelperTest, EachSkinChoosesTheSuffixesOfItsFiveAnimations) {
    struct Names {
        const char* skin;
        const char* moveIn;
        const char* wait;
        const char* start;
        const char* finish;
        const char* moveOut;
    };
    // A skin's suffix need not cover all phases: "match" carries it through all five,
    // "booster_122" drops it for the move out, "booster_121" and "booster_123" take it up from the
    // start of the drop, and "booster_1" has it for the drop alone. "booster_120" uses the same
    // plain names as "default".
    const Names table[] = {
        {"match", "move_in_yoyo", "idle_wait_yoyo", "drop_start_yoyo", "drop_finish_yoyo", "move_out_yoyo"},
        {"booster_122", "move_in_fireworks", "idle_wait_fireworks", "drop_start_fireworks", "drop_finish_fireworks",
         "move_out"},
        {"booster_123", "move_in", "idle_wait", "drop_start_bomb", "drop_finish_bomb", "move_out_bomb"},
        {"booster_121", "move_in", "idle_wait", "drop_start_punch", "drop_finish_punch", "move_out_punch"},
        {"booster_1", "move_in", "idle_wait", "drop_start_clawn", "drop_finish_clawn", "move_out"},
        {"booster_120", "move_in", "idle_wait", "drop_start", "drop_finish", "move_out"},
        {"default", "move_in", "idle_wait", "drop_start", "drop_finish", "move_out"},
    };
    for (const Names& names : table) {
        // The skin is added to each message because the loop goes on after a failure, and the
        // message is what tells the rows apart.
        EXPECT_EQ(SecondaryPersonageHelper::getMoveInBoosterAnimaName(names.skin), names.moveIn) << names.skin;
        EXPECT_EQ(SecondaryPersonageHelper::getWaitBoosterAnimaName(names.skin), names.wait) << names.skin;
        EXPECT_EQ(SecondaryPersonageHelper::getStartBoosterAnimaName(names.skin), names.start) << names.skin;
        EXPECT_EQ(SecondaryPersonageHelper::getFinishBoosterAnimaName(names.skin), names.finish) << names.skin;
        EXPECT_EQ(SecondaryPersonageHelper::getMoveOutBoosterAnimaName(names.skin), names.moveOut) << names.skin;
    }
}

} // namespace
} // namespace skyrowan
