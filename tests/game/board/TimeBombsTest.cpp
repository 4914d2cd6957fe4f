/*
 * Checks when a spawned ball becomes a time bomb and how the bombs standing are counted. The
 * level's supply, its count of bombs and two flags, for a boss and for the ending of the level,
 * together decide whether a plain ball is changed.
 */
#include "game/board/TimeBombs.h"

#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/session/Context.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace skyrowan {
namespace {

Chip placeholder() {
    return Chip{.colorId = 2, .type = std::string(ChipKinds::SIMPLE)};
}

TEST(TimeBombsTest, ASpawnedBallBecomesABombWhileTheSupplyIsDueWithTheBombsThatStand) {
    const struct {
        const char* name;
        int standing;
        bool bossMakesBombs;
        bool ending;
        bool becomesABomb;
    } cases[] = {
        {"due, with fewer than the most standing", 1, false, false, true},
        {"as many as the most stand", 2, false, false, false},
        {"a boss throws bombs", 0, true, false, false},
        {"the level is ending", 0, false, true, false},
    };
    for (const auto& c : cases) {
        // A new context for each case starts the count of bombs from none, so the bombs joined in
        // one case do not reach the next.
        const auto game = std::make_shared<Context>();
        const Context::Use use{game};
        TimeBombs& bombs = TimeBombs::ofLevel();
        // The wait is already over, so only the count standing and the two flags can hold a bomb
        // back.
        bombs.supply = {.every = 3, .most = 2, .wait = 0};
        for (int bomb = 0; bomb < c.standing; ++bomb) {
            bombs.joins();
        }
        bombs.isBossCreated = c.bossMakesBombs;
        context().level().endGameInitialized = c.ending;
        Chip spawned = placeholder();
        TimeBombs::takeSpawned(spawned, "1");
        EXPECT_EQ(spawned.type == ChipKinds::TIMEBOMB, c.becomesABomb) << c.name;
        // The next waits its moves again.
        EXPECT_EQ(bombs.supply.wait, c.becomesABomb ? 3 : 0) << c.name;
    }
}

TEST(TimeBombsTest, TheBombsThatStandAreCountedInAndOutAndNeverBelowNone) {
    const auto game = std::make_shared<Context>();
    const Context::Use use{game};
    TimeBombs& bombs = TimeBombs::ofLevel();
    bombs.joins();
    bombs.joins();
    bombs.leaves();
    EXPECT_EQ(TimeBombs::standing(), 1);
    bombs.leaves();
    // Two joined and this is the third to leave, so the count must stop at 0 and not reach -1,
    // which would let one bomb too many in.
    bombs.leaves();
    EXPECT_EQ(TimeBombs::standing(), 0);
    // A chip spawned already of another kind stays as it is.
    bombs.supply.most = 1;
    Chip crawler{.type = std::string(ChipKinds::GINGERMAN)};
    TimeBombs::takeSpawned(crawler, "1");
    EXPECT_EQ(crawler.type, ChipKinds::GINGERMAN);
}

} // namespace
} // namespace skyrowan
