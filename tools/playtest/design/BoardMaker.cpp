#include "playtest/design/BoardMaker.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/core/Ref.h"
#include "game/field/model/LevelInfo.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace skyrowan {
namespace {

constexpr int SIZE = 9;
constexpr int MOST_TRIES = 40;
/// Enough for any board to be won by whoever can win it: the tuner then finds the moves that the band asks for.
constexpr int TUNING_MOVES = 60;
constexpr auto NO_CELL = "I";
constexpr auto PLAIN = ".";
constexpr auto EXIT = "E";
constexpr auto DROP = "d1";

/// How each obstacle of a brief stands on the board, and the goal that counts it.
struct Obstacle {
    const char* name;
    const char* symbol;
    /// "lC" key; empty for glass, which "g" counts.
    const char* goalKey;
};

constexpr Obstacle OBSTACLES[] = {
    {"glass", "o", ""},
    {"nets", "n", "tn"},
    {"boxes", "K", "tc"},
    {"licorice", "k", "tl"},
};

const Obstacle* obstacleNamed(const std::string& name) {
    const auto* found = std::ranges::find(OBSTACLES, name, &Obstacle::name);
    return found == std::end(OBSTACLES) ? nullptr : found;
}

/// The symbols of the shorthands, for the checks that read a board.
const std::map<std::string, std::string>& shorthands() {
    static const std::map<std::string, std::string> LEGEND{{"o", "b0,d"}, {"n", "b0,9"}, {"E", "b0,r"}};
    return LEGEND;
}

int countOf(const Grid<std::string>& cells, const std::string& symbol) {
    const auto points = cells.points();
    return static_cast<int>(std::ranges::count_if(points, [&](GridPoint cell) { return cells[cell] == symbol; }));
}

/// The lowest cell of the column, from the bottom; none when the column has no cell.
std::optional<int> footOf(const Grid<std::string>& cells, int x) {
    for (int y = 0; y < SIZE; ++y) {
        if (cells[{x, y}] != NO_CELL) {
            return y;
        }
    }
    return std::nullopt;
}

} // namespace

Value BoardMaker::legend() {
    const Value legend = Value::map({});
    for (const auto& [key, symbol] : shorthands()) {
        legend.set(key, symbol);
    }
    return legend;
}

std::string BoardMaker::expanded(const std::string& cell) {
    if (cell == PLAIN) {
        return "b0";
    }
    const auto found = shorthands().find(cell);
    return found == shorthands().end() ? cell : found->second;
}

ValueList BoardMaker::gridRows(const Grid<std::string>& cells) {
    std::vector<std::size_t> widths(SIZE, 1);
    for (const GridPoint cell : cells.points()) {
        widths[cell.x] = std::max(widths[cell.x], cells[cell].size());
    }
    ValueList rows;
    for (int y = SIZE - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < SIZE; ++x) {
            row += x + 1 < SIZE ? fmt::format("{:<{}} ", cells[{x, y}], widths[x]) : cells[{x, y}];
        }
        rows.push_back(Value(row));
    }
    return rows;
}

BoardMaker::BoardMaker(const Brief& brief, std::uint32_t seed) : _brief(brief), _random(seed) {}

