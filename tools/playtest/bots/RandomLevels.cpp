#include "playtest/bots/RandomLevels.h"

#include "engine/core/Json.h"
#include "engine/core/Ref.h"
#include "game/field/model/LevelInfo.h"
#include "game/field/model/map/GameConfig.h"
#include "game/field/model/map/Grid.h"
#include "game/field/model/map/MapSymbol.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace skyrowan {
namespace {

constexpr int SIZE = 9;
constexpr int MOST_TRIES = 50;
/// Boards of three colours cascade the longest.
constexpr int MIN_COLOURS = 3;

/// Goal keys of every kind that a map can hold, so that the goals count them too.
constexpr std::string_view GOALS[] = {"tcb", "tl",  "tmb", "tt", "tg",  "tn", "tnl", "tc",
                                      "tcc", "tct", "tcr", "tf", "tlp", "te", "tb"};

using enum ChipKind;

/// The maps' puzzle, as "lE" below gives it.
constexpr int PUZZLE_PIECES = 4;

/// Blockers that lie over a ball rather than take its cell.
bool isOverlay(ChipKind kind) {
    return kind == Net || kind == Liana || kind == Liana1 || kind == Liana2 || kind == MovableNet;
}

/// The map's vocabulary sorted by the part of a cell that each symbol fills: a symbol that stands on its own, glass
/// and nets that lie over a ball, and the marker that lies on a gift box. Features (holes, walls, teleports, exits)
/// and dishes, which need a square of their own, are placed apart.
struct Symbols {
    std::vector<std::string> alone;
    std::vector<std::string> overBalls;
    std::vector<std::string> onWrappers;

    Symbols() {
        for (const std::string_view symbol : MapSymbol::all()) {
            const MapSymbol& meaning = *MapSymbol::find(symbol);
            const bool isDish = meaning.blocker && meaning.blocker->kind == Dish;
            const bool isOutsidePuzzle =
                meaning.ball && meaning.ball->kind == PuzzlePiece && meaning.ball->number > PUZZLE_PIECES;
            if (meaning.feature != MapSymbol::Feature::None || isDish || isOutsidePuzzle) {
                continue;
            }
            if (meaning.marker) {
                onWrappers.emplace_back(symbol);
            } else if ((meaning.glass && !meaning.ball && !meaning.blocker) ||
                       (meaning.blocker && isOverlay(meaning.blocker->kind))) {
                overBalls.emplace_back(symbol);
            } else {
                alone.emplace_back(symbol);
            }
        }
    }
};

const Symbols& symbols() {
    static const Symbols sorted;
    return sorted;
}

constexpr char TELEPORTS[] = {'Z', 'Q', 'T', 'U'};
constexpr std::string_view HOLES[] = {"H", "I", "H", "I", "S"};

bool isHole(std::string_view cell) {
    return std::ranges::find(HOLES, cell) != std::end(HOLES);
}
/// Mostly plain spawn points, with some for drops, crawlers and marked candies.
constexpr std::string_view SPAWN_CODES = "11111133345";

class Maker {
public:
    explicit Maker(std::uint32_t seed) : _random(seed) {}

    Value level(int id) {
        Grid<std::string> cells(SIZE);
        for (const GridPoint cell : cells.points()) {
            cells.set(cell, chance(0.5) ? "b0" : stack());
        }
        addHoles(cells);
        addWalls(cells);
        addTeleports(cells);
        addTeleportPoints(cells);
        addConveyor(cells);
        addHiddenObject(cells);
        addDish(cells);
        addExits(cells);
        return record(id, cells);
    }

private:
    bool chance(double probability) { return std::uniform_real_distribution<>(0, 1)(_random) < probability; }
    int between(int low, int high) { return std::uniform_int_distribution<>(low, high)(_random); }
    template <class List>
    std::string pick(const List& list) {
        return std::string(list[between(0, static_cast<int>(std::size(list)) - 1)]);
    }

    /// One symbol that stands alone, and now and then glass or a net over its ball or the marker on a gift box.
    std::string stack() {
        std::string cell = pick(symbols().alone);
        const MapSymbol& meaning = *MapSymbol::find(cell);
        if (meaning.ball && !meaning.blocker && chance(0.3)) {
            cell += "," + pick(symbols().overBalls);
        }
        if (meaning.blocker && meaning.blocker->kind == Wrapper && chance(0.3)) {
            cell += "," + pick(symbols().onWrappers);
        }
        return cell;
    }

    void addDish(Grid<std::string>& cells) {
        if (chance(0.8)) {
            return;
        }
        const GridPoint corner{between(0, SIZE - 2), between(0, SIZE - 2)};
        const GridPoint square[] = {
            corner, {corner.x + 1, corner.y}, {corner.x, corner.y + 1}, {corner.x + 1, corner.y + 1}};
        // Holes, walls, teleports and the like keep their cells.
        const auto isTaken = [&cells](GridPoint cell) {
            return isHole(cells[cell]) || cells[cell].find(',') != std::string::npos;
        };
        if (std::ranges::none_of(square, isTaken)) {
            for (const GridPoint cell : square) {
                cells.set(cell, std::string(GameConfig::MAP_BLOCKER_DISH));
            }
        }
    }

