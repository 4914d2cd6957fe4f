#pragma once

#include "engine/core/Object.h"
#include "game/records/levelfiles/Grid.h"

#include <vector>

namespace skyrowan {

class BallMobile;
class FieldMobile;
class StaticBorderController;

class Walls;

/// Finds the first swap that would do something, from the left and from the bottom, by the board's search (`Moves`),
/// and names the balls of the move found.
class PossibleMoves : public Object {
public:
    virtual void destroy();

    bool check(FieldMobile* field);
    /// The chips of the move that was found: the one to move, then its partners.
    const std::vector<Ref<BallMobile>>& hintingBalls() const { return _hintingBalls; }
    /// Whether moving the ball onto the cell would make a line along that cell's row, or else along its column; if
    /// so, the ball and the two it lines up with join `hintingBalls`.
    bool checkMatching(GridPoint target, BallMobile* mover, bool alongRow = false);
    /// Names the balls of a move that a search of the field's records found elsewhere, as `check` would have.
    void setHint(FieldMobile* field, std::vector<Ref<BallMobile>> balls);
    /// The walls that the search heeds; none on a field without walls.
    const Walls* searchWalls() const { return walls(); }

protected:
    /// The walls that the search heeds; none on a field without walls.
    virtual const Walls* walls() const { return nullptr; }

private:
    const FieldMobile& field() const;

    Weak<FieldMobile> _field;
    std::vector<Ref<BallMobile>> _hintingBalls;
};

/// The same search on a field with walls.
class PossibleMovesStaticBorder : public PossibleMoves {
public:
    void construct();
    void destroy() override;

    /// With `canMatch`, walls that let matches pass do not count.
    bool isSwapBlocked(GridPoint first, GridPoint second, bool canMatch = false) const;

protected:
    const Walls* walls() const override;

private:
    Ref<StaticBorderController> _walls;
};

} // namespace skyrowan
