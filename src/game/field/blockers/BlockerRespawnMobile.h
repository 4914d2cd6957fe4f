#pragma once

#include "game/board/Spreaders.h"
#include "game/field/blockers/BlockerMobile.h"

namespace skyrowan {

/// The blocker that spreads: after each spent move in which none of them was destroyed, all of them together put
/// one more onto a ball beside one of them, as the board's pass of the spreaders says. What a hit does is the board's
/// too (`Spreaders::hit`); the view goes and shows it as it is told.
class BlockerRespawnMobile : public BlockerMobile, private Spreaders::Hands {
public:
    static constexpr std::string_view TYPE_ID = "tmr";

    struct MoveSpent {
        /// A move was spent since the spreaders last grew; what the last level left it at, as a level begins.
        bool isSpent = true;
    };
    /// The game's, which a level takes over from the one before.
    static MoveSpent& moveSpent();
    /// A spreader was blown, or the single-target booster used: the next pass gathers nothing.
    static void setRespawnRemoved(bool value) { pass().removed = value; }
    static void setRespawnedOne(bool value) { pass().grown = value; }
    static int respawnCount() { return pass().count; }
    /// Clears both flags of growth, both counts and the pool of cells; the move's flag stays.
    static void resetSharedState();
    /// Places one new spreader from the pool, and ends the pass.
    static void respawnOneBlock();

    void construct(bool fromChild = false);
    void blow() override;
    void destroy() override;
    /// Adds its candidate cell to the pool.
    void respawn();
    void playCreationAnimation();

protected:
    void animateRemove() override;

private:
    /// The level's pass of its spreaders.
    static Spreaders::Pass& pass();
    static bool canOvergrow(GridPoint cell);
    void onMoveEnd();
    void go() override;
};

} // namespace skyrowan
