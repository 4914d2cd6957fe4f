#pragma once

namespace skyrowan {

struct Chip;
class Timeline;

/// A hit on a locked pet, decided on its record and the board's timeline: it holds the pet while its blow lasts,
/// another meanwhile taking nothing; then a hit before the last takes a charge and tells `BLOCKER_BLOWED`, and the
/// last, whose copy set off for the goals as it began, lets the pet go. Whoever shows the pet carries out what the
/// board tells it (`Hands`).
class Pets {
public:
    /// What the board asks of whoever shows the pet, in the order that a hit does it.
    class Hands {
    public:
        virtual ~Hands() = default;
        /// The sound of a hit before the last.
        virtual void playSoundPartDestroy() = 0;
        /// The sound of the last.
        virtual void playSoundDestroy() = 0;
        /// As its last hit begins, its copy flies to its goal where a goal still counts it.
        virtual void flyToGoal() = 0;
        /// Its blow: answers how long the blow lasts on the board's clock, none where it plays none.
        virtual double blowAnimation() = 0;
        /// A charge was taken: the state of the hits left, unless its blow still plays and shows it as it ends.
        virtual void showHitsLeft() = 0;
        /// Its own blow: to the goals and off the board.
        virtual void go() = 0;
    };

    Pets() = delete;

    /// A hit reaches the pet. One without a charge, or that a hit holds, takes nothing; either way its blower is
    /// cleared. The hands must stand until its blow is over, as a timeline that keeps its calls' receiver keeps them;
    /// a pet whose removal has begun meanwhile takes no charge and does not go.
    static void hit(Chip& pet, Timeline& timeline, Hands& hands);
};

} // namespace skyrowan
