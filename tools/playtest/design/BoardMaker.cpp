#include "playtest/design/BoardMaker.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/core/Ref.h"
#include "foundation/utils/StringUtils.h"
#include "game/records/levelfiles/GameConfig.h"
#include "game/records/levels/LevelInfo.h"
#include "game/records/levels/TaskFlags.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <utility>

namespace skyrowan {
namespace {

constexpr int SIZE = 9;
constexpr int MOST_TRIES = 40;
/// Enough for any board to be won by whoever can win it: the tuner then finds the moves that the band asks for.
constexpr int TUNING_MOVES = 60;
constexpr auto NO_CELL = "I";
constexpr auto STOPPING_HOLE = "H";
constexpr auto PLAIN = ".";
constexpr auto EXIT = "E";
constexpr auto EXIT_PART = "r";
constexpr auto DROP = "d1";
constexpr int PUZZLE_PIECES = 4;
/// Moves between two steps of a conveyor.
constexpr int CONVEYOR_TURN = 2;
constexpr int SQUARE_CELLS = 4;
constexpr int FEWEST_OBSTACLES = 4;
constexpr int BOSS_OBSTACLES = 8;

/// A square of four cells, such as a dish or a buried treasure, rather than one cell.
enum class Footprint { Cell, Square };

/// How an element of a brief stands on the board, what counts it, and what the level needs beside it.
struct Element {
    const char* name;
    /// The cell's symbols as the grid writes them; alternatives parted by "|" are laid in turn, and "{i}" counts
    /// the objects of a square.
    const char* symbols;
    /// The "lC" key of the goal that counts it; "g" for glass; empty when no goal counts it.
    const char* goalKey;
    /// What one of it adds to that goal: the layers of glass or of a gift box, the parts of a dish.
    int worth;
    /// Level keys that it needs, as JSON; maps are merged with those of the other elements.
    const char* settings;
    /// The spawn code that two columns get, for elements that come in from the top; 0 for none.
    char spawnCode;
    Footprint footprint;
};

constexpr Element ELEMENTS[] = {
    {"glass", "o", "g", 1, "", 0, Footprint::Cell},
    {"thickGlass", "O", "g", 2, "", 0, Footprint::Cell},
    {"nets", "n", "tn", 1, "", 0, Footprint::Cell},
    {"lianas", "b0,9c", "tnl", 1, "", 0, Footprint::Cell},
    {"fallingNets", "b0,bnm1|b0,bnm2", "tnm", 1, "", 0, Footprint::Cell},
    {"boxes", "K", "tc", 1, "", 0, Footprint::Cell},
    {"thickBoxes", "L", "tc", 2, "", 0, Footprint::Cell},
    {"licorice", "k", "tl", 1, "", 0, Footprint::Cell},
    {"targets", "Kt", "tct", 1, "", 0, Footprint::Cell},
    {"cakes", "Lc", "tcc", 2, "", 0, Footprint::Cell},
    {"cream", "C1|C2|C3|C4", "tcr", 1, "", 0, Footprint::Cell},
    {"moulds", "F1|F2|F3|F4", "tf", 1, "", 0, Footprint::Cell},
    {"goldBars", "gt2", "tcg", 1, "", 0, Footprint::Cell},
    {"pets", "lp1|lp2|lp3|lp4|lp5", "tlp", 1, "", 0, Footprint::Cell},
    {"pies", "P5", "tp5", 1, "", 0, Footprint::Cell},
    {"sixPies", "P6", "tp6", 1, R"({"bC": 6})", 0, Footprint::Cell},
    {"wanderingStars", "L,bmm", "tbmm", 1, R"({"mmT": 2})", 0, Footprint::Cell},
    {"baskets", "be|bhf", "tb", 1, R"({"bT": 3})", 0, Footprint::Cell},
    {"timeBombs", "B", "tt", 1, R"({"tB": 15, "S": {"B": {"spawn": 4, "max": 2}}})", 0, Footprint::Cell},
    {"embers", "em", "te", 1, R"({"eT": 2, "S": {"em": {"spawn": 4, "max": 2}}})", 0, Footprint::Cell},
    {"markedSweets", "mb0", "tmb", 1, R"({"S": {"mb0": {"spawn": 2, "max": 3}}})", '5', Footprint::Cell},
    {"crawlers", "g0", "tg", 1, R"({"S": {"g_random": {"spawn": 3, "max": 2}}})", '4', Footprint::Cell},
    {"lineDestroyers", "ch0|cv0", "tcb", 1, R"({"S": {"ch": {"spawn": 3, "max": 1}, "cv": {"spawn": 3, "max": 1}}})", 0,
     Footprint::Cell},
    {"jam", "6", "", 0, "", 0, Footprint::Cell},
    {"fountains", "st1|st2|st3|st4|st5", "", 0, "", 0, Footprint::Cell},
    {"stripedFountains", "gb4x", "", 0, "", 0, Footprint::Cell},
    {"dishes", "D", "td", 8, "", 0, Footprint::Square},
    {"treasure", "b0,sp1,sr{i}", "tsr", 1, "", 0, Footprint::Square},
};

/// What the wizard throws, by the bit of "T" that makes him throw it.
struct Throw {
    const char* name;
    int flag;
    const char* settings;
};

constexpr Throw THROWS[] = {
    {"boxes", TaskFlags::BOSS_ACTIVE_TYPE_1, R"({"S": {"L": {"spawn": 3, "max": 3}}})"},
    {"timeBombs", TaskFlags::BOSS_ACTIVE_TYPE_2, R"({"tB": 12, "S": {"B": {"spawn": 4, "max": 2}}})"},
    {"embers", TaskFlags::BOSS_ACTIVE_TYPE_3, R"({"eT": 2, "S": {"em": {"spawn": 3, "max": 2}}})"},
    {"nets", TaskFlags::BOSS_ACTIVE_TYPE_4, R"({"S": {"9": {"spawn": 3, "max": 4}}})"},
};

/// The dragons by name: their id, and how many chips of their colour charge them.
struct Helper {
    const char* name;
    const char* id;
    int charge;
};

constexpr Helper HELPERS[] = {{"violet", "2", 6}, {"yellow", "3", 10}};
/// The wizard's own dragon, who fights beside the player in every fight with him.
constexpr Helper WIZARDS_FOE{"wizard", "0", 8};

/// What may be laid over a cell that already holds something in the way, and over what: glass under nets and under the
/// chips that a net or glass may lie over, a net over those chips, over buried treasure and over glass.
struct Stack {
    const char* name;
    const char* symbol;
    std::array<const char*, 10> over;
};

constexpr Stack STACKS[] = {
    {"glass",
     "d",
     {"nets", "lianas", "fallingNets", "licorice", "timeBombs", "markedSweets", "crawlers", "lineDestroyers"}},
    {"thickGlass",
     "f",
     {"nets", "lianas", "fallingNets", "licorice", "timeBombs", "markedSweets", "crawlers", "lineDestroyers"}},
    {"nets", "9", {"glass", "thickGlass", "licorice", "timeBombs", "markedSweets", "lineDestroyers", "treasure"}},
};

constexpr const char* GOALS_OF_THEIR_OWN[] = {"colors", "score", "drops", "puzzle", "boss", "jigsaw"};
/// The fewest rows and columns of a jigsaw, and its own moves, which it never spends.
constexpr int SMALLEST_JIGSAW = 3;
constexpr int LARGEST_JIGSAW = 7;
constexpr int JIGSAW_MOVES = 1;
constexpr const char* FEATURES[] = {"portals", "conveyor", "walls"};
/// Entrance letters; the exit of each is the same letter in lower case.
constexpr char PORTALS[] = {'Z', 'Y', 'X', 'W', 'V', 'U', 'T', 'G', 'Q'};

template <class Table>
auto* named(const Table& table, const std::string& name) {
    const auto* found = std::ranges::find_if(table, [&](const auto& entry) { return entry.name == name; });
    return found == std::end(table) ? nullptr : found;
}

std::vector<std::string> split(const std::string& text, char separator) {
    return StringUtils::split(text, std::string_view(&separator, 1));
}

/// The symbols of the shorthands, for the checks that read a board.
const std::map<std::string, std::string>& shorthands() {
    static const std::map<std::string, std::string> LEGEND{{"o", "b0,d"}, {"O", "b0,f"}, {"n", "b0,9"}, {"E", "b0,r"}};
    return LEGEND;
}

/// A symbol of a cell, its shorthand expanded.
std::string expandedPart(const std::string& part) {
    if (part == PLAIN) {
        return "b0";
    }
    const auto found = shorthands().find(part);
    return found == shorthands().end() ? part : found->second;
}

std::vector<std::string> symbolsOf(const std::string& cell) {
    std::vector<std::string> symbols;
    for (const std::string& part : split(cell, ',')) {
        for (const std::string& symbol : split(expandedPart(part), ',')) {
            symbols.push_back(symbol);
        }
    }
    return symbols;
}

/// Whether the symbol is the pattern, where "{i}" in the pattern stands for any number.
bool isLike(const std::string& symbol, const std::string& pattern) {
    const auto hole = pattern.find("{i}");
    if (hole == std::string::npos) {
        return symbol == pattern;
    }
    const std::string head = pattern.substr(0, hole);
    return symbol.size() > head.size() && symbol.starts_with(head) &&
           std::all_of(symbol.begin() + std::ssize(head), symbol.end(), [](char c) { return c >= '0' && c <= '9'; });
}

/// Whether the cell holds one of the element's forms: every symbol of it, and more perhaps.
bool holds(const std::string& cell, const Element& element) {
    const std::vector<std::string> symbols = symbolsOf(cell);
    return std::ranges::any_of(split(element.symbols, '|'), [&](const std::string& form) {
        return std::ranges::all_of(symbolsOf(form), [&](const std::string& pattern) {
            return pattern == "b0" ||
                   std::ranges::any_of(symbols, [&](const auto& one) { return isLike(one, pattern); });
        });
    });
}

bool hasSymbol(const std::string& cell, const std::string& wanted) {
    return std::ranges::count(symbolsOf(cell), wanted) > 0;
}

/// What the board holds of one element, as its goal counts it: layers, the parts of a dish, squares.
int heldOf(const Grid<std::string>& cells, const Element& element) {
    const auto points = cells.points();
    const auto count = std::ranges::count_if(points, [&](GridPoint cell) { return holds(cells[cell], element); });
    return static_cast<int>(element.footprint == Footprint::Square ? count / SQUARE_CELLS : count) * element.worth;
}

/// What the board holds for a goal key: the worth of every element that it counts.
int heldFor(const Grid<std::string>& cells, const std::string& goalKey) {
    int held = 0;
    for (const Element& element : ELEMENTS) {
        if (element.goalKey == goalKey) {
            held += heldOf(cells, element);
        }
    }
    return held;
}

bool isCell(const std::string& cell) {
    return cell != NO_CELL && cell != STOPPING_HOLE;
}

/// The cell with one more symbol.
std::string with(const std::string& cell, const std::string& symbol) {
    return cell == PLAIN ? "b0," + symbol : cell + "," + symbol;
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

GridPoint twinOf(GridPoint cell, const std::string& symmetry) {
    if (symmetry == "mirror") {
        return {SIZE - 1 - cell.x, cell.y};
    }
    return symmetry == "rotate" ? GridPoint{SIZE - 1 - cell.x, SIZE - 1 - cell.y} : cell;
}

std::optional<GridPoint> exitOfPortal(const Grid<std::string>& cells, char entrance) {
    const std::string exit(1, static_cast<char>(entrance - 'A' + 'a'));
    for (const GridPoint cell : cells.points()) {
        if (hasSymbol(cells[cell], exit)) {
            return cell;
        }
    }
    return std::nullopt;
}

/// A fountain stands for ever: nothing that falls passes it.
bool isFountain(const std::string& cell) {
    for (const char* name : {"fountains", "stripedFountains"}) {
        for (const std::string& form : split(named(ELEMENTS, name)->symbols, '|')) {
            if (hasSymbol(cell, form)) {
                return true;
            }
        }
    }
    return false;
}

/// Whether an item that starts in that cell falls to an exit: down through gaps, through portals, never through a
/// stopping hole or a fountain.
bool reachesExit(const Grid<std::string>& cells, GridPoint cell) {
    for (int step = 0; step < SIZE * SIZE; ++step) {
        if (hasSymbol(cells[cell], EXIT_PART)) {
            return true;
        }
        const auto portal =
            std::ranges::find_if(PORTALS, [&](char letter) { return hasSymbol(cells[cell], std::string(1, letter)); });
        if (portal != std::end(PORTALS)) {
            const auto exit = exitOfPortal(cells, *portal);
            if (!exit) {
                return false;
            }
            cell = *exit;
            continue;
        }
        do {
            --cell.y;
        } while (cell.y >= 0 && cells[cell] == NO_CELL);
        if (cell.y < 0 || cells[cell] == STOPPING_HOLE || isFountain(cells[cell])) {
            return false;
        }
    }
    return false;
}

bool isPuzzlePiece(const std::string& symbol) {
    return symbol.starts_with("Pd") && symbol.size() == 3;
}

bool isItem(const std::string& cell) {
    return std::ranges::any_of(symbolsOf(cell),
                               [](const std::string& symbol) { return symbol == DROP || isPuzzlePiece(symbol); });
}

/// A mould takes in a chip of its colour that comes to rest on the cell above it: under no cell, or at the top, it
/// never goes.
bool isMouldWithoutRest(const Grid<std::string>& cells, GridPoint cell) {
    if (!holds(cells[cell], *named(ELEMENTS, "moulds"))) {
        return false;
    }
    return cell.y + 1 >= SIZE || !isCell(cells[{cell.x, cell.y + 1}]);
}

/// Merges the members of the settings into the record; maps are merged member by member.
void merge(const Value& record, const Value& settings) {
    for (const auto& [key, member] : settings.members()) {
        if (member.isMap() && record[key].isMap()) {
            merge(record[key], member);
        } else {
            record.set(key, member);
        }
    }
}

Value colorKey(int color) {
    return Value(fmt::format("b{}", color));
}

/// Chips match three in a line, so a board without three cells side by side in a row or a column never matches.
bool holdsALineOfThree(const Grid<std::string>& cells) {
    constexpr int LINE = 3;
    const auto isCell = [&](GridPoint at) { return cells.contains(at) && cells[at] != NO_CELL; };
    return std::ranges::any_of(cells.points(), [&](GridPoint cell) {
        bool across = true;
        bool up = true;
        for (int step = 0; step < LINE; ++step) {
            across = across && isCell({cell.x + step, cell.y});
            up = up && isCell({cell.x, cell.y + step});
        }
        return across || up;
    });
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
    std::string text;
    for (const std::string& part : split(cell, ',')) {
        text += (text.empty() ? "" : ",") + expandedPart(part);
    }
    return text;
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

Value BoardMaker::vocabulary() {
    const auto listOf = [](const auto& table) {
        const Value list = Value::list();
        for (const auto& entry : table) {
            list.push(Value(std::string(entry.name)));
        }
        return list;
    };
    const Value goals = Value::list();
    for (const char* goal : GOALS_OF_THEIR_OWN) {
        goals.push(Value(std::string(goal)));
    }
    for (const Element& element : ELEMENTS) {
        if (std::string(element.goalKey).size() > 0) {
            goals.push(Value(std::string(element.name)));
        }
    }
    const Value features = Value::list();
    for (const char* feature : FEATURES) {
        features.push(Value(std::string(feature)));
    }
    return Value::map({{"goals", goals},
                       {"obstacles", listOf(ELEMENTS)},
                       {"features", features},
                       {"helpers", listOf(HELPERS)},
                       {"throws", listOf(THROWS)}});
}

bool BoardMaker::isScoreLevel(const Value& level) {
    return level["T"].toInt() == TaskFlags::TASK_FLAG_REACH_SCORE && !level["h"].isMap();
}

namespace {

constexpr const char* SYMMETRIES[] = {"mirror", "rotate", "none"};
/// Fewer colours than this leave a falling field full of lines that no swap made.
constexpr int FEWEST_COLORS = 3;

/// A line that would otherwise be turned into some other board than it asks for, or tuned towards no band at all.
void refuseWhatNoBoardCanAnswer(const Brief& brief, const LevelBrief& level) {
    const int id = brief.firstId + static_cast<int>(&level - brief.levels.data());
    if (std::ranges::find(SYMMETRIES, level.symmetry) == std::end(SYMMETRIES)) {
        throw Error("Level {} names the symmetry \"{}\", which the generator does not know: mirror, rotate or none.",
                    id, level.symmetry);
    }
    if (!(0 <= level.bandLow && level.bandLow <= level.bandHigh && level.bandHigh <= 1)) {
        throw Error("Level {} asks for the band [{}, {}]: give two shares of the plays from 0 to 1, the lower first.",
                    id, level.bandLow, level.bandHigh);
    }
    if (level.amount < 1) {
        throw Error("Level {} asks for {} {}: a goal asks for at least one.", id, level.amount, level.goal);
    }
    if (level.colors < FEWEST_COLORS || level.colors > GameConfig::MAX_COLORS) {
        throw Error("Level {} asks for {} colours: the game lets {} to {} fall.", id, level.colors, FEWEST_COLORS,
                    GameConfig::MAX_COLORS);
    }
}

} // namespace

BoardMaker::BoardMaker(const Brief& brief, std::uint32_t seed) : _brief(brief), _seed(seed), _random(seed) {
    const auto isKnown = [](const Value& list, const std::string& name) {
        return std::ranges::any_of(list.items(), [&](const Value& entry) { return entry.toString() == name; });
    };
    const Value known = vocabulary();
    for (const LevelBrief& level : brief.levels) {
        std::vector<std::pair<std::string, std::string>> names{{"goals", level.goal}};
        for (const auto& [kind, list] : {std::pair{"obstacles", &level.obstacles},
                                         std::pair{"features", &level.features}, std::pair{"throws", &level.throws}}) {
            for (const std::string& name : *list) {
                names.emplace_back(kind, name);
            }
        }
        if (!level.helper.empty()) {
            names.emplace_back("helpers", level.helper);
        }
        for (const auto& [kind, name] : names) {
            if (!isKnown(known[kind], name)) {
                throw Error("The brief names \"{}\" among its {}, which the generator does not know.", name, kind);
            }
        }
        if (!level.also.empty() && level.also != "colors" &&
            (named(ELEMENTS, level.also) == nullptr || std::string(named(ELEMENTS, level.also)->goalKey).empty())) {
            throw Error("The brief names \"{}\" as a second goal: give an element that a goal counts, or colors.",
                        level.also);
        }
        // Two colours to gather are two goals; two counts of one element are one.
        const bool isTheFirstAgain = level.also == level.goal && level.also != "colors";
        if (!level.also.empty() && (isTheFirstAgain || level.alsoAmount < 1)) {
            throw Error("The brief's second goal \"{}\" asks for {}: give another goal than the first, or a "
                        "second colour, and at least one.",
                        level.also, level.alsoAmount);
        }
        for (const std::string& name : level.stack) {
            if (named(STACKS, name) == nullptr) {
                throw Error("The brief stacks \"{}\", which the generator does not lay over other things: glass, "
                            "thickGlass or nets.",
                            name);
            }
        }
        if (!brief.shapes[level.shape].isList()) {
            throw Error("The library has no shape {}.", level.shape);
        }
        refuseWhatNoBoardCanAnswer(brief, level);
    }
}

int BoardMaker::between(int low, int high) {
    return std::uniform_int_distribution<>(low, high)(_random);
}

std::optional<Candidate> BoardMaker::propose(int slot) {
    const LevelBrief& level = _brief.levels.at(slot);
    if (level.goal == "jigsaw") {
        return jigsawOf(slot, level);
    }
    constexpr std::uint32_t SLOT_STEP = 0x9e3779b9;
    constexpr std::uint32_t PROPOSAL_STEP = 0x85ebca6b;
    _random.seed(_seed + static_cast<std::uint32_t>(slot) * SLOT_STEP + _proposals[slot]++ * PROPOSAL_STEP);
    // Of the boards that were sound but for their goal's count, the count nearest the brief's.
    std::optional<int> nearest;
    for (int attempt = 0; attempt < MOST_TRIES; ++attempt) {
        Candidate candidate{.id = _brief.firstId + slot, .slot = slot, .cells = shapeOf(level)};
        Grid<std::string>& cells = candidate.cells;
        for (const std::string& feature : level.features) {
            if (feature != "walls") {
                addFeature(cells, feature, level.symmetry);
            }
        }
        if (level.goal == "drops") {
            addDrops(cells, std::vector<std::string>(level.amount, DROP));
        } else if (level.goal == "puzzle") {
            addDrops(cells, {"Pd1", "Pd2", "Pd3", "Pd4"});
        } else if (named(ELEMENTS, level.goal)) {
            place(cells, level.goal, level.amount, level.symmetry);
        }
        if (named(ELEMENTS, level.also)) {
            place(cells, level.also, level.alsoAmount, level.symmetry);
        }
        // About half as many as the goal's; the wizard's life is no count of things on the board.
        const int obstacles = level.obstacleAmount > 0 ? level.obstacleAmount
                              : level.goal == "boss"   ? BOSS_OBSTACLES
                                                       : std::max(level.amount / 2, FEWEST_OBSTACLES);
        for (const std::string& name : level.obstacles) {
            place(cells, name, obstacles, level.symmetry);
        }
        // The goal's count is of what was laid for it: a stack of its own kind over an obstacle comes on top.
        const std::optional<int> held = amountOnBoard(level, cells);
        addStacks(cells, level);
        if (std::ranges::count(level.features, "walls") > 0) {
            addWalls(cells, level.symmetry);
        }
        candidate.level = recordOf(candidate.id, level, cells);
        if (problemOf(candidate)) {
            continue;
        }
        if (!held || *held == level.amount) {
            return candidate;
        }
        if (!nearest || std::abs(*held - level.amount) < std::abs(*nearest - level.amount)) {
            nearest = held;
        }
    }
    if (nearest) {
        // The goal would ask for what the board holds, not for what the brief says: the brief is at fault.
        throw Error("Level {}, line {} of the brief (\"{}\"), asks for {} {}, but its {} board ({}) holds {} at "
                    "best: ask for {}, or give it a shape or a symmetry with room for {}.",
                    _brief.firstId + slot, slot + 1, level.note, level.amount, level.goal, level.shape, level.symmetry,
                    *nearest, *nearest, level.amount);
    }
    return std::nullopt;
}

std::optional<int> BoardMaker::amountOnBoard(const LevelBrief& level, const Grid<std::string>& cells) {
    if (level.goal == "drops") {
        const auto points = cells.points();
        return static_cast<int>(
            std::ranges::count_if(points, [&](GridPoint cell) { return hasSymbol(cells[cell], DROP); }));
    }
    // Only the goal's own element: obstacles that its goal counts as well, such as boxes of two layers beside
    // boxes of one, come on top of the amount.
    const Element* element = named(ELEMENTS, level.goal);
    if (element == nullptr || std::string(element->goalKey).empty()) {
        return std::nullopt;
    }
    return heldOf(cells, *element);
}

/// A jigsaw of the episode's picture, `amount` rows (three to seven) by one column fewer; it has no board of chips.
Candidate BoardMaker::jigsawOf(int slot, const LevelBrief& level) const {
    const int rows = std::clamp(level.amount, SMALLEST_JIGSAW, LARGEST_JIGSAW);
    const Value record = Value::map({{"id", _brief.firstId + slot},
                                     {"e", _brief.episode},
                                     {"l", "default"},
                                     {"T", TaskFlags::TASK_FLAG_JIGSAW},
                                     {"m", JIGSAW_MOVES},
                                     {"s", Value::list({Value(1000), Value(2000), Value(3000)})}});
    record.set("jP", Value::map({{"r", rows},
                                 {"c", std::max(rows - 1, SMALLEST_JIGSAW)},
                                 {"pic", fmt::format("episode_{}", _brief.episode)}}));
    Grid<std::string> cells(SIZE);
    for (const GridPoint cell : cells.points()) {
        cells.set(cell, NO_CELL);
    }
    return {.id = _brief.firstId + slot, .slot = slot, .cells = cells, .level = record};
}

bool BoardMaker::isJigsaw(const Value& level) {
    return (level["T"].toInt() & TaskFlags::TASK_FLAG_JIGSAW) != 0;
}

bool BoardMaker::isBossFight(const Value& level) {
    return (level["T"].toInt() & TaskFlags::TASK_FLAG_BOSS_TASK) != 0;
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

void BoardMaker::addFeature(Grid<std::string>& cells, const std::string& feature, const std::string& symmetry) {
    if (feature == "portals") {
        addPortals(cells);
    } else if (feature == "conveyor") {
        addConveyor(cells);
    } else if (feature == "walls") {
        addWalls(cells, symmetry);
    }
}

/// A row of stopping holes across the board, with a portal above each of its cells whose exit lies below it in the
/// mirrored column, so that what falls on the left comes out on the right.
void BoardMaker::addPortals(Grid<std::string>& cells) {
    const int row = between(3, 5);
    int letter = 0;
    for (int x = 0; x < SIZE; ++x) {
        const GridPoint hole{x, row};
        const GridPoint entrance{x, row + 1};
        const GridPoint exit{SIZE - 1 - x, row - 1};
        if (cells[hole] != PLAIN) {
            continue;
        }
        cells.set(hole, STOPPING_HOLE);
        if (cells[entrance] == PLAIN && cells[exit] == PLAIN) {
            cells.set(entrance, with(PLAIN, std::string(1, PORTALS[letter])));
            cells.set(exit, with(PLAIN, std::string(1, static_cast<char>(PORTALS[letter] - 'A' + 'a'))));
            ++letter;
        }
    }
}

/// A belt round a rectangle in the middle of the board, turning clockwise; it carries the balls on it.
void BoardMaker::addConveyor(Grid<std::string>& cells) {
    constexpr std::pair<int, int> SIDES[] = {{5, 5}, {7, 3}, {3, 7}, {7, 5}, {5, 3}};
    const auto& [width, height] = SIDES[between(0, std::ssize(SIDES) - 1)];
    const int left = (SIZE - width) / 2;
    const int bottom = (SIZE - height) / 2;
    std::vector<GridPoint> ring;
    for (int x = left; x < left + width; ++x) {
        ring.push_back({x, bottom + height - 1});
    }
    for (int y = bottom + height - 2; y > bottom; --y) {
        ring.push_back({left + width - 1, y});
    }
    for (int x = left + width - 1; x >= left; --x) {
        ring.push_back({x, bottom});
    }
    for (int y = bottom + 1; y < bottom + height - 1; ++y) {
        ring.push_back({left, y});
    }
    if (!std::ranges::all_of(ring, [&](GridPoint cell) { return cells[cell] == PLAIN; })) {
        return;
    }
    for (int step = 0; step < std::ssize(ring); ++step) {
        cells.set(ring[step], with(PLAIN, fmt::format("j1_{}", step)));
    }
}

/// A few walls of two or three cells between columns, which chips and matches do not cross.
void BoardMaker::addWalls(Grid<std::string>& cells, const std::string& symmetry) {
    // The wall symbols that close a cell's right and left side.
    constexpr auto RIGHT_WALL = "sb4";
    constexpr auto LEFT_WALL = "sb3";
    int walled = 0;
    const auto wallOff = [&](GridPoint left, GridPoint right) {
        const auto isOpen = [&](GridPoint cell) {
            return isCell(cells[cell]) && !hasSymbol(cells[cell], RIGHT_WALL) && !hasSymbol(cells[cell], LEFT_WALL);
        };
        if (isOpen(left) && isOpen(right)) {
            cells.set(left, with(cells[left], RIGHT_WALL));
            cells.set(right, with(cells[right], LEFT_WALL));
            ++walled;
        }
    };
    // Four to six cells walled off, however the shape's gaps fall.
    const int wanted = between(4, 6);
    for (int attempt = 0; attempt < MOST_TRIES && walled < wanted; ++attempt) {
        const int x = between(0, SIZE - 2);
        const int bottom = between(0, SIZE - 3);
        const int top = std::min(SIZE, bottom + between(2, 3));
        for (int y = bottom; y < top; ++y) {
            wallOff({x, y}, {x + 1, y});
            if (symmetry != "none") {
                // The twin wall, so that the board keeps its symmetry.
                const GridPoint twinLeft = twinOf({x + 1, y}, symmetry);
                wallOff(twinLeft, {twinLeft.x + 1, twinLeft.y});
            }
        }
    }
}

void BoardMaker::addStacks(Grid<std::string>& cells, const LevelBrief& level) {
    if (level.stack.empty() || level.stacked <= 0) {
        return;
    }
    const auto canTake = [&](const std::string& cell, const Stack& stack) {
        const bool isGlassy = stack.symbol != std::string("9") && (hasSymbol(cell, "d") || hasSymbol(cell, "f"));
        if (!isCell(cell) || cell == PLAIN || hasSymbol(cell, stack.symbol) || isGlassy || isItem(cell)) {
            return false;
        }
        return std::ranges::any_of(
            stack.over, [&](const char* under) { return under != nullptr && holds(cell, *named(ELEMENTS, under)); });
    };
    std::vector<GridPoint> points = cells.points();
    std::ranges::shuffle(points, _random);
    int laid = 0;
    for (int turn = 0; laid < level.stacked && turn < std::ssize(points); ++turn) {
        const Stack& stack = *named(STACKS, level.stack[turn % level.stack.size()]);
        const GridPoint cell = points[turn];
        const GridPoint twin = twinOf(cell, level.symmetry);
        if (!canTake(cells[cell], stack) || (twin != cell && !canTake(cells[twin], stack))) {
            continue;
        }
        cells.set(cell, cells[cell] + "," + stack.symbol);
        laid += 1;
        if (twin != cell) {
            cells.set(twin, cells[twin] + "," + stack.symbol);
            laid += 1;
        }
    }
}

void BoardMaker::place(Grid<std::string>& cells, const std::string& name, int count, const std::string& symmetry) {
    const Element& element = *named(ELEMENTS, name);
    if (element.footprint == Footprint::Square) {
        placeSquares(cells, element.symbols, std::max(1, count / std::max(1, element.worth)), symmetry);
        return;
    }
    // The goal counts layers: as many cells as make the amount.
    const int cellsWanted = std::max(1, count / std::max(1, element.worth));
    const std::vector<std::string> forms = split(element.symbols, '|');
    std::vector<GridPoint> free;
    for (const GridPoint cell : cells.points()) {
        if (cells[cell] == PLAIN && cells[twinOf(cell, symmetry)] == PLAIN) {
            free.push_back(cell);
        }
    }
    std::ranges::shuffle(free, _random);
    int placed = 0;
    for (const GridPoint cell : free) {
        const GridPoint twin = twinOf(cell, symmetry);
        const int needs = twin == cell ? 1 : 2;
        const bool isTooMany = placed > 0 && placed + needs > cellsWanted;
        if (isTooMany || cells[cell] != PLAIN || cells[twin] != PLAIN) {
            continue;
        }
        cells.set(cell, forms[placed % forms.size()]);
        cells.set(twin, forms[(placed + needs - 1) % forms.size()]);
        placed += needs;
    }
}

void BoardMaker::placeSquares(Grid<std::string>& cells, const std::string& symbol, int count,
                              const std::string& symmetry) {
    const auto squareAt = [](GridPoint corner) {
        return std::vector<GridPoint>{
            corner, {corner.x + 1, corner.y}, {corner.x, corner.y + 1}, {corner.x + 1, corner.y + 1}};
    };
    const auto isFree = [&](const std::vector<GridPoint>& square) {
        return std::ranges::all_of(square, [&](GridPoint cell) { return cells[cell] == PLAIN; });
    };
    int placed = 0;
    const auto lay = [&](const std::vector<GridPoint>& square) {
        const std::string own = fmt::format(fmt::runtime(symbol), fmt::arg("i", placed));
        for (const GridPoint cell : square) {
            cells.set(cell, own);
        }
        ++placed;
    };
    for (int attempt = 0; attempt < MOST_TRIES && placed < count; ++attempt) {
        const GridPoint corner{between(0, SIZE - 2), between(0, SIZE - 2)};
        const std::vector<GridPoint> square = squareAt(corner);
        std::vector<GridPoint> twin;
        for (const GridPoint cell : square) {
            twin.push_back(twinOf(cell, symmetry));
        }
        const bool isOwnTwin = std::ranges::is_permutation(square, twin);
        const bool overlaps = !isOwnTwin && std::ranges::any_of(square, [&](GridPoint cell) {
            return std::ranges::count(twin, cell) > 0;
        });
        // At least one of them, even where a pair of twins gives more than the count.
        const bool isTooMany = placed > 0 && placed + (isOwnTwin ? 1 : 2) > count;
        if (overlaps || isTooMany || !isFree(square) || !isFree(twin)) {
            continue;
        }
        lay(square);
        if (!isOwnTwin) {
            lay(twin);
        }
    }
}

void BoardMaker::addDrops(Grid<std::string>& cells, const std::vector<std::string>& items) {
    std::vector<int> columns;
    for (int x = 0; x < SIZE; ++x) {
        if (const auto foot = footOf(cells, x)) {
            const GridPoint cell{x, *foot};
            cells.set(cell, cells[cell] == PLAIN ? EXIT : with(cells[cell], EXIT_PART));
            if (cells[{x, SIZE - 1}] == PLAIN) {
                columns.push_back(x);
            }
        }
    }
    std::ranges::shuffle(columns, _random);
    for (std::size_t index = 0; index < items.size() && index < columns.size(); ++index) {
        cells.set({columns[index], SIZE - 1}, items[index]);
    }
}

Value BoardMaker::recordOf(int id, const LevelBrief& level, const Grid<std::string>& cells) {
    const Value record = Value::map({{"id", id},
                                     {"e", _brief.episode},
                                     {"bC", level.colors},
                                     {"l", "default"},
                                     {"m", TUNING_MOVES},
                                     {"c", std::string(SIZE, '1')}});
    record.set("s", Value::list({Value(1000), Value(2000), Value(3000)}));
    int goals = 0;
    const Value counts = Value::map({});
    std::uniform_int_distribution<> color(1, level.colors);
    std::string spawns(SIZE, '1');
    int spawning = 0;
    for (const std::string& name : level.obstacles) {
        if (const Element& element = *named(ELEMENTS, name); std::string(element.settings).size() > 0) {
            merge(record, Json::parse(element.settings));
        }
    }
    const auto addSpawns = [&](const Element& element) {
        constexpr int COLUMNS[][2] = {{1, 7}, {3, 5}, {0, 8}};
        if (element.spawnCode != 0 && spawning < std::ssize(COLUMNS)) {
            spawns[COLUMNS[spawning][0]] = element.spawnCode;
            spawns[COLUMNS[spawning][1]] = element.spawnCode;
            ++spawning;
        }
    };
    for (const std::string& name : level.obstacles) {
        addSpawns(*named(ELEMENTS, name));
    }
    // A goal of an element on the board asks for all of it that the board holds.
    const auto countGoal = [&](const Element& element) {
        if (std::string(element.settings).size() > 0) {
            merge(record, Json::parse(element.settings));
        }
        addSpawns(element);
        if (std::string(element.goalKey) == "g") {
            goals |= TaskFlags::TASK_FLAG_BLOW_GLASSES;
            record.set("g", heldFor(cells, "g"));
        } else {
            goals |= TaskFlags::TASK_FLAG_DESTROY_BLOCKERS;
            counts.set(element.goalKey, heldFor(cells, element.goalKey));
        }
    };
    if (level.goal == "colors") {
        goals |= TaskFlags::TASK_FLAG_COLLECT_CHIPS;
        record.set("cM", Value::map({{colorKey(color(_random)).toString(), level.amount}}));
    } else if (level.goal == "score") {
        // The tuner sets the score to reach in these moves.
        goals |= TaskFlags::TASK_FLAG_REACH_SCORE;
        record.set("m", level.amount);
    } else if (level.goal == "drops") {
        goals |= TaskFlags::TASK_FLAG_COLLECT_INGRADIENTS;
        const auto points = cells.points();
        const auto items = std::ranges::count_if(points, [&](GridPoint cell) { return hasSymbol(cells[cell], DROP); });
        record.set("i", Value::list({Value(fmt::format("{}", items))}));
    } else if (level.goal == "puzzle") {
        goals |= TaskFlags::TASK_FLAG_DESTROY_PUZZLE_DROP;
        const Value pieces = Value::list();
        for (int piece = 1; piece <= PUZZLE_PIECES; ++piece) {
            pieces.push(Value(piece));
        }
        record.set("lE", Value::map({{"tpd", pieces}}));
    } else if (level.goal == "boss") {
        goals |= TaskFlags::TASK_FLAG_BOSS_TASK | TaskFlags::TASK_FLAG_REACH_SCORE;
        const int first = color(_random);
        const int second = first % level.colors + 1;
        record.set("BI", 1);
        record.set("B", level.amount);
        record.set("bM", Value::map({{colorKey(first).toString(), 0}, {colorKey(second).toString(), 0}}));
        for (const std::string& name : level.throws) {
            const Throw& thrown = *named(THROWS, name);
            goals |= thrown.flag;
            merge(record, Json::parse(thrown.settings));
        }
        const int own = second % level.colors + 1;
        record.set("h", Value::map({{"id", WIZARDS_FOE.id},
                                    {"hSC", 2},
                                    {"t", Value::map({{colorKey(own).toString(), WIZARDS_FOE.charge}})}}));
    } else if (const Element* goal = named(ELEMENTS, level.goal)) {
        countGoal(*goal);
    }
    if (level.also == "colors") {
        goals |= TaskFlags::TASK_FLAG_COLLECT_CHIPS;
        const Value colorsWanted = record["cM"].isMap() ? record["cM"] : Value::map({});
        int wanted = color(_random);
        while (colorsWanted[colorKey(wanted).toString()].isNumber() && level.colors > 1) {
            wanted = wanted % level.colors + 1;
        }
        colorsWanted.set(colorKey(wanted).toString(), level.alsoAmount);
        record.set("cM", colorsWanted);
    } else if (const Element* also = named(ELEMENTS, level.also)) {
        countGoal(*also);
    }
    if (const Helper* helper = named(HELPERS, level.helper)) {
        goals |= TaskFlags::TASK_FLAG_GAME_HELPER_TASK;
        const Value block = Value::map(
            {{"id", helper->id}, {"hSC", 2}, {"t", Value::map({{colorKey(level.colors).toString(), helper->charge}})}});
        if (const Element* goal = named(ELEMENTS, level.goal)) {
            const std::string key = std::string(goal->goalKey) == "g" ? "tgl" : goal->goalKey;
            block.set("hTP", Value::map({{key, "100"}}));
        }
        record.set("h", block);
    }
    if (std::ranges::count(level.features, "conveyor") > 0) {
        record.set("tI", CONVEYOR_TURN);
    }
    if (counts.size() > 0) {
        record.set("lC", counts);
    }
    record.set("c", spawns);
    record.set("T", goals);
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
    if (!isJigsaw(candidate.level) && !holdsALineOfThree(cells)) {
        return fmt::format("level {}: no three cells of the board stand in a line, so no chips can match",
                           candidate.id);
    }
    for (const GridPoint cell : cells.points()) {
        if (isItem(cells[cell]) && !reachesExit(cells, cell)) {
            return fmt::format("level {}: the item in column {}, row {} from the bottom has no exit on its way down",
                               candidate.id, cell.x + 1, cell.y + 1);
        }
        if (isMouldWithoutRest(cells, cell)) {
            return fmt::format("level {}: the mould in column {}, row {} from the bottom has no cell above it where a "
                               "chip could come to rest",
                               candidate.id, cell.x + 1, cell.y + 1);
        }
    }
    const Value& level = candidate.level;
    if (const auto asked = level["lE"]["tpd"].size(); asked > 0) {
        const auto points = cells.points();
        const auto held = std::ranges::count_if(
            points, [&](GridPoint cell) { return std::ranges::any_of(symbolsOf(cells[cell]), isPuzzlePiece); });
        if (std::cmp_less(held, asked)) {
            return fmt::format("level {}: the puzzle asks for {} pieces, and the board holds {}", candidate.id, asked,
                               held);
        }
    }
    for (const Element& element : ELEMENTS) {
        const std::string key = element.goalKey;
        if (key.empty()) {
            continue;
        }
        const Value& asked = key == "g" ? level["g"] : level["lC"][key];
        if (asked.isNumber() && asked.toInt() <= 0) {
            return fmt::format("level {}: the goal asks for no {}", candidate.id, key == "g" ? "glass" : key);
        }
        if (asked.toInt() > heldFor(cells, key)) {
            return fmt::format("level {}: the goal asks for {} of {}, and the board holds fewer", candidate.id,
                               asked.toInt(), key == "g" ? "glass" : key);
        }
    }
    const bool hasGoal = isJigsaw(level) || level["g"].toInt() > 0 || level["lC"].size() > 0 ||
                         level["cM"].size() > 0 || level["i"].size() > 0 || level["lE"].size() > 0 ||
                         level["B"].toInt() > 0 || isScoreLevel(level);
    if (!hasGoal) {
        return fmt::format("level {}: nothing on the board makes a goal", candidate.id);
    }
    return std::nullopt;
}

} // namespace skyrowan
