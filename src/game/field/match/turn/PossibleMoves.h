#pragma once

#include "engine/core/Object.h"
#include "game/records/levelfiles/Grid.h"

#include <vector>

namespace skyrowan {

class BallMobile;
class FieldMobile;
class StaticBorderController;

/// Finds the first swap that would do something, from the left and from the bottom.
class PossibleMoves : public Object {
public:
    virtual void destroy();

    bool check(FieldMobile* field);
    /// The chips of the move that was found: the one to move, then its partners.
    const std::vector<Ref<BallMobile>>& hintingBalls() const { return _hintingBalls; }
    /// Whether moving the ball onto the cell would make a line along that cell's row, or else along its column.
    virtual bool checkMatching(GridPoint target, BallMobile* mover, bool alongRow = false);

protected:
    virtual bool ifBetweenStaticBorder(GridPoint /*cell*/, const BallMobile*, const BallMobile*,
                                       bool /*canMatch*/) const {
        return false;
    }

private:
    const FieldMobile& field() const;
    bool checkLines(GridPoint target);
    bool checkBoostersToUse(GridPoint cell);
    bool canSwap(const BallMobile* ball) const;
    BallMobile* isAvailableBall(GridPoint cell, GridPoint offset) const;

    Weak<FieldMobile> _field;
    std::vector<Ref<BallMobile>> _hintingBalls;
};

/// The same search on a field with walls.
class PossibleMovesStaticBorder : public PossibleMoves {
public:
    void construct();
    void destroy() override;

    bool checkMatching(GridPoint target, BallMobile* mover, bool alongRow = false) override;
    /// With `canMatch`, walls that let matches pass do not count.
    bool isSwapBlocked(GridPoint first, GridPoint second, bool canMatch = false) const;

protected:
    bool ifBetweenStaticBorder(GridPoint cell, const BallMobile* ball1, const BallMobile* ball2,
                               bool canMatch) const override;

private:
    Ref<StaticBorderController> _walls;
};

} // namespace skyrowan
