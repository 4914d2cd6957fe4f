#pragma once

#include "game/records/levelfiles/Grid.h"

namespace skyrowan {

struct Chip;
class Timeline;

/// An ember's jump onto a ball, carried out on the board's timeline. The jump lands once its time is up: on the cell
/// that it was aimed at while the ball aimed at still stands there (also one whose removal has begun, whose cell the
/// ember takes all the same). A ball that has moved to another cell meanwhile is jumped after, to its new cell and for
/// the same time; one that has left the board gives way to a free ball drawn then; and with none left the ember comes
/// back down on its own cell. However often it jumps again, it is one move of the turn. A new ember's flight onto its
/// first ball is carried out on the timeline too (`flyIn`).
class EmberJumps {
public:
    /// What a jump does to the board and to the ember's view, as the jump comes to each.
    class Stage {
    public:
        virtual ~Stage() = default;
        /// The record of the ball aimed at, as it stands now; kept also once the ball has left the board.
        virtual const Chip& target() const = 0;
        /// Aims at a free ball drawn now in place of one that has left the board; false when none is left.
        virtual bool aimAtFreeBall() = 0;
        /// The ember's view sets off for the ball aimed at, for that long; the first jump takes the ember's own path,
        /// the others go straight.
        virtual void setOff(double seconds, bool first) = 0;
        /// The ember takes the cell, and the ball on it goes.
        virtual void land(GridPoint cell) = 0;
    };

    /// What a new ember's flight onto a ball does to the board and to the ember's view.
    class FlyIn {
    public:
        virtual ~FlyIn() = default;
        /// The record of the ball aimed at, as it stands now.
        virtual const Chip& target() const = 0;
        /// The ember's picture flies to the ball: answers how long it flies, given that long, which the field's own
        /// flight's length stands in for where it is none.
        virtual double flyPicture(double seconds) = 0;
        /// The ember takes the cell, the ball on it goes, and it flies no more.
        virtual void arrive(GridPoint cell) = 0;
    };

    /// What a jump comes to when its time is up.
    enum class Arrival {
        /// It lands on the cell it was aimed at.
        LANDS,
        /// The ball has moved to another cell, and the ember jumps after it.
        FOLLOWS,
        /// The ball has left the board, and the ember jumps onto a free ball drawn now.
        REDRAWS,
    };

    EmberJumps() = delete;

    /// Carries out the jump of the ember on the cell towards the stage's target, each jump taking that long.
    static void carryOut(GridPoint ember, double seconds, Timeline& timeline, Stage& stage);
    /// A new ember flies in onto the ball aimed at: it arrives once its picture's flight is over on the board's
    /// timeline, on the cell where the ball stands by then, whatever the picture does.
    static void flyIn(double seconds, Timeline& timeline, FlyIn& stage);
    /// What a jump aimed at the cell comes to, with the ball's record as it stands when the jump's time is up.
    static Arrival arrivalOf(const Chip& ball, GridPoint aimedAt);

private:
    static void jump(GridPoint ember, double seconds, bool first, Timeline& timeline, Stage& stage);
};

} // namespace skyrowan
