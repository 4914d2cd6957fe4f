#pragma once

#include "game/records/levelfiles/Grid.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace skyrowan {

struct Chip;
class Timeline;

/// How a pie fills and how its final blast goes, read on the records: which of its slices are still missing, what a
/// hit and a slice do to it, and, once it is full, what each drop of its blast hits and when it sets off, nearer cells
/// first, and its drops' strikes on the board's timeline. The pie's view shows the slices, flies the drops and strikes
/// what it is told (`Hands`, `BlastHands`).
class Pies {
public:
    /// What the board asks of whoever shows the pie, in the order that a slice does it.
    class Hands {
    public:
        virtual ~Hands() = default;
        /// The slice of the colour goes in: its picture, sound and flight, where the view shows it.
        virtual void showSlice(int colorId) = 0;
        /// `BLOCKER_BLOWING`, with the pie.
        virtual void tellBlowing() = 0;
        /// The pie is full: it holds the field, and blasts once the field comes to rest.
        virtual void waitForRest() = 0;
    };

    /// What the board asks of whoever shows a full pie's final blast, in the order that it goes.
    class BlastHands {
    public:
        virtual ~BlastHands() = default;
        /// The drop of that index sets off for its target, and flies for the drops' flight.
        virtual void throwDrop(std::size_t index) = 0;
        /// The drop of that index has landed: its target takes the colour bomb as its blower, as its view reckons it.
        virtual void mark(std::size_t index) = 0;
        /// Its target is struck, showing no blow of its own for a while.
        virtual void strike(std::size_t index) = 0;
        /// The pie pulses, and then leaves.
        virtual void pulse() = 0;
    };

    /// The colours of the slices still missing, in order.
    struct Slices {
        std::vector<int> missing;
        /// It became full, and waits for the field's rest to blast or has blasted.
        bool activated = false;

        /// A pie of that many slices, one for each colour from 1, all missing.
        explicit Slices(int parts = 0);
        bool complete() const { return missing.empty(); }
    };

    /// One drop of the final blast.
    struct Drop {
        GridPoint cell;
        /// It hits the blocker on the cell, else the ball.
        bool onBlocker = false;
        /// From the blast's start.
        double setsOff = 0;
        /// The record of what it hits, which whoever shows the blast keeps until the drop has struck.
        Chip* target = nullptr;

        bool operator==(const Drop&) const = default;
    };

    /// The final blast of a full pie.
    struct Blast {
        std::vector<Drop> drops;
        /// From the blast's start, when the pie pulses and leaves.
        double pulse = 0;
        /// The drops that have set off and not yet struck.
        int inFlight = 0;
    };

    Pies() = delete;

    /// Collects the slice of the colour, if it is missing.
    static bool collect(Slices& slices, int colorId);
    /// A slice of the colour reaches the pie, from a match or a special chip beside it or a booster: one that is
    /// missing goes in, is shown and told, and the last makes the pie wait for the field's rest.
    static void takeSlice(Slices& slices, int colorId, Hands& hands);
    /// A hit reaches the pie: only a booster's counts. It clears the blower, takes a missing slice by the draw
    /// (`boosterSlice`) and tells `BLOCKER_BLOWED`.
    static void hit(Chip& pie, Slices& slices, Hands& hands, const std::function<double()>& draw);
    /// The missing slice that a booster's hit collects, each as likely, by a draw in [0, 1) that is made only when
    /// one is missing.
    static std::optional<int> boosterSlice(const Slices& slices, const std::function<double()>& draw);
    /// A drop to every cell that holds a blocker other than a hole or the pie, or else a ball, cell by cell: each
    /// sets off `particleDelay` for each cell of its distance from the pie beyond the first, and the pie pulses two
    /// such steps and a drop's flight after the farthest.
    static Blast finalBlast(const Chip& pie, const Grid<Chip*>& balls, const Grid<Chip*>& blockers,
                            double particleDelay, double flight);
    /// Sets the final blast going on the board's timeline. Each drop sets off at its time and counts among the moving
    /// chips while it flies; once its flight is over its target takes the colour bomb as its blower and is struck, the
    /// turn busy, and the last drop to strike leaves the turn idle and tells the field that chips have gone
    /// (`BALL_REMOVED`). The pie pulses at the blast's `pulse`. The blast and the hands must stand until then, as a
    /// timeline that keeps its calls' receiver keeps them.
    static void fire(Blast& blast, double flight, Timeline& timeline, BlastHands& hands);
};

} // namespace skyrowan
