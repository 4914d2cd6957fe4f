#include "playtest/bots/RandomLevels.h"

#include "engine/core/Json.h"
#include "engine/core/Ref.h"
#include "foundation/utils/StringUtils.h"
#include "game/field/model/ChipTypes.h"
#include "game/records/levelfiles/GameConfig.h"
#include "game/records/levelfiles/Grid.h"
#include "game/records/levelfiles/MapSymbol.h"
#include "game/records/levels/LevelInfo.h"
#include "game/records/levels/TaskFlags.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace skyrowan {
namespace {

constexpr int SIZE = 9;
constexpr int MOST_TRIES = 50;
/// As few as a level may have; the refill keeps even three colours from cascading on by itself.
constexpr int MIN_COLOURS = 3;

/// Goal keys of every kind that a map can hold, so that the goals count them too.
constexpr std::string_view GOALS[] = {"tcb", "tl",  "tmb", "tt", "tg",  "tn", "tnl", "tc",
                                      "tcc", "tct", "tcr", "tf", "tlp", "te", "tb"};

using enum ChipKind;

/// The maps' puzzle, as "lE" below gives it.
constexpr int PUZZLE_PIECES = 4;

/// Of the boards, those whose goals ask only for what the map holds, with no drops or puzzle to bring down, so that
/// the bots also win and play the sequence after a win. The others ask for goals that the map may not hold.
constexpr double WINNABLE_SHARE = 0.5;
constexpr int MOST_OF_A_WINNABLE_GOAL = 3;
constexpr int FEWEST_WINNABLE_MOVES = 25;
constexpr int MOST_WINNABLE_MOVES = 40;

/// Of the boards, those that hold plain balls and chips of two kinds alone, so that each pairing of the vocabulary
/// meets without the others in the way; the boards of pairs go through every pairing in an order of the seed's.
constexpr double PAIRED_SHARE = 0.5;
/// Of each of the two kinds on a board of pairs.
constexpr int MOST_OF_A_PAIRED_KIND = 9;
/// Apart from the maps' stream, so that a seed gives the same mixed maps, whichever of them are winnable or paired.
constexpr std::uint32_t PAIRED_MAPS_STREAM = 0x9e3779b9;
constexpr std::uint32_t CHOICES_STREAM = 0x7f4a7c15;

/// The goal that a chip of the map counts for, of those that the goals below ask for.
struct GoalOfKind {
    ChipKind kind;
    std::string_view key;
};

constexpr GoalOfKind GOALS_OF_KINDS[] = {
    {Licorice, "tl"},
    {TimeBomb, "tt"},
    {Crawler, "tg"},
    {EasyCrawler, "tg"},
    {MarkedCandy, "tmb"},
    {LineDestroyerHorizontal, "tcb"},
    {LineDestroyerVertical, "tcb"},
    {Wrapper, "tc"},
    {Cake, "tcc"},
    {Target, "tct"},
    {Cream, "tcr"},
    {Mould, "tf"},
    {LockedPet, "tlp"},
    {Ember, "te"},
    {EmberMedium, "te"},
    {EmberHard, "te"},
    {BasketFull, "tb"},
    {BasketAlmostFull, "tb"},
    {BasketHalfFull, "tb"},
    {BasketEmpty, "tb"},
    {Net, "tn"},
    {Liana, "tnl"},
    {Liana1, "tnl"},
    {Liana2, "tnl"},
};

/// Blockers that lie over a ball rather than take its cell.
bool isOverlay(ChipKind kind) {
    return kind == Net || kind == Liana || kind == Liana1 || kind == Liana2 || kind == MovableNet;
}

/// Glass with no ball of its own, and nets.
bool liesOverABall(const MapSymbol& meaning) {
    return (meaning.glass && !meaning.ball && !meaning.blocker) ||
           (meaning.blocker && isOverlay(meaning.blocker->kind));
}

/// The chip that a symbol is named for, which a board of pairs pairs with another: none for a plain ball.
std::optional<ChipKind> kindNamedBy(const MapSymbol& meaning) {
    if (meaning.ball && meaning.ball->kind != Ball) {
        return meaning.ball->kind;
    }
    if (meaning.blocker) {
        return meaning.blocker->kind;
    }
    if (meaning.glass) {
        return meaning.glass->kind;
    }
    return std::nullopt;
}

/// The map's vocabulary sorted by the part of a cell that each symbol fills: a symbol that stands on its own, glass
/// and nets that lie over a ball, and the marker that lies on a gift box. Features (holes, walls, teleports, exits)
/// and dishes, which need a square of their own, are placed apart.
struct Symbols {
    std::vector<std::string> alone;
    std::vector<std::string> overBalls;
    std::vector<std::string> onWrappers;
    /// By kind of chip, the symbols that the boards of pairs place for it.
    std::map<ChipKind, std::vector<std::string>> ofKinds;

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
                continue;
            }
            (liesOverABall(meaning) ? overBalls : alone).emplace_back(symbol);
            if (const auto kind = kindNamedBy(meaning)) {
                ofKinds[*kind].emplace_back(symbol);
            }
        }
        // A dish takes a square of four cells, which a board of pairs gives it.
        ofKinds[Dish].emplace_back(GameConfig::MAP_BLOCKER_DISH);
    }
};

