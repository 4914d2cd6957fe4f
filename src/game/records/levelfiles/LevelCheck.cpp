/*
 * Looks for the first reason why a level record cannot become a playing field and words it as a
 * sentence. The map's size and the settings are judged first; then the map's text is split into a
 * grid with the stack of symbols of each cell, which the later tests read. The order matters: the
 * grid can be filled only from a map that is large enough, and falls can be followed only between
 * paired teleports. A test that finds nothing returns an empty optional, which lets the next one
 * run.
 */
#include "game/records/levelfiles/LevelCheck.h"

#include "game/records/levelfiles/DishSquares.h"
#include "game/records/levelfiles/FieldConverter.h"
#include "game/records/levelfiles/GameConfig.h"
#include "game/records/levelfiles/Grid.h"
#include "game/records/levelfiles/MapSymbol.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace skyrowan {

namespace {

using Problem = std::optional<std::string>;
using Stacks = Grid<FieldConverter::Texts>;
using Feature = MapSymbol::Feature;

constexpr int FIELD_SIZE = LevelCheck::FIELD_SIZE;
constexpr int FEWEST_COLORS = 2;
/// The blocks of "cP" whose weights follow the goals.
constexpr const char* WEIGHTINGS[] = {"d", "dE", "dB", "b"};

/// The cells that carry the two cases of one letter.
struct Teleport {
    // Lists rather than single points, so that doubled or unmatched ends can be counted before
    // anything relies on there being one of each.
    std::vector<GridPoint> entrances;
    std::vector<GridPoint> exits;
};

using Teleports = std::map<char, Teleport>;

// A symbol outside the vocabulary counts as one without a feature, so the tests built on this pass
// over it instead of failing.
Feature featureOf(const std::string& symbol) {
    const MapSymbol* meaning = MapSymbol::find(symbol);
    return meaning ? meaning->feature : Feature::None;
}

// Only too small a map is refused. Columns and cells beyond the ninth pass, and stacksOf never
// reads them.
Problem findShortMap(const std::vector<std::string>& columns) {
    if (columns.size() < FIELD_SIZE) {
        return fmt::format("its map has {} columns, not {}", columns.size(), FIELD_SIZE);
    }
    for (int x = 0; x < FIELD_SIZE; ++x) {
        if (const auto cells = FieldConverter::getColumnsFromString(columns[x]).size(); cells < FIELD_SIZE) {
            return fmt::format("column {} of its map has {} cells, not {}", x + 1, cells, FIELD_SIZE);
        }
    }
    return {};
}

Problem findBadSetting(const LevelCheck& level) {
    if (!level.hasSpawnCodes) {
        return "it has no spawn codes (\"c\")";
    }
    if (level.colorCount < FEWEST_COLORS) {
        return fmt::format("it has fewer than {} colours (\"bC\" is {})", FEWEST_COLORS, level.colorCount);
    }
    const auto& blocks = level.weightBlocks;
    // Only a "d" block on its own needs "P": with {"d", "dE"} the test is skipped. It also makes
    // sure that "d" is there before `at` asks for it, which would throw otherwise.
    const bool usesGoalWeights = blocks.contains("d") && !blocks.contains("dE") && !blocks.contains("dB");
    if (usesGoalWeights && !blocks.at("d").contains("P")) {
        return "its \"d\" weights have no priorities (\"P\")";
    }
    // Weights that a goal's progress rewrites are judged in play; fixed ones that give one colour would make every chip
    // that comes in complete a line, and the field would never come to rest.
    const bool isWeighted = std::ranges::any_of(WEIGHTINGS, [&](const char* key) { return blocks.contains(key); });
    // Counts the keys "b1" to "b6" with a weight above 0. With b1 = 5 and b2 = 0 the count is 1,
    // and the level is refused unless one of the WEIGHTINGS is there; with no weights at all it is
    // 0, which passes. The size is compared first, so that both characters exist when they are
    // read.
    const auto weighted = std::ranges::count_if(level.colorWeights, [](const auto& weight) {
        return weight.second > 0 && weight.first.size() == 2 && weight.first[0] == 'b' && weight.first[1] >= '1' &&
               weight.first[1] <= '6';
    });
    if (!isWeighted && weighted == 1) {
        return "its colour weights (\"cP\") give a single colour, and the chips that come in would make lines for ever";
    }
    return {};
}

// Needs a map that has passed findShortMap, as columns and cells are indexed without a check. The
// first cell of a column gets y = 0, which is the bottom row of the field.
Stacks stacksOf(const std::vector<std::string>& columns) {
    Stacks stacks(FIELD_SIZE);
    for (int x = 0; x < FIELD_SIZE; ++x) {
        const auto cells = FieldConverter::getColumnsFromString(columns[x]);
        for (int y = 0; y < FIELD_SIZE; ++y) {
            stacks.set({x, y}, FieldConverter::getElementsFromString(cells[y]));
        }
    }
    return stacks;
}

// A symbol is known if the vocabulary has it once its random part is resolved, if it is part of a
// hidden object of either kind, or if it is the conveyor part of its own stack. The last test
// needs a symbol with text in it, because findConveyorPart gives an empty text for a stack without
// a conveyor, and an empty symbol would equal that.
bool isKnown(const std::string& symbol, const FieldConverter::Texts& stack) {
    return MapSymbol::find(FieldConverter::resolveRandom(symbol)) ||
           FieldConverter::isHiddenObjectPart(symbol, GameConfig::SPECIAL_ROOT_PREF) ||
           FieldConverter::isHiddenObjectPart(symbol, GameConfig::SPECIAL_ROOT_CLONE_PREF) ||
           (!symbol.empty() && symbol == FieldConverter::findConveyorPart(stack));
}

Problem findUnknownSymbol(const Stacks& stacks) {
    for (const GridPoint cell : stacks.points()) {
        for (const std::string& symbol : stacks[cell]) {
            if (!isKnown(symbol, stacks[cell])) {
                // Rows are counted from the top here, while y grows upwards: y = 8 is row 1 and y
                // = 0 is row 9.
                return fmt::format("the symbol \"{}\" in column {}, row {} from the top, is unknown", symbol,
                                   cell.x + 1, FIELD_SIZE - cell.y);
            }
        }
    }
    return {};
}

// Files each end under a letter. A letter with only one kind of end still gets an entry, with the
// other list empty, and that is how findBadTeleport notices it.
Teleports teleportsOf(const Stacks& stacks) {
    Teleports teleports;
    for (const GridPoint cell : stacks.points()) {
        for (const std::string& symbol : stacks[cell]) {
            const Feature feature = featureOf(symbol);
            if (feature == Feature::TeleportEntrance) {
                teleports[symbol.front()].entrances.push_back(cell);
            } else if (feature == Feature::TeleportExit) {
                // An exit starting with 'z' is filed under 'Z'. Entrances are filed under their
                // first character as it stands, so the two ends meet in one entry only through
                // this change of case.
                teleports[static_cast<char>(std::toupper(symbol.front()))].exits.push_back(cell);
            }
        }
    }
    return teleports;
}

/// Only holes count: a blocker may be cleared away in play.
bool stopsFalls(const FieldConverter::Texts& stack) {
    return std::ranges::any_of(stack, [](const std::string& symbol) {
        const Feature feature = featureOf(symbol);
        // Feature::Gap is left out on purpose of the test: a fall goes on through such a hole to
        // the cells below.
        return feature == Feature::StoppingHole || feature == Feature::SpawningHole;
    });
}

// Walks straight down from one cell until it meets the other, a stopping cell or the edge of the
// grid. Equal cells count as reached, but a stopping hole in either of them prevents it, since the
// stack is tested before the position. Entrances of other teleports on the way do not end the
// walk.
bool canFall(const Stacks& stacks, GridPoint from, GridPoint to) {
    for (GridPoint cell = from; stacks.contains(cell) && !stopsFalls(stacks[cell]); cell = cell.below()) {
        if (cell == to) {
            return true;
        }
    }
    return false;
}

/// Adds every teleport that a chip can enter, sooner or later, after it has come out of this one.
void followFalls(const Stacks& stacks, const Teleports& teleports, char letter, std::set<char>& entered) {
    for (const auto& [next, teleport] : teleports) {
        // `front` needs one entrance and one exit for each letter, which findBadTeleport has made
        // sure of before it calls this.
        const bool isReached = canFall(stacks, teleports.at(letter).exits.front(), teleport.entrances.front());
        // The insertion succeeds once per letter, so the recursion ends even when the teleports
        // form a ring. Testing isReached first keeps letters that cannot be reached out of the
        // set.
        if (isReached && entered.insert(next).second) {
            followFalls(stacks, teleports, next, entered);
        }
    }
}

Problem findBadTeleport(const Stacks& stacks) {
    const Teleports teleports = teleportsOf(stacks);
    for (const auto& [letter, teleport] : teleports) {
        if (teleport.entrances.size() != 1 || teleport.exits.size() != 1) {
            return fmt::format("teleport {} is unpaired (entrances: {}, exits: {})", letter, teleport.entrances.size(),
                               teleport.exits.size());
        }
    }
    for (const auto& [letter, teleport] : teleports) {
        // The set starts without the letter itself, so finding it there afterwards means that a
        // fall came back. If the exit of A lies above the entrance of B, and the exit of B above
        // that of A, the walk from A enters B and then A. A teleport that merely leads into such a
        // ring is not the one reported.
        std::set<char> entered;
        followFalls(stacks, teleports, letter, entered);
        if (entered.contains(letter)) {
            return fmt::format("teleport {} lies on a loop", letter);
        }
    }
    return {};
}

/// A conveyor carries balls, with their glass and nets; a blocker that takes its cell would stay behind, over
/// whatever ball comes under it, and keep the touches from it.
std::optional<std::string> findCargoLeftBehind(const FieldConverter::Texts& stack) {
    for (const std::string& symbol : stack) {
        // The random part is resolved only for the lookup; the caller gets the symbol as the map
        // has it, for its message.
        const MapSymbol* meaning = MapSymbol::find(FieldConverter::resolveRandom(symbol));
        const bool isOverlay =
            meaning && meaning->blocker &&
            (meaning->blocker->kind == ChipKind::Net || meaning->blocker->kind == ChipKind::Liana ||
             meaning->blocker->kind == ChipKind::Liana1 || meaning->blocker->kind == ChipKind::Liana2 ||
             meaning->blocker->kind == ChipKind::MovableNet);
        // Holes are blockers in the vocabulary too, so a conveyor cell on a hole is refused here
        // as well.
        if (meaning && meaning->blocker && !isOverlay) {
            return symbol;
        }
    }
    return {};
}

/// Each line needs two cells at least, numbered from 0 without gaps, and carries nothing that stays behind.
Problem findBadConveyor(const Stacks& stacks) {
    std::map<std::string, std::vector<int>> lines;
    for (const GridPoint cell : stacks.points()) {
        const std::string part = FieldConverter::findConveyorPart(stacks[cell]);
        if (part.empty()) {
            continue;
        }
        if (const auto cargo = findCargoLeftBehind(stacks[cell])) {
            return fmt::format("the conveyor's cell in column {}, row {} from the top holds \"{}\", which a conveyor "
                               "does not carry",
                               cell.x + 1, FIELD_SIZE - cell.y, *cargo);
        }
        // The part "3_0" belongs to line "3" and has the index 0. Without a separator, npos + 1
        // wraps round to 0, and the whole part serves as both the line and the index.
        const std::size_t separator = part.find('_');
        const std::string index = part.substr(separator + 1);
        // An index that is not made of digits becomes -1, which no place in a line expects, so the
        // numbering test below refuses it and std::stoi never sees such text.
        const bool isNumber = !index.empty() && std::ranges::all_of(index, [](char c) { return c >= '0' && c <= '9'; });
        lines[part.substr(0, separator)].push_back(isNumber ? std::stoi(index) : -1);
    }
    for (auto& [id, indices] : lines) {
        std::ranges::sort(indices);
        if (indices.size() < 2) {
            return fmt::format("conveyor {} has a single cell", id);
        }
        for (int expected = 0; expected < std::ssize(indices); ++expected) {
            // After sorting, each index must equal its position. Both a gap, {0, 2}, and a
            // duplicate, {0, 1, 1}, break this: the first at position 1, the second at position 2.
            if (indices[expected] != expected) {
                return fmt::format("the cells of conveyor {} are not numbered from 0 to {} without gaps", id,
                                   indices.size() - 1);
            }
        }
    }
    return {};
}

// Counts different symbols, not cells: an object that repeats one symbol over four cells counts
// once.
std::size_t countHiddenObjects(const Stacks& stacks, std::string_view kind) {
    std::set<std::string> ids;
    for (const GridPoint cell : stacks.points()) {
        for (const std::string& symbol : stacks[cell]) {
            if (FieldConverter::isHiddenObjectPart(symbol, kind)) {
                ids.insert(symbol);
            }
        }
    }
    return ids.size();
}

/// Objects that the map leaves out are placed at random, in shapes of 2, 4 or 6 cells only.
Problem findBadHiddenObjects(const LevelCheck& level, const Stacks& stacks) {
    const std::pair<std::string_view, std::string_view> kinds[] = {{GameConfig::SPECIAL_ROOT_PREF, "tsr"},
                                                                   {GameConfig::SPECIAL_ROOT_CLONE_PREF, "tsrc"}};
    const int size = level.hiddenObjectSize;
    if (size == 0 || size == 2 || size == 4 || size == 6) {
        return {};
    }
    for (const auto& [kind, goalKey] : kinds) {
        const auto goal = level.goalCounts.find(std::string(goalKey));
        // A goal above the number on the map means that the rest must be placed at random. With a
        // size of 3, a goal of 3 and two objects on the map are refused, while a goal of 2 passes.
        // The cast keeps the comparison signed, as a negative goal would turn into a huge unsigned
        // number.
        if (goal != level.goalCounts.end() && goal->second > static_cast<int>(countHiddenObjects(stacks, kind))) {
            return fmt::format("its hidden objects of \"{}\" are to be placed at random, and \"sg\" is {}, not 2, 4 "
                               "or 6",
                               goalKey, size);
        }
    }
    return {};
}

/// A dish takes a square of four "D" cells; a part left over could never be removed.
Problem findLooseDish(const Stacks& stacks) {
    Grid<bool> isDish(FIELD_SIZE);
    for (const GridPoint cell : stacks.points()) {
        isDish.set(cell, std::ranges::count(stacks[cell], GameConfig::MAP_BLOCKER_DISH) > 0);
    }
    const auto loose = DishSquares::group(isDish).loose;
    if (loose.empty()) {
        return {};
    }
    // Only the first loose part is named, and its row is counted from the bottom, unlike in the
    // messages about symbols and conveyors.
    return fmt::format("the dish part in column {}, row {} from the bottom is not in a square of 2 × 2", loose[0].x + 1,
                       loose[0].y + 1);
}

Problem findReason(const LevelCheck& level, LevelCheck::Symbols symbols) {
    if (auto problem = findShortMap(level.columns)) {
        return problem;
    }
    if (auto problem = findBadSetting(level)) {
        return problem;
    }
    const Stacks stacks = stacksOf(level.columns);
    if (auto problem = findBadTeleport(stacks)) {
        return problem;
    }
    // In the forgiving mode unknown symbols stay in the stacks, and the other tests have to cope
    // with them.
    if (symbols == LevelCheck::Symbols::KnownOnly) {
        if (auto problem = findUnknownSymbol(stacks)) {
            return problem;
        }
    }
    if (auto problem = findBadConveyor(stacks)) {
        return problem;
    }
    if (auto problem = findLooseDish(stacks)) {
        return problem;
    }
    return findBadHiddenObjects(level, stacks);
}

} // namespace

// A jigsaw level passes without any test, even with an empty map. The reasons are worded as
// clauses without a full stop, to fit in here: "Level 12 cannot be built: conveyor 3 has a single
// cell."
std::optional<std::string> LevelCheck::findProblem(Symbols symbols) const {
    const Problem reason = isJigsaw ? std::nullopt : findReason(*this, symbols);
    return reason ? Problem(fmt::format("Level {} cannot be built: {}.", id, *reason)) : std::nullopt;
}

} // namespace skyrowan
