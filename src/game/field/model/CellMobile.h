#pragma once

#include "engine/display/Sprite.h"
#include "game/board/BoardRecords.h"
#include "game/board/Cell.h"
#include "game/records/levelfiles/Grid.h"

#include <cstdint>
#include <memory>

namespace skyrowan {

class BallMobile;
class FieldMobile;
struct FieldGrids;

/// One square of the field, which shows the record that the board made of it. It holds no chip, but answers for its
/// place from the board's grids.
class CellMobile : public Sprite {
public:
    /// Makes the level's cells read the grids of `context().level().field`, until `destroy`.
    static void initialize();
    static void destroy();
    /// The size of the outline's corner; 0 until the game's first field has been shown.
    static double horizontalStrokeHeight();
    static double verticalStrokeWidth();

    /// Shows the cell's record, which the board made; `pairView` chooses between the two tiles of the chessboard.
    void construct(BoardRecords::CellShare cell, bool pairView = true);
    void dispose() override;

    /// The field calls this on each cell once the whole map is placed.
    void updateView();

    /// What the cell is: its record on the board, which this view shares and answers from.
    const Cell& record() const { return *_cell; }
    Cell& record() { return *_cell; }
    const BoardRecords::CellShare& share() const { return _cell; }

    GridPoint position() const { return _cell->position; }
    /// In the layer of the cells.
    Point centerPoint() const;
    bool isTransporterCell() const { return _cell->onConveyor; }

    Ref<BallMobile> ball() const;
    /// Whether `ball` finds one, without taking a share of it: the falls and the spawns ask every step.
    bool holdsBall() const;
    /// A hole of any sort.
    bool isWhole() const;
    /// Nothing falls into it or out of it.
    bool isBlocked() const;
    bool isSwapBlocked() const;
    bool isFree() const;
    /// A chip is in it or can still fall into it, straight down or through teleports.
    bool accessible() const;

    /// The map made it a hole.
    bool empty() const { return _cell->empty; }
    void setEmpty(bool empty) { _cell->empty = empty; }
    /// That hole stops falling chips.
    bool blocking() const { return _cell->blocking; }
    void setBlocking(bool blocking) { _cell->blocking = blocking; }
    /// The portal's entrance that chips leave the cell by, and the exit that they reach it by: each names the cell
    /// of its other end. The field sets them once the portals' two ends are paired.
    const std::optional<Cell::PortalEnd>& teleportIn() const { return _cell->teleportIn; }
    void setTeleportIn(Cell::PortalEnd entrance) { _cell->teleportIn = entrance; }
    const std::optional<Cell::PortalEnd>& teleportOut() const { return _cell->teleportOut; }
    void setTeleportOut(Cell::PortalEnd exit) { _cell->teleportOut = exit; }

    /// Drop items leave the field here.
    bool removeCell() const { return _cell->dropExit; }
    /// Shows a drop exit's arrow, once the cell is placed, where the record makes the cell one.
    void showDropExit();
    /// Squashes a drop exit, and then starts the field's waiting flights.
    void animateDropArrowDecoration();

    /// The ball that took the cell as it set off to fall into it, which stands on it in the grid: a claim lapses with
    /// its ball.
    Ref<BallMobile> pretendent() const;
    /// Whether `pretendent` finds one, without taking a share of it.
    bool isClaimed() const;
    /// The falling ball that stands on the cell claims it, until it lands.
    void setClaimed(bool isClaimed) { _cell->claimed = isClaimed; }
    bool waitingBall() const { return _cell->waitingBall; }
    void setWaitingBall(bool isReserved) { _cell->waitingBall = isReserved; }
    /// The id of the chip that is passing through, or was just spawned for the cell; 0 for none.
    std::uint64_t tempChip() const { return _cell->tempChip; }
    void setTempChip(std::uint64_t chip) { _cell->tempChip = chip; }

private:
    static const FieldGrids& grids();
    /// The board of those grids, or an empty one outside a field.
    static const std::shared_ptr<BoardRecords>& board();

    bool isHeldInPlace() const;
    bool isOuterCorner() const;
    void onDropExitSquashed();

    BoardRecords::CellShare _cell;
    Ref<DisplayObject> _dropArrow;
    Ref<DisplayObject> _dropDecoration;
    double _dropDecorationScale = 1;
};

} // namespace skyrowan
