#pragma once

#include "playtest/Report.h"
#include "playtest/driver/Driver.h"

namespace skyrowan {

/// Starts the game as a player does, in a window and as a process of its own, and beside it the bare floor: a
/// program that opens a window and draws one frame. It tells, for an empty save and for a save at a later level, the
/// middle of several starts: when the first picture was shown and when the first screen took touches, each also
/// as a multiple of the floor's start; the worst frame of the seconds after the first screen; and at the end of the
/// watch, how many frames a second the first screen draws and what share of a core the whole game then takes.
struct Launches {
    int rounds = 5;
    /// How long after its launch each start is watched.
    double watchSeconds = 10;
    /// The level of the second save, which the game writes before its first launch.
    int savedLevel = 100;

    void measure(const DriverOptions& options, Report& report) const;
};

} // namespace skyrowan