const Symbols& symbols() {
    static const Symbols sorted;
    return sorted;
}

constexpr char TELEPORTS[] = {'Z', 'Q', 'T', 'U'};
constexpr int MOST_TELEPORTS = 2;
constexpr std::string_view HOLES[] = {"H", "I", "H", "I", "S"};

bool isHole(std::string_view cell) {
    return std::ranges::find(HOLES, cell) != std::end(HOLES);
}
/// Mostly plain spawn points, with some for drops, crawlers and marked candies.
constexpr std::string_view SPAWN_CODES = "11111133345";

/// The map member of a level: columns from the left, each from the bottom.
std::string mapOf(const Grid<std::string>& cells) {
    std::string map;
    for (const GridPoint point : cells.points()) {
        map += point.y > 0 ? ";" : point.x > 0 ? "|" : "";
        map += cells[point];
    }
    return map;
}

/// Two kinds of chip that a board puts together on plain balls.
struct Pairing {
    ChipKind first;
    ChipKind second;
};

/// Draws the maps and their settings, each from the seed's own stream of chance.
class Maker {
public:
    explicit Maker(std::uint32_t seed) : _random(seed) {}

    /// A map that mixes every part of the vocabulary with every feature.
    Grid<std::string> mixedMap() {
        Grid<std::string> cells(SIZE);
        for (const GridPoint cell : cells.points()) {
            cells.set(cell, chance(0.5) ? "b0" : stack());
        }
        addFeatures(cells);
        addHiddenObject(cells);
        if (!chance(0.8)) {
            addDish(cells);
        }
        addExits(cells);
        return cells;
    }

    /// Plain balls with a few chips of each of two kinds, and now and then the features; a hidden object would bring
    /// its glass.
    Grid<std::string> pairedMap(const Pairing& pairing) {
        Grid<std::string> cells(SIZE);
        for (const GridPoint cell : cells.points()) {
            cells.set(cell, "b0");
        }
        if (chance(0.5)) {
            addFeatures(cells);
        }
        for (const ChipKind kind : {pairing.first, pairing.second}) {
            place(kind, cells);
        }
        addExits(cells);
        return cells;
    }

    Value record(int id, const Grid<std::string>& cells) {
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
        level.set("M", mapOf(cells));
        level.set("c", spawns);
        level.set("lC", goals);
        return level;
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
        if (meaning.ball && !meaning.blocker) {
            return chance(0.3) ? cell + "," + pick(symbols().overBalls) : cell;
        }
        return withMarkerNowAndThen(cell);
    }

    std::string withMarkerNowAndThen(std::string cell) {
        const MapSymbol& meaning = *MapSymbol::find(cell);
        if (meaning.blocker && meaning.blocker->kind == Wrapper && chance(0.3)) {
            cell += "," + pick(symbols().onWrappers);
        }
        return cell;
    }

    void addFeatures(Grid<std::string>& cells) {
        addHoles(cells);
        addWalls(cells);
        addTeleports(cells);
        addTeleportPoints(cells);
        addConveyor(cells);
    }

