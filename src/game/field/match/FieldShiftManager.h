#pragma once

#include "engine/core/Object.h"
#include "game/board/BoardRecords.h"
#include "game/board/Falls.h"
#include "game/field/match/FieldTimeline.h"
#include "game/records/levelfiles/Grid.h"

#include <map>
#include <memory>
#include <vector>

namespace skyrowan {

class BallMobile;
class CellMobile;
class FieldMobile;
class GameChip;
class StaticBorderController;
class Walls;

/// Gravity and refill: passes over the field, whose falls the board plans and steps (`Falls`), and the balls' views,
/// which show each fall as they are told. A ball takes its landing cell in the grid as it sets off.
class FieldShiftManager : public Object, private Falls::Listener {
public:
    void construct(FieldMobile* field);
    virtual void destroy();

    /// Starts a pass, if the state is `FALLING` and nothing is in flight.
    void shiftField();
    /// Takes a chip that stands above the field over that cell, and lets it fall in.
    void addBall(GameChip* chip, GridPoint position);
    /// Takes the record of a chip just spawned for that cell, and lets its real ball fall in.
    void addSpawned(BoardRecords::ChipShare spawned, GridPoint position);

protected:
    /// The walls that falls and slides keep to, on a field that has them.
    virtual const Walls* walls() const { return nullptr; }
    FieldMobile& field() const { return *_field; }

private:
    void runShift();
    void clearRemovedBall();
    /// Sets off the fall that the board planned for the ball.
    void setOff(BallMobile* ball, Fall fall);
    /// The real ball of a spawned chip, made above its cell, which takes the chip's place on the board.
    BallMobile* checkNewBallByAutoMatch(Chip& spawned, GridPoint landing, double delay);
    void runMove(BallMobile* ball, Fall fall);
    /// Reserves the landing cell for the ball that is to take it; false when another ball holds it.
    bool prepareMove(CellMobile* landing);
    /// The ball takes its landing cell in the grid as it sets off.
    void moveCell(BallMobile* ball, CellMobile* landing);
    /// Once nothing moves, looks for lines and starts the next pass.
    void tryShift();
    void checkCreate();
    void allBallFelldownHandler();
    void synsBallsAndFutureBalls();

    void fallBegins(const Fall& fall) override;
    void stepBegins(const Fall& fall, std::size_t step, double late) override;
    void fallUnderWay(const Fall& fall) override;
    void landed(const Fall& fall) override;
    void recheck() override { checkCreate(); }

    /// The colours that the field will hold once the falls in flight have landed.
    Grid<int> _futureBallColors;

    Weak<FieldMobile> _field;
    std::unique_ptr<BoardRecords::Reader> _records;
    std::unique_ptr<FieldTimeline> _timeline;
    std::unique_ptr<Falls> _falls;
    /// The animations hold the entry "BallMobile": a field without them takes in no spawned chips.
    bool _isTimed = false;
    /// The balls of the falls in flight, by their chips' ids.
    std::map<std::uint64_t, Ref<BallMobile>> _fallingBalls;
    /// The falls in flight, and one more during a match pass, so that no gravity pass starts from inside it.
    int _count = 0;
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
