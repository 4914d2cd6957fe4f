#pragma once

#include "engine/core/Object.h"
#include "engine/time/ClockTask.h"
#include "game/board/FallTiming.h"
#include "game/records/levelfiles/Grid.h"

#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace skyrowan {

class BallMobile;
class CellMobile;
class FieldMobile;
class GameChip;
class StaticBorderController;
class Walls;

/// Gravity and refill. A ball takes its landing cell in the grid as it sets off; only its view goes cell by cell.
class FieldShiftManager : public Object {
public:
    void construct(FieldMobile* field);
    virtual void destroy();

    /// Starts a pass, if the state is `FALLING` and nothing is in flight.
    void shiftField();
    /// Takes a chip that was just spawned for that cell, and lets its real ball fall in.
    void addBall(GameChip* chip, GridPoint position);

protected:
    /// The walls that falls and slides keep to, on a field that has them.
    virtual const Walls* walls() const { return nullptr; }
    FieldMobile& field() const { return *_field; }

private:
    using Path = std::vector<Ref<CellMobile>>;

    struct Fall {
        Ref<BallMobile> ball;
        Path path;
        double stepSeconds = 0;
        std::size_t stepsTaken = 0;
        /// On the field's animation clock, when the step now taken ends.
        double stepEndsAt = 0;
        /// The call that takes the next step when this one's time is up.
        ClockId nextStep = 0;
    };

    void runShift();
    /// Which ball stands on each cell, by id, before a pass.
    std::vector<ObjectId> standings() const;
    void clearRemovedBall();
    bool checkPossibleMove(GameChip* chip, Path path);
    void checkPossiblePath(GridPoint origin, Path& path) const;
    BallMobile* checkNewBallByAutoMatch(GameChip* spawned, GridPoint landing, double delay);
    void runMove(BallMobile* ball, Path path, double delay);
    /// Reserves the landing cell for the ball that is to take it; false when another ball holds it.
    bool prepareMove(CellMobile* landing);
    /// The ball takes its landing cell in the grid as it sets off.
    void moveCell(BallMobile* ball, CellMobile* landing);
    void startFall(ObjectId ball);
    /// The next step starts where the one before ended, within the frame that it ended in, so that a fall of n cells
    /// takes n steps and not a frame more for each.
    void takeStep(ObjectId ball);
    void completeMove(ObjectId ball);
    /// Once nothing moves, looks for lines and starts the next pass.
    void tryShift();
    void checkCreate();
    void allBallFelldownHandler();
    void synsBallsAndFutureBalls();

    /// The colours that the field will hold once the falls in flight have landed.
    static inline Grid<int> _futureBallColors;

    Weak<FieldMobile> _field;
    /// Read as the field is made, and back to the defaults once it is destroyed.
    FallTiming _timing;
    /// The animations hold the entry: a field without them takes in no spawned chips.
    bool _isTimed = false;
    /// By the ball's id.
    std::map<ObjectId, Fall> _falls;
    /// How many falls each column has started in this pass; later ones wait a little.
    std::vector<int> _lastOrders;
    /// The falls in flight, and one more during a match pass, so that no gravity pass starts from inside it.
    int _count = 0;
    /// What each pass since the field last came to rest found standing. A pass that finds the same balls where an
    /// earlier one did would take them round the same way for ever.
    std::set<std::vector<ObjectId>> _passesSinceRest;
    /// The ball and the column and row of each teleport entrance that it has gone through since the last rest.
    std::set<std::tuple<ObjectId, int, int>> _enteredSinceRest;
    /// The chip whose path is being planned.
    ObjectId _planned = 0;
};

/// Gravity on a field with walls.
class FieldShiftManagerStaticBorder : public FieldShiftManager {
public:
    void construct(FieldMobile* field);
    void destroy() override;

protected:
    const Walls* walls() const override;

private:
    /// Holds nothing, and is made as ever so that the objects made after it keep their ids.
    Ref<StaticBorderController> _walls;
};

} // namespace skyrowan
