#pragma once

#include "playtest/Report.h"
#include "playtest/driver/Driver.h"

#include <string>
#include <vector>

namespace skyrowan {

/// Brings screens and dialogs up as a player meets them, through the GL driver and drawing after every step as a
/// window does, and tells for each screen and dialog that came up what its first frames cost the game's thread: the
/// frame in which it first showed and the worst of the frames in the half second from there. The way to them is a
/// player's from a save at a later level (its start, then the jigsaw's board of that start), followed by the gallery's
/// exhibits named, each in a process of its own and one after another, so that none shares the machine with another.
struct Openings {
    /// The exhibits taken when none is named: a screen or dialog of each kind that a player meets.
    static const std::vector<std::string>& everyKind();

    int savedLevel = 100;
    /// By name; `everyKind` when empty.
    std::vector<std::string> exhibits;

    void measure(const DriverOptions& options, Report& report) const;
};

} // namespace skyrowan
