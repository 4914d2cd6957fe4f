#pragma once

#include "engine/core/Ref.h"
#include "game/records/levelfiles/Grid.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

class BallMobile;
class BlockerMobile;
class CellMobile;
class CreationCellMobile;
struct CreateManagerInfo;

/// Brings chips onto the field (from the map, from spawn points, from matched shapes) and exchanges them there.
class CreateManager {
public:
    using Balls = std::vector<Ref<BallMobile>>;

    CreateManager() = delete;

    static void initialization(const CreateManagerInfo& info);
    static void addElementByMapId(const std::string& symbol, int colorId, CellMobile* cell);

    /// Spawns one chip at each spawn point whose target cell is free.
    static void checkCreate();
    static bool isCheckCreate();
    /// The chip is a bare one, which listeners may retype; gravity makes the real ball.
    static void createBall(CreationCellMobile* creationCell, CellMobile* targetCell);
    /// The colour for a chip that will land there, given the colours that the field will then hold; `entry` is the
    /// cell through which it came in from its spawn point.
    static int fixOrCreateAutomatch(GridPoint position, const Grid<int>& ballColors,
                                    std::optional<GridPoint> entry = {});
    /// The field has come to rest.
    static void fieldCameToRest();

    static void blowSimpleAndCreateSpecialBalls(const std::vector<Balls>& runs, BallMobile* selectedBall1,
                                                BallMobile* selectedBall2, bool fromSwapBalls);
    /// Makes the special chip of every shape found, the best shapes first, and uses up the shapes' cells.
    static void findAndCreateSpecialBall(const std::vector<Balls>& runs, Grid<int>& shapes, BallMobile* selectedBall1,
                                         BallMobile* selectedBall2, bool fromSwapBalls);

    // Each answers what stands there afterwards; nothing changes when the old chip is falling or has left its slot.
    /// A special chip fires first, unless `forceDestroyOldBall`. With a `calledFrom` the play log counts the new one.
    static Ref<BallMobile> replaceBall(BallMobile* newBall, BallMobile* oldBall, std::string_view calledFrom = {},
                                       bool forceDestroyOldBall = false, bool needBlow = false);
    static Ref<BlockerMobile> replaceBlocker(BlockerMobile* newBlocker, BlockerMobile* oldBlocker);
    /// None when nothing was replaced.
    static Ref<BallMobile> replaceBlockerOnBall(BallMobile* newBall, BlockerMobile* oldBlocker);
};

} // namespace skyrowan