std::optional<Candidate> BoardMaker::propose(int slot) {
    const LevelBrief& level = _brief.levels.at(slot);
    for (int attempt = 0; attempt < MOST_TRIES; ++attempt) {
        Candidate candidate{.id = _brief.firstId + slot, .slot = slot, .cells = shapeOf(level)};
        if (level.goal == "drops") {
            addDrops(candidate.cells, level.amount);
        } else if (const Obstacle* goal = obstacleNamed(level.goal)) {
            place(candidate.cells, goal->symbol, level.amount, level.symmetry);
        }
        for (const std::string& name : level.obstacles) {
            if (const Obstacle* obstacle = obstacleNamed(name)) {
                place(candidate.cells, obstacle->symbol, std::max(level.amount / 2, 4), level.symmetry);
            }
        }
        candidate.level = recordOf(candidate.id, level, candidate.cells);
        if (!problemOf(candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

Grid<std::string> BoardMaker::shapeOf(const LevelBrief& level) {
    const Value& rows = _brief.shapes[level.shape];
    if (rows.size() != SIZE) {
        throw Error("The library has no shape {} of {} rows.", level.shape, SIZE);
    }
    Grid<std::string> cells(SIZE);
    for (int row = 0; row < SIZE; ++row) {
        const std::string text = rows[row].toString();
        for (int x = 0; x < SIZE && x < std::ssize(text); ++x) {
            cells.set({x, SIZE - 1 - row}, text[x] == 'I' ? NO_CELL : PLAIN);
        }
    }
    return cells;
}

void BoardMaker::place(Grid<std::string>& cells, const std::string& symbol, int count, const std::string& symmetry) {
    const auto twinOf = [&](GridPoint cell) -> GridPoint {
        if (symmetry == "mirror") {
            return {SIZE - 1 - cell.x, cell.y};
        }
        return symmetry == "rotate" ? GridPoint{SIZE - 1 - cell.x, SIZE - 1 - cell.y} : cell;
    };
    std::vector<GridPoint> free;
    for (const GridPoint cell : cells.points()) {
        if (cells[cell] == PLAIN && cells[twinOf(cell)] == PLAIN) {
            free.push_back(cell);
        }
    }
    std::ranges::shuffle(free, _random);
    int placed = 0;
    for (const GridPoint cell : free) {
        const GridPoint twin = twinOf(cell);
        const int needs = twin == cell ? 1 : 2;
        if (placed + needs > count || cells[cell] != PLAIN || cells[twin] != PLAIN) {
            continue;
        }
        cells.set(cell, symbol);
        cells.set(twin, symbol);
        placed += needs;
    }
}

void BoardMaker::addDrops(Grid<std::string>& cells, int count) {
    std::vector<int> columns;
    for (int x = 0; x < SIZE; ++x) {
        if (const auto foot = footOf(cells, x)) {
            cells.set({x, *foot}, EXIT);
            if (cells[{x, SIZE - 1}] == PLAIN) {
                columns.push_back(x);
            }
        }
    }
    std::ranges::shuffle(columns, _random);
    for (int index = 0; index < count && index < std::ssize(columns); ++index) {
        cells.set({columns[index], SIZE - 1}, DROP);
    }
}

Value BoardMaker::recordOf(int id, const LevelBrief& level, const Grid<std::string>& cells) {
    const Value record = Value::map({{"id", id},
                                     {"e", _brief.episode},
                                     {"bC", level.colors},
                                     {"l", "default"},
                                     {"m", TUNING_MOVES},
                                     {"c", std::string(SIZE, '1')}});
    int goals = 0;
    const Value counts = Value::map({});
    if (level.goal == "colors") {
        goals |= 64;
        std::uniform_int_distribution<> color(1, level.colors);
        record.set("cM", Value::map({{fmt::format("b{}", color(_random)), level.amount}}));
    } else if (level.goal == "drops") {
        goals |= 4;
        record.set("i", Value::list({Value(fmt::format("{}", countOf(cells, DROP)))}));
    }
    if (const Obstacle* obstacle = obstacleNamed(level.goal); obstacle && std::string(obstacle->goalKey).empty()) {
        goals |= 2;
        record.set("g", countOf(cells, obstacle->symbol));
    } else if (obstacle) {
        goals |= 32;
        counts.set(obstacle->goalKey, countOf(cells, obstacle->symbol));
    }
    if (counts.size() > 0) {
        record.set("lC", counts);
    }
    record.set("T", goals);
    record.set("s", Value::list({Value(1000), Value(2000), Value(3000)}));
    std::string map;
    for (const GridPoint point : cells.points()) {
        map += point.y > 0 ? ";" : point.x > 0 ? "|" : "";
        map += expanded(cells[point]);
    }
    record.set("M", map);
    return record;
}

std::optional<std::string> BoardMaker::problemOf(const Candidate& candidate) {
    if (auto problem = make<LevelInfo>(candidate.level)->findBuildProblem()) {
        return problem;
    }
    const Grid<std::string>& cells = candidate.cells;
    for (int x = 0; x < SIZE; ++x) {
        const auto foot = footOf(cells, x);
        bool hasItem = false;
        for (int y = 0; y < SIZE; ++y) {
            hasItem = hasItem || cells[{x, y}] == DROP;
        }
        if (hasItem && (!foot || cells[{x, *foot}] != EXIT)) {
            return fmt::format("level {}: the drop item of column {} has no exit at its foot", candidate.id, x + 1);
        }
    }
    const Value& level = candidate.level;
    for (const Obstacle& obstacle : OBSTACLES) {
        const int asked =
            std::string(obstacle.goalKey).empty() ? level["g"].toInt() : level["lC"][obstacle.goalKey].toInt();
        if (asked > countOf(cells, obstacle.symbol)) {
            return fmt::format("level {}: the goal asks for {} {}, and the board holds fewer", candidate.id, asked,
                               obstacle.name);
        }
    }
    const bool hasGoal =
        level["g"].toInt() > 0 || level["lC"].size() > 0 || level["cM"].size() > 0 || level["i"].size() > 0;
    if (!hasGoal) {
        return fmt::format("level {}: nothing on the board makes a goal", candidate.id);
    }
    return std::nullopt;
}

} // namespace skyrowan
