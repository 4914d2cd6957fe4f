#pragma once

#include "playtest/Report.h"
#include "playtest/driver/Driver.h"

#include <vector>

namespace skyrowan {

/// The quartiles of some measures, each the straight line between the two nearest measures in order.
struct Quartiles {
    double lower = 0;
    double median = 0;
    double upper = 0;

    static Quartiles of(std::vector<double> values);
};

/// Starts the game as a player does, in a window and as a process of its own, and beside it the bare floor: a
/// program that opens a window and draws one frame; and, where a `love` program is found, LÖVE doing the same, from a
/// program of a few lines that this writes for it. It tells, for an empty save and for a save at a later level, the
/// middle of several starts: when the first picture was shown and when the first screen took touches, each also as a
/// multiple of the floor's start and the first screen also of LÖVE's; the worst frame of the seconds after the first
/// screen; and at the end of the watch, how many frames a second the first screen draws and what share of a core the
/// whole game then takes.
///
/// A loaded machine moves a start by more than any one change to it, and the load moves within seconds. So each
/// launch of the game is paired with a launch of the floor (and of LÖVE) right beside it, taken one after the other,
/// each pair in the next order, and a multiple is the median of the pairs' own ratios, told with its quartiles. Besides
/// the one start of each round that is watched, each round launches each save a few more times only to its first
/// screen.
struct Launches {
    /// The starts of each save in a round that end at the first screen, each paired with a floor of its own.
    static constexpr int QUICK_PAIRS = 4;

    int rounds = 5;
    /// How long after its launch each start is watched.
    double watchSeconds = 10;
    /// The level of the second save, which the game writes before its first launch.
    int savedLevel = 100;
    /// The LÖVE program; without it, `love` on the PATH, and none is launched where there is none.
    std::string loveProgram;

    void measure(const DriverOptions& options, Report& report) const;
};

/// The order in which the programs of a pair are launched at its turn: every order in turn, so that each program
/// comes before and right after each other as often as any over a whole cycle.
std::vector<std::size_t> turnOrder(std::size_t programs, int turn);

/// Runs the bare floor on a scene of its own (`sprites N`, `quads FILE`) at the options' screen size, through the same
/// GL driver as the bench's scenes, and gives what it told of its frames: `frames` and `frameMs`, their mean from the
/// start of one to the driver's end of it.
Value drawOnTheFloor(const DriverOptions& options, const std::vector<std::string>& scene);

} // namespace skyrowan
