#pragma once

#include "engine/core/Value.h"

#include <filesystem>
#include <string>
#include <vector>

namespace skyrowan {

/// What the designer asks of one level: its goal, its obstacles, how often the goal bot should win it, and its board.
struct LevelBrief {
    /// "colors", "glass", "drops", "boxes", "licorice" or "nets".
    std::string goal;
    /// Further obstacles that stand in the way, by the same names.
    std::vector<std::string> obstacles;
    /// The share of the goal bot's plays that it should win, at least and at most.
    double bandLow = 0.5;
    double bandHigh = 0.8;
    /// A shape of the library, by name.
    std::string shape = "full";
    /// "mirror" (left and right), "rotate" (half a turn) or "none".
    std::string symmetry = "mirror";
    /// How many goal obstacles the board holds, or how many chips or items are to be gathered.
    int amount = 12;
    int colors = 5;
    /// The line above the level in its file.
    std::string note;
};

/// An episode's worth of level briefs, read from a designer's file: its theme and what each level asks.
struct Brief {
    int episode = 0;
    int firstId = 0;
    std::string theme;
    /// Rows of "." (a cell) and "I" (none) by name; the brief's file names the library beside it.
    Value shapes;
    std::vector<LevelBrief> levels;

    static Brief read(const std::filesystem::path& file);
    /// The band's middle: what the tuner aims at.
    static double aimOf(const LevelBrief& level) { return (level.bandLow + level.bandHigh) / 2; }
};

} // namespace skyrowan
