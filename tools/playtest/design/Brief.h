#pragma once

#include "engine/core/Value.h"

#include <filesystem>
#include <string>
#include <vector>

namespace skyrowan {

/// What the designer asks of one level: its goal, its obstacles, how often the goal bot should win it, and its board.
struct LevelBrief {
    /// "colors", "score", "drops", "puzzle", "boss", or an element of the board that a goal counts ("glass",
    /// "nets", "boxes"…; tools/campaign/README.md lists them).
    std::string goal;
    /// Further elements that stand in the way, by the same names.
    std::vector<std::string> obstacles;
    /// What the board is built around: "portals", "conveyor", "walls".
    std::vector<std::string> features;
    /// A dragon that helps: "violet" or "yellow"; empty for none.
    std::string helper;
    /// What the wizard throws in a "boss" level: "boxes", "timeBombs", "embers", "nets".
    std::vector<std::string> throws;
    /// The share of the goal bot's plays that it should win, at least and at most.
    double bandLow = 0.5;
    double bandHigh = 0.8;
    /// A shape of the library, by name.
    std::string shape = "full";
    /// "mirror" (left and right), "rotate" (half a turn) or "none".
    std::string symmetry = "mirror";
    /// How many goal elements the board holds, how many chips or items are to be gathered, the wizard's life, or
    /// for "score" the moves in which the score is to be reached, which the tuner then sets.
    int amount = 12;
    /// A second goal beside the first: an element that a goal counts ("glass", "nets"…) or "colors", and how many.
    std::string also;
    int alsoAmount = 0;
    /// How many of each obstacle the board holds; 0 for about half as many as the goal's.
    int obstacleAmount = 0;
    /// Kinds laid over cells that already hold something in the way ("glass", "thickGlass", "nets"), and over how
    /// many cells in all.
    std::vector<std::string> stack;
    int stacked = 0;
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
