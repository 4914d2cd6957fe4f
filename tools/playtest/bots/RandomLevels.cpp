#include "playtest/bots/RandomLevels.h"

#include "engine/core/Json.h"
#include "engine/core/Ref.h"
#include "game/field/model/LevelInfo.h"
#include "game/field/model/map/Grid.h"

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

/// What stands on a ball, or takes its place; "%" is a ball.
constexpr std::string_view ON_BALLS[] = {
    "ch0", "cv0", "k",   "km",   "kh",   "khp",   "khpp",    "mb0",  "B",    "g0",     "d1",     "d2",
    "Pd1", "Pd2", "Pd3", "Pd4",  "b0,9", "b0,9c", "b0,bnm1", "b0,7", "b0,1", "b0,sp1", "b0,sp2", "b0,sp3",
    "K",   "L",   "O",   "Kc",   "Kt",   "gt2",   "C0",      "F1",   "lp1",  "em",     "emm",    "be",
    "bhf", "baf", "st2", "gb4x", "gbL",  "gbT",   "6",       "h0",   "v0",   "w0",     "mt0",    "m5",
};

/// Goal keys of the kinds above, so that the goals count them too.
constexpr std::string_view GOALS[] = {"tcb", "tl",  "tmb", "tt", "tg",  "tn", "tnl", "tc",
                                      "tcc", "tct", "tcr", "tf", "tlp", "te", "tb"};

constexpr char TELEPORTS[] = {'G', 'Q', 'T', 'U'};
/// Mostly plain spawn points, with some for drops, crawlers and marked candies.
constexpr std::string_view SPAWN_CODES = "11111133345";

class Maker {
public:
    explicit Maker(std::uint32_t seed) : _random(seed) {}

    Value level(int id) {
        Grid<std::string> cells(SIZE);
        for (const GridPoint cell : cells.points()) {
            cells.set(cell, chance(0.55) ? "b0" : pick(ON_BALLS));
        }
        addHoles(cells);
        addWalls(cells);
        addTeleports(cells);
        addConveyor(cells);
        addHiddenObject(cells);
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

    void addHoles(Grid<std::string>& cells) {
        for (int hole = between(0, 6); hole > 0; --hole) {
            cells.set({between(0, SIZE - 1), between(0, SIZE - 2)}, chance(0.5) ? "H" : "I");
        }
    }

    void addWalls(Grid<std::string>& cells) {
        for (int wall = between(0, 6); wall > 0; --wall) {
            const GridPoint cell{between(0, SIZE - 1), between(0, SIZE - 1)};
            if (cells[cell] != "H" && cells[cell] != "I") {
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
            const std::string& symbol = cells[cell];
            const bool isPlain = symbol == "H" || symbol == "I" || symbol.find(',') != std::string::npos;
            cells.set(cell, (isPlain ? "b0" : symbol) + fmt::format(",j1_{}", index));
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
            if (symbol != "H" && symbol != "I" && chance(0.5)) {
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
            id, between(12, 25), between(4, 6), between(6, 15), between(1, 3), fmt::arg("s", settings)));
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
