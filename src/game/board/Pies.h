#pragma once

#include "game/records/levelfiles/Grid.h"

#include <functional>
#include <optional>
#include <vector>

namespace skyrowan {

struct Chip;

/// How a pie fills and how its final blast goes, read on the records: which of its slices are still missing, what a
/// hit and a slice do to it, and, once it is full, what each drop of its blast hits and when it sets off, nearer cells
/// first. The pie's view shows the slices, flies the drops and blows what it is told (`Hands`).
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

        bool operator==(const Drop&) const = default;
    };

    /// The final blast of a full pie.
    struct Blast {
        std::vector<Drop> drops;
        /// From the blast's start, when the pie pulses and leaves.
        double pulse = 0;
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
};

} // namespace skyrowan