    /// Gaps, holes that stop the fall and now and then one that chips fall out of.
    void addHoles(Grid<std::string>& cells) {
        for (int hole = between(0, 6); hole > 0; --hole) {
            cells.set({between(0, SIZE - 1), between(0, SIZE - 2)}, pick(HOLES));
        }
    }

    /// A few cells among which the chips are passed round after each move.
    void addTeleportPoints(Grid<std::string>& cells) {
        if (chance(0.7)) {
            return;
        }
        for (int point = between(2, 4); point > 0; --point) {
            const GridPoint cell{between(0, SIZE - 1), between(1, SIZE - 1)};
            const MapSymbol* meaning = MapSymbol::find(cells[cell]);
            if (meaning && meaning->ball && !meaning->blocker) {
                cells.set(cell, cells[cell] + "," + std::string(GameConfig::TELEPORT_POINT));
            }
        }
    }

    void addWalls(Grid<std::string>& cells) {
        for (int wall = between(0, 6); wall > 0; --wall) {
            const GridPoint cell{between(0, SIZE - 1), between(0, SIZE - 1)};
            if (!isHole(cells[cell])) {
                cells.set(cell, cells[cell] + fmt::format(",{}{}", chance(0.5) ? "sb" : "eb", between(1, 15)));
            }
        }
    }

    /// Each entrance leads to the top of a column of its own, which no other teleport uses, so none loops.
    void addTeleports(Grid<std::string>& cells) {
        std::vector<int> columns{0, 1, 2, 3, 4, 5, 6, 7, 8};
        std::shuffle(columns.begin(), columns.end(), _random);
        const int count = between(0, 2);
        for (int pair = 0; pair < count; ++pair) {
            const GridPoint entrance{columns[2 * pair], between(0, 3)};
            const GridPoint exit{columns[2 * pair + 1], SIZE - 1};
            const char letter = TELEPORTS[pair];
            cells.set(entrance, "b0," + std::string(1, letter));
            cells.set(exit, "b0," + std::string(1, static_cast<char>(letter + ('a' - 'A'))));
        }
    }

    void addConveyor(Grid<std::string>& cells) {
        if (chance(0.4)) {
            return;
        }
        const int row = between(1, SIZE - 2);
        const int first = between(0, 3);
        const int length = between(2, 5);
        for (int index = 0; index < length; ++index) {
            const GridPoint cell{first + index, row};
            // A conveyor carries balls only.
            const MapSymbol* meaning = MapSymbol::find(cells[cell]);
            const bool isBall = meaning && meaning->ball && !meaning->blocker;
            cells.set(cell, (isBall ? cells[cell] : "b0") + fmt::format(",j1_{}", index));
        }
    }

    void addHiddenObject(Grid<std::string>& cells) {
        if (chance(0.5)) {
            return;
        }
        const GridPoint anchor{between(0, SIZE - 2), between(2, SIZE - 1)};
        for (const GridPoint cell : {anchor, GridPoint{anchor.x + 1, anchor.y}}) {
            cells.set(cell, "b0,sp1,sr0");
        }
    }

    void addExits(Grid<std::string>& cells) {
        for (int x = 0; x < SIZE; ++x) {
            const std::string& symbol = cells[{x, 0}];
            if (!isHole(symbol) && chance(0.5)) {
                cells.set({x, 0}, symbol + ",r");
            }
        }
    }

    Value record(int id, const Grid<std::string>& cells) {
        std::string map;
        for (const GridPoint point : cells.points()) {
            map += point.y > 0 ? ";" : point.x > 0 ? "|" : "";
            map += cells[point];
        }
        std::string spawns;
        for (int x = 0; x < SIZE; ++x) {
            spawns += SPAWN_CODES[between(0, static_cast<int>(SPAWN_CODES.size()) - 1)];
        }
        const Value goals = Value::map({});
        for (int goal = between(1, 3); goal > 0; --goal) {
            goals.set(pick(GOALS), between(1, 4));
        }
        goals.set("tsr", between(0, 2));
        const auto settings = R"({"spawn": 2, "max": 2})";
        const Value level = Json::parse(fmt::format(
            R"({{"id": {}, "e": 1, "T": 2084, "m": {}, "s": [2000, 4000, 6000], "bC": {}, "l": "default", "tB": {},
               "tI": {}, "sg": 2, "eT": 2, "bT": 3, "i": ["1", "1"], "lE": {{"tpd": [1, 2, 3, 4]}},
               "S": {{"ch": {s}, "cv": {s}, "k": {s}, "mb0": {s}, "B": {s}, "g_random": {s}, "d{{0}}": {s},
                      "em": {s}, "6": {s}}}}})",
            id, between(12, 25), between(MIN_COLOURS, 6), between(6, 15), between(1, 3), fmt::arg("s", settings)));
        level.set("M", map);
        level.set("c", spawns);
        level.set("lC", goals);
        return level;
    }

    std::mt19937 _random;
};

} // namespace

ValueList RandomLevels::make(int count, std::uint32_t seed) {
    Maker maker(seed);
    ValueList levels;
    for (int index = 0; index < count; ++index) {
        for (int attempt = 0; attempt < MOST_TRIES; ++attempt) {
            const Value level = maker.level(FIRST_ID + index);
            if (!make<LevelInfo>(level)->findBuildProblem()) {
                levels.push_back(level);
                break;
            }
        }
    }
    return levels;
}

} // namespace skyrowan