    /// A dish on a square of four cells, unless something that keeps its cell is in the way.
    void addDish(Grid<std::string>& cells) {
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

    /// A few chips of the kind on plain balls, glass and nets over a ball that may be the other kind's; a dish on a
    /// square of plain balls.
    void place(ChipKind kind, Grid<std::string>& cells) {
        const std::vector<std::string>& choices = symbols().ofKinds.at(kind);
        const int wanted = kind == Dish ? 1 : between(MOST_OF_A_PAIRED_KIND / 3, MOST_OF_A_PAIRED_KIND);
        for (int placed = 0, attempt = 0; placed < wanted && attempt < SIZE * SIZE; ++attempt) {
            const GridPoint cell{between(0, SIZE - 1), between(0, SIZE - 1)};
            placed += kind == Dish ? placeDish(cell, cells) : placeChip(pick(choices), cell, cells);
        }
    }

    bool placeChip(const std::string& symbol, GridPoint cell, Grid<std::string>& cells) {
        if (liesOverABall(*MapSymbol::find(symbol))) {
            const MapSymbol* under = MapSymbol::find(cells[cell]);
            if (!under || !under->ball || under->blocker || under->glass) {
                return false;
            }
            cells.set(cell, cells[cell] + "," + symbol);
            return true;
        }
        if (cells[cell] != "b0") {
            return false;
        }
        cells.set(cell, withMarkerNowAndThen(symbol));
        return true;
    }

    static bool placeDish(GridPoint corner, Grid<std::string>& cells) {
        const GridPoint square[] = {corner, corner.right(), corner.above(), corner.above().right()};
        if (!std::ranges::all_of(square, [&cells](GridPoint cell) { return cells[cell] == "b0"; })) {
            return false;
        }
        for (const GridPoint cell : square) {
            cells.set(cell, std::string(GameConfig::MAP_BLOCKER_DISH));
        }
        return true;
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

    /// One or two pairs, each on two columns of its own, so that no exit leads up its column back to an entrance. An
    /// entrance anywhere in its column leads to the top of the other or to any cell of it, up or down: chips come
    /// down through a pair as the campaign's do, and go up through one to fall back towards its entrance.
    void addTeleports(Grid<std::string>& cells) {
        std::vector<int> columns{0, 1, 2, 3, 4, 5, 6, 7, 8};
        std::shuffle(columns.begin(), columns.end(), _random);
        const int count = between(1, MOST_TELEPORTS);
        for (int pair = 0; pair < count; ++pair) {
            const GridPoint entrance{columns[2 * pair], between(0, SIZE - 1)};
            const GridPoint exit{columns[2 * pair + 1], chance(0.5) ? SIZE - 1 : between(0, SIZE - 1)};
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

    std::mt19937 _random;
};

/// What becomes of each board: paired or mixed, winnable or not, and the goals of a winnable one.
class Chooser {
public:
    explicit Chooser(std::uint32_t seed) : _random(seed ^ CHOICES_STREAM) {
        const std::vector<ChipKind> kinds = RandomLevels::pairedKinds();
        for (auto first = kinds.begin(); first != kinds.end(); ++first) {
            for (auto second = std::next(first); second != kinds.end(); ++second) {
                _pairings.push_back({*first, *second});
            }
        }
        std::shuffle(_pairings.begin(), _pairings.end(), _random);
    }

    bool chance(double probability) { return std::uniform_real_distribution<>(0, 1)(_random) < probability; }

    const Pairing& nextPairing() { return _pairings[_nextPairing++ % _pairings.size()]; }

    /// Goals of one or two kinds of chip that the map holds, no more of each than it holds, and moves enough for a
    /// bot; a map of no such chip asks for chips of a colour.
    Value winnable(const Value& level, const Grid<std::string>& cells) {
        const Value goals = Value::map({});
        std::map<std::string, int> held = heldGoals(cells);
        for (int goal = between(1, 2); goal > 0 && !held.empty(); --goal) {
            const auto kind = std::next(held.begin(), between(0, static_cast<int>(held.size()) - 1));
            goals.set(kind->first, between(1, std::min(kind->second, MOST_OF_A_WINNABLE_GOAL)));
            held.erase(kind);
        }
        const Value changed = Json::parse(Json::write(level));
        changed.erase("lE");
        if (goals.members().empty()) {
            changed.set("T", TaskFlags::TASK_FLAG_COLLECT_CHIPS);
            changed.set("cM", Value::map({{ChipTypes::getSimpleBallConditionType(1), between(10, 20)}}));
        } else {
            changed.set("T", TaskFlags::TASK_FLAG_DESTROY_BLOCKERS);
        }
        changed.set("lC", goals);
        changed.set("m", between(FEWEST_WINNABLE_MOVES, MOST_WINNABLE_MOVES));
        return changed;
    }

private:
    int between(int low, int high) { return std::uniform_int_distribution<>(low, high)(_random); }

    /// By goal key, the cells of the map that hold a chip which that goal counts.
    static std::map<std::string, int> heldGoals(const Grid<std::string>& cells) {
        std::map<std::string, int> held;
        for (const GridPoint point : cells.points()) {
            for (const std::string_view part : StringUtils::split(cells[point], ",")) {
                const MapSymbol* meaning = MapSymbol::find(part);
                if (!meaning) {
                    continue;
                }
                for (const auto& chip : {meaning->ball, meaning->blocker}) {
                    const auto row = chip ? std::ranges::find(GOALS_OF_KINDS, chip->kind, &GoalOfKind::kind)
                                          : std::end(GOALS_OF_KINDS);
                    if (row != std::end(GOALS_OF_KINDS)) {
                        ++held[std::string(row->key)];
                    }
                }
            }
        }
        return held;
    }

    std::mt19937 _random;
    std::vector<Pairing> _pairings;
    std::size_t _nextPairing = 0;
};

bool holdsPuzzlePieces(const Grid<std::string>& cells) {
    return std::ranges::any_of(cells.points(), [&cells](GridPoint point) {
        return std::ranges::any_of(StringUtils::split(cells[point], ","), [](const std::string& part) {
            const MapSymbol* meaning = MapSymbol::find(part);
            return meaning && meaning->ball && meaning->ball->kind == PuzzlePiece;
        });
    });
}

bool isSound(const Value& level) {
    return !make<LevelInfo>(level)->findBuildProblem();
}

/// The first sound level of those that `draw` gives, within the tries.
template <class Draw>
std::optional<Value> firstSound(Draw draw) {
    for (int attempt = 0; attempt < MOST_TRIES; ++attempt) {
        if (Value level = draw(); isSound(level)) {
            return level;
        }
    }
    return std::nullopt;
}

} // namespace

ValueList RandomLevels::make(int count, std::uint32_t seed) {
    Maker mixed(seed);
    Maker paired(seed ^ PAIRED_MAPS_STREAM);
    Chooser choose(seed);
    ValueList levels;
    for (int index = 0; index < count; ++index) {
        const int id = FIRST_ID + index;
        // Each board draws its mixed map, so that a seed's mixed maps stay the same whichever are paired.
        Grid<std::string> cells;
        std::optional<Value> level = firstSound([&] {
            cells = mixed.mixedMap();
            return mixed.record(id, cells);
        });
        if (choose.chance(PAIRED_SHARE)) {
            const Pairing& pairing = choose.nextPairing();
            Grid<std::string> pairedCells;
            if (auto board = firstSound([&] {
                    pairedCells = paired.pairedMap(pairing);
                    return paired.record(id, pairedCells);
                })) {
                level = board;
                cells = std::move(pairedCells);
            }
        }
        if (!level) {
            continue;
        }
        // A map that holds puzzle pieces keeps the puzzle that they are there for.
        if (choose.chance(WINNABLE_SHARE) && !holdsPuzzlePieces(cells)) {
            if (Value winnable = choose.winnable(*level, cells); isSound(winnable)) {
                level = winnable;
            }
        }
        levels.push_back(*level);
    }
    return levels;
}

std::vector<ChipKind> RandomLevels::pairedKinds() {
    std::vector<ChipKind> kinds;
    for (const auto& [kind, symbols] : symbols().ofKinds) {
        kinds.push_back(kind);
    }
    return kinds;
}

std::optional<ChipKind> RandomLevels::pairedKindOf(std::string_view symbol) {
    for (const auto& [kind, symbols] : symbols().ofKinds) {
        if (std::ranges::find(symbols, symbol) != symbols.end()) {
            return kind;
        }
    }
    return std::nullopt;
}

} // namespace skyrowan
