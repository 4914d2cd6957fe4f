#pragma once

#include "engine/core/Value.h"
#include "game/records/levelfiles/Grid.h"
#include "playtest/design/Brief.h"

#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace skyrowan {

/// A proposed level: its board in the shorthand of the level files and the record that the game plays.
struct Candidate {
    int id = 0;
    /// Which brief of its episode it answers, from 0.
    int slot = 0;
    /// Symbols of the file's legend by cell, a cell's symbols parted by commas; "I" is no cell.
    Grid<std::string> cells;
    /// With "M" for the board, as a baked level file holds it.
    Value level;
};

/// Proposes boards for level briefs, and refuses the ill-formed ones before anybody plays them.
class BoardMaker {
public:
    /// The shorthands that proposed boards use, for the level file's defaults.
    static Value legend();
    /// What a level file's cell stands for, its shorthands expanded.
    static std::string expanded(const std::string& cell);
    /// Nine rows from the top, columns aligned, as the level files hold a board.
    static ValueList gridRows(const Grid<std::string>& cells);
    /// The names that a brief may give as a goal, an obstacle, a feature, a helper or a throw, by what they are.
    static Value vocabulary();
    /// A level won by its score alone, whose first star is the score to reach.
    static bool isScoreLevel(const Value& level);
    /// A jigsaw of a picture rather than a board of chips: the tuner keeps its moves and stars.
    static bool isJigsaw(const Value& level);
    /// A fight with the wizard.
    static bool isBossFight(const Value& level);

    BoardMaker(const Brief& brief, std::uint32_t seed);

    /// A board for the brief of that slot that the checks accept, or none after many tries. A line's boards follow from
    /// the seed, the line and how many it was given before, not from the other lines: a line changed in a brief leaves
    /// the others' boards as they were. Refuses the brief,
    /// naming the line and the count that fits, when its boards were sound but none held the amount that it asks for.
    std::optional<Candidate> propose(int slot);

    /// What the board holds of the brief's goal, counted as the brief's amount counts it; none for a goal without an
    /// amount on the board (a colour, a score, the puzzle, the wizard, a jigsaw).
    static std::optional<int> amountOnBoard(const LevelBrief& level, const Grid<std::string>& cells);

    /// None for a sound board; else what is wrong with it: a build that the game refuses, a drop item or puzzle
    /// piece that cannot reach an exit, or a goal that asks for more than the board holds.
    static std::optional<std::string> problemOf(const Candidate& candidate);

private:
    Candidate jigsawOf(int slot, const LevelBrief& level) const;
    Grid<std::string> shapeOf(const LevelBrief& level);
    void addFeature(Grid<std::string>& cells, const std::string& feature, const std::string& symmetry);
    void addPortals(Grid<std::string>& cells);
    void addConveyor(Grid<std::string>& cells);
    void addWalls(Grid<std::string>& cells, const std::string& symmetry);
    void place(Grid<std::string>& cells, const std::string& element, int count, const std::string& symmetry);
    void placeSquares(Grid<std::string>& cells, const std::string& symbol, int count, const std::string& symmetry);
    /// Lays the brief's stacks over cells that hold something that they may lie over, twins alike.
    void addStacks(Grid<std::string>& cells, const LevelBrief& level);
    void addDrops(Grid<std::string>& cells, const std::vector<std::string>& items);
    Value recordOf(int id, const LevelBrief& level, const Grid<std::string>& cells);
    int between(int low, int high);

    const Brief& _brief;
    std::uint32_t _seed;
    /// How many boards each line has been given, so that each proposal of a line draws anew.
    std::map<int, std::uint32_t> _proposals;
    std::mt19937 _random;
};

} // namespace skyrowan
