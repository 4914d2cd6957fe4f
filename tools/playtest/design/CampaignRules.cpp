/*
 * Turns level records into traits and judges them against the campaign's rules, giving each broken
 * rule back as a line of text. LevelTraits::of reads one record: its goals, the kinds in its cells
 * and the shape of its board. judge then walks the levels in order, an episode at a time, carrying
 * sets of what was met so far, since whether something is new depends on the levels before it.
 * episodeMisses runs judge over the earlier levels plus one episode and adds the checks of single
 * levels; campaignMisses sums over judged episodes. Levels must come sorted by id, as traitsOf
 * leaves them.
 */
#include "playtest/design/CampaignRules.h"

#include "foundation/utils/StringUtils.h"
#include "game/records/levels/TaskFlags.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace skyrowan {
namespace {

// Each character is a symbol of its own. kindOf tries its table of whole symbols and the box
// letters first, so a letter added here must not stand in either of them, or it would never count
// as a portal.
constexpr auto PORTAL_ENTRANCES = "ZYXWVUTGQ";
constexpr auto JIGSAW_MISS = "a jigsaw that the random bot wins in ";

// Empty text is no number, which keeps a bare head such as "C" from passing as numbered. The cast
// matters because std::isdigit is undefined for a negative char.
bool isDigits(std::string_view text) {
    return !text.empty() &&
           std::ranges::all_of(text, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

/// A symbol's head followed by a number, as "C3" or "lp1".
bool isNumbered(std::string_view symbol, std::string_view head) {
    return symbol.size() > head.size() && symbol.starts_with(head) && isDigits(symbol.substr(head.size()));
}

/// What a symbol of a cell brings, by the names of the briefs; none for a plain chip, a gap or an exit.
std::optional<std::string> kindOf(const std::string& symbol) {
    static const std::map<std::string, std::string> WHOLE{
        {"d", "glass"},
        {"f", "thickGlass"},
        {"9", "nets"},
        {"9c", "lianas"},
        {"Kt", "targets"},
        {"Kc", "cakes"},
        {"Lc", "cakes"},
        {"Mc", "cakes"},
        {"P5", "pies"},
        {"P6", "sixPies"},
        {"bmm", "wanderingStars"},
        {"be", "baskets"},
        {"bhf", "baskets"},
        {"B", "timeBombs"},
        {"em", "embers"},
        {"6", "jam"},
        {"7", "jam"},
        {"D", "dishes"},
    };
    // Whole symbols go before heads and prefixes, so "d" is glass while "d3" falls through to the
    // numbered table and is a drop.
    if (const auto found = WHOLE.find(symbol); found != WHOLE.end()) {
        return found->second;
    }
    if (symbol.size() == 1 && std::string_view("KLMNO").find(symbol[0]) != std::string_view::npos) {
        return "boxes";
    }
    if (symbol.size() == 1 && std::string_view(PORTAL_ENTRANCES).find(symbol[0]) != std::string_view::npos) {
        return "portals";
    }
    // Heads may begin alike without the order mattering, since everything after the head must be
    // digits: "gt2" fails for "g" because "t2" is no number, and matches "gt".
    static const std::pair<const char*, const char*> NUMBERED[] = {
        {"bnm", "fallingNets"},   {"C", "cream"},         {"F", "moulds"},    {"gt", "goldBars"},
        {"lp", "pets"},           {"mb", "markedSweets"}, {"g", "crawlers"},  {"ch", "lineDestroyers"},
        {"cv", "lineDestroyers"}, {"st", "fountains"},    {"sp", "treasure"}, {"sr", "treasure"},
        {"d", "drops"},           {"Pd", "puzzle"},       {"sb", "walls"},    {"j1_", "conveyor"},
    };
    for (const auto& [head, kind] : NUMBERED) {
        if (isNumbered(symbol, head)) {
            return kind;
        }
    }
    // Catches the conveyor symbols whose part after "j1_" is more than a number; the table above
    // takes the purely numbered ones.
    if (symbol.starts_with("j1_")) {
        return "conveyor";
    }
    if (symbol.starts_with("gb")) {
        return "stripedFountains";
    }
    if (symbol.starts_with("k")) {
        return "licorice";
    }
    return std::nullopt;
}

/// Kinds that are no obstacle: what the player brings down, and the board's features.
bool isObstacle(const std::string& kind) {
    // The list names the exceptions, so a kind newly added to kindOf counts as an obstacle, and
    // raises obstacleCells and stackedCells, unless it is entered here too.
    static const std::set<std::string> NOT{"drops", "puzzle", "walls", "conveyor", "portals"};
    return !NOT.contains(kind);
}

/// Glass of either thickness lies under nearly every first board: a mechanic met with it is still met alone.
bool isGround(const std::string& kind) {
    return kind == "glass" || kind == "thickGlass";
}

// The view covers the one character of the local parameter, so it is good just for the length of
// this call.
std::vector<std::string> split(const std::string& text, char separator) {
    return StringUtils::split(text, std::string_view(&separator, 1));
}

/// A plain chip of any colour as one.
std::string folded(const std::string& cell) {
    // Sorting makes the order of a cell's symbols irrelevant: "b3,9" and "9,b1" both become
    // "9,b0", so cellsApart sees no difference between them. The digit test keeps "be", a basket,
    // from being folded as a chip.
    std::vector<std::string> symbols;
    for (const std::string& symbol : split(cell, ',')) {
        symbols.push_back(symbol.size() == 2 && symbol[0] == 'b' && std::isdigit(static_cast<unsigned char>(symbol[1]))
                              ? "b0"
                              : symbol);
    }
    std::ranges::sort(symbols);
    return fmt::format("{}", fmt::join(symbols, ","));
}

// Puts the alphabetically smaller name first, so both orders give one key: "nets" with "glass" is
// "glass+nets" either way. The sets of stacks and pairings rely on this to hold each pair once.
std::string pairOf(const std::string& one, const std::string& other) {
    return one < other ? one + "+" + other : other + "+" + one;
}

// Zero for an empty whole instead of a division by zero; an episode made up of jigsaws alone comes
// here with no boards.
double shareOf(int count, int of) {
    return of == 0 ? 0 : static_cast<double>(count) / of;
}

// For messages only. It rounds to a whole percent, so a share of 0.496 reads "50%"; the rules
// compare the unrounded shares, and a miss can therefore print two equal figures.
std::string percent(double share) {
    return fmt::format("{:.0f}%", share * 100);
}

// Columns and rows alike, so a complete shape has 81 characters, and the cell in column x and row
// y stands at x * 9 + y.
constexpr int BOARD_SIZE = 9;

/// How many parts a board's cells fall into, two cells of one part sharing a side; the shape runs column by column
/// from the bottom.
int partsOf(const std::string& shape) {
    // A shape of another size, such as the empty one of a level without a map, cannot be indexed
    // as a square. It counts as one part, which puzzleOfShape takes for nothing special.
    if (shape.size() != static_cast<std::size_t>(BOARD_SIZE * BOARD_SIZE)) {
        return 1;
    }
    std::vector<bool> seen(shape.size(), false);
    int parts = 0;
    for (std::size_t start = 0; start < shape.size(); ++start) {
        // Only "I" separates parts. A stopping hole, "H", is walked through like a cell, so two
        // halves joined by holes are one part.
        if (shape[start] == 'I' || seen[start]) {
            continue;
        }
        ++parts;
        // A flood fill with a stack: it empties once the whole part around the start has been
        // marked, so the next unmarked cell begins another part.
        std::vector<std::size_t> open{start};
        seen[start] = true;
        while (!open.empty()) {
            const std::size_t cell = open.back();
            open.pop_back();
            // Index 31 is column 3, row 4; its neighbour on the right is 4 * 9 + 4 = 40. The range
            // check below must look at x and y apart, since index 35 + 1 would leap from the top
            // of column 3 to the bottom of column 4.
            const int x = static_cast<int>(cell) / BOARD_SIZE;
            const int y = static_cast<int>(cell) % BOARD_SIZE;
            for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
                const int nx = x + dx;
                const int ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= BOARD_SIZE || ny >= BOARD_SIZE) {
                    continue;
                }
                const auto next = static_cast<std::size_t>(nx * BOARD_SIZE + ny);
                if (shape[next] != 'I' && !seen[next]) {
                    // Marked when pushed rather than when popped, so a cell reached from two sides
                    // enters the stack once.
                    seen[next] = true;
                    open.push_back(next);
                }
            }
        }
    }
    return parts;
}

/// What a board's shape sets the player that its outline alone does not: parts apart, or stopping holes that chips
/// do not fall through. Empty for a shape that is only an outline.
std::string puzzleOfShape(const std::string& shape) {
    // Parts are asked first, so a board that is both split and holed is described by its parts.
    if (const int parts = partsOf(shape); parts >= 2) {
        return fmt::format("in {} parts", parts);
    }
    if (shape.find('H') != std::string::npos) {
        return "with stopping holes";
    }
    return "";
}

/// What the level's record adds beside its board: helpers, the wizard, what spouts and spawners bring.
void addRecordMechanics(const Value& level, LevelTraits& traits) {
    // The id counts only as text: a number in its place leaves the helper empty and adds no
    // dragon.
    const std::string helper = level["h"]["id"].isString() ? level["h"]["id"].toString() : "";
    if (helper == "2") {
        traits.mechanics.insert("violetDragon");
    } else if (helper == "3") {
        traits.mechanics.insert("yellowDragon");
    }
    if (traits.isBoss) {
        traits.mechanics.insert("wizard");
    }
    if (traits.isJigsaw) {
        traits.mechanics.insert("jigsaw");
    }
    static const std::map<std::string, std::string> SPAWNED{{"B", "timeBombs"},       {"em", "embers"},
                                                            {"mb0", "markedSweets"},  {"g_random", "crawlers"},
                                                            {"ch", "lineDestroyers"}, {"cv", "lineDestroyers"}};
    // The spawner's keys are matched whole, unlike the symbols in kindOf. For a boss level they
    // add nothing; its throws are left out of the mechanics, and "wizard" above stands for the
    // fight.
    for (const auto& [key, settings] : level["S"].members()) {
        if (const auto found = SPAWNED.find(key); found != SPAWNED.end() && !traits.isBoss) {
            traits.mechanics.insert(found->second);
        }
    }
}

} // namespace

// Reads the record's flags and goals first, then its map, and last the mechanics that the record
// brings beside the board. That last step needs isBoss and isJigsaw already set, and the goal of a
// score can be told only once the other goals are known.
LevelTraits LevelTraits::of(const Value& level) {
    LevelTraits traits;
    traits.id = level["id"].toInt();
    traits.episode = level["e"].toInt();
    const int tasks = level["T"].toInt();
    traits.isJigsaw = (tasks & TaskFlags::TASK_FLAG_JIGSAW) != 0;
    traits.isBoss = (tasks & TaskFlags::TASK_FLAG_BOSS_TASK) != 0 || level["B"].toInt() > 0;
    traits.moves = level["m"].toInt();
    // A set both merges repeats, such as glass named by "g" and again as a key of "lC", and sorts
    // the names. Two levels with the same goals thus get equal lists, which cellsApart compares
    // and judge joins into a key.
    std::set<std::string> goals;
    if (level["cM"].size() > 0) {
        goals.insert("colors");
    }
    if (level["g"].toInt() > 0) {
        goals.insert("glass");
    }
    for (const auto& [key, count] : level["lC"].members()) {
        goals.insert(key);
    }
    if (level["i"].size() > 0) {
        goals.insert("drops");
    }
    if (level["lE"]["tpd"].size() > 0) {
        goals.insert("puzzle");
    }
    if (traits.isBoss) {
        goals.insert("boss");
    }
    if (traits.isJigsaw) {
        goals.insert("jigsaw");
    }
    // Score is a goal only when nothing else is asked: a level that counts glass and also has the
    // flag is a glass level, not one of two goals.
    if (goals.empty() && (tasks & TaskFlags::TASK_FLAG_REACH_SCORE) != 0) {
        goals.insert("score");
    }
    traits.goals.assign(goals.begin(), goals.end());
    const std::string map = level["M"].isString() ? level["M"].toString() : "";
    if (!map.empty()) {
        // A map is columns parted by "|", cells by ";" and symbols by ",". Each cell adds one
        // entry to cells and one character to shape, so the same index means the same place in
        // both, and partsOf can read the shape as a grid.
        for (const std::string& column : split(map, '|')) {
            for (const std::string& cell : split(column, ';')) {
                traits.cells.push_back(folded(cell));
                traits.shape += cell == "I" ? 'I' : cell == "H" ? 'H' : '.';
                // A set, so two symbols of one kind in a cell are a single obstacle and no stack.
                // The cell "d,9,C2" gives cream, glass and nets: one obstacle cell, one stacked
                // cell and the pairs "cream+glass", "cream+nets" and "glass+nets". With "d,d3" the
                // drop is a mechanic but no obstacle, so the cell is not stacked.
                std::set<std::string> kinds;
                for (const std::string& symbol : split(cell, ',')) {
                    if (const auto kind = kindOf(symbol)) {
                        traits.mechanics.insert(*kind);
                        if (isObstacle(*kind)) {
                            kinds.insert(*kind);
                        }
                    }
                }
                // A wandering star stands on its gift box: the two are one thing.
                if (kinds.contains("wanderingStars")) {
                    kinds.erase("boxes");
                }
                traits.obstacleCells += kinds.empty() ? 0 : 1;
                if (kinds.size() >= 2) {
                    ++traits.stackedCells;
                    for (auto one = kinds.begin(); one != kinds.end(); ++one) {
                        for (auto other = std::next(one); other != kinds.end(); ++other) {
                            traits.stacks.insert(pairOf(*one, *other));
                        }
                    }
                }
            }
        }
    }
    // A star implies its box even when no cell spells one out. Boxes then count as met from this
    // level on, and a later level with plain boxes does not introduce them.
    if (traits.mechanics.contains("wanderingStars") && !traits.mechanics.contains("boxes")) {
        traits.mechanics.insert("boxes");
    }
    addRecordMechanics(level, traits);
    return traits;
}

// Nothing is asked before firstDeep, the full target from the first of the last episodes on, and a
// straight line between. With firstDeep 4 and that first one 20, episode 12 stands (12 - 4) / (20
// - 4), or half, of the way. Past both guards lastFive exceeds firstDeep, so the divisor is
// positive.
double CampaignRules::obstacleTargetOf(int episode, int firstDeep, int last) {
    const int lastFive = last - LAST_EPISODES + 1;
    if (episode < firstDeep) {
        return 0;
    }
    if (episode >= lastFive || lastFive <= firstDeep) {
        return LAST_OBSTACLE_CELLS;
    }
    return FIRST_OBSTACLE_CELLS +
           (LAST_OBSTACLE_CELLS - FIRST_OBSTACLE_CELLS) * (episode - firstDeep) / (lastFive - firstDeep);
}

// The same straight line as obstacleTargetOf, from the first rate to the last one. Before
// firstDeep there is no target at all rather than zero, because a zero would be compared with the
// bot's mean and be missed.
std::optional<double> CampaignRules::rateTargetOf(int episode, int firstDeep, int last) {
    const int lastFive = last - LAST_EPISODES + 1;
    if (episode < firstDeep) {
        return std::nullopt;
    }
    if (episode >= lastFive || lastFive <= firstDeep) {
        return LAST_EPISODE_RATE;
    }
    return FIRST_EPISODE_RATE -
           (FIRST_EPISODE_RATE - LAST_EPISODE_RATE) * (episode - firstDeep) / (lastFive - firstDeep);
}

// Counts the places where two boards differ, or gives none when they cannot be clones of each
// other. Goals are compared by name and not by amount, and the cells are folded, so two boards
// that differ only in chip colours or in how much they ask for are 0 apart.
std::optional<int> CampaignRules::cellsApart(const LevelTraits& one, const LevelTraits& other) {
    if (one.isJigsaw || other.isJigsaw || one.goals != other.goals || one.cells.size() != other.cells.size() ||
        one.cells.empty()) {
        return std::nullopt;
    }
    int apart = 0;
    for (std::size_t index = 0; index < one.cells.size(); ++index) {
        apart += one.cells[index] != other.cells[index] ? 1 : 0;
    }
    return apart;
}

// Checks that need one level and those it could repeat. The others may include the level itself,
// which is skipped by its id. Moves are judged only when tuned says that they have been set, and
// not for a jigsaw.
std::vector<std::string> CampaignRules::levelMisses(const LevelTraits& level, const std::vector<LevelTraits>& others,
                                                    bool tuned) {
    std::vector<std::string> misses;
    if (level.id > LAST_FIRST_SKY_LEVEL && level.isBare()) {
        misses.push_back(fmt::format("level {}: a bare board after level {}", level.id, LAST_FIRST_SKY_LEVEL));
    }
    for (const LevelTraits& other : others) {
        if (other.id == level.id) {
            continue;
        }
        if (const auto apart = cellsApart(level, other); apart && *apart <= MOST_CELLS_OF_A_CLONE) {
            misses.push_back(fmt::format("level {}: its board differs from level {}'s in {} cells, with the same goal",
                                         level.id, other.id, *apart));
            // One clone is enough to name, so the order of the others decides which; episodeMisses
            // depends on that.
            break;
        }
    }
    if (tuned && !level.isJigsaw && level.moves < FEWEST_MOVES) {
        misses.push_back(fmt::format("level {}: {} moves, fewer than {}", level.id, level.moves, FEWEST_MOVES));
    }
    return misses;
}

// The sort by id is what judge builds on: it takes neighbours with one episode number as an
// episode and calls a thing new at the first level that holds it.
std::vector<LevelTraits> CampaignRules::traitsOf(const ValueList& levels) {
    std::vector<LevelTraits> traits;
    for (const Value& level : levels) {
        traits.push_back(LevelTraits::of(level));
    }
    std::ranges::sort(traits, {}, &LevelTraits::id);
    return traits;
}

// Judges one episode as the campaign stands when it is reached. The earlier levels are there to
// fill judge's memory of what has been met, and their own misses are dropped. The episode's levels
// must share one number that the last earlier level does not have, since the result is read from
// the last group.
std::vector<std::string> CampaignRules::episodeMisses(const std::vector<LevelTraits>& earlier,
                                                      const std::vector<LevelTraits>& episode,
                                                      const std::vector<LevelTraits>& others,
                                                      const std::map<int, Rates>& rates, int lastEpisode, bool tuned) {
    std::vector<LevelTraits> all = earlier;
    all.insert(all.end(), episode.begin(), episode.end());
    std::vector<std::string> misses;
    if (episode.empty()) {
        return misses;
    }
    const std::vector<Episode> judged = judge(all, rates, lastEpisode);
    for (const std::string& miss : judged.back().misses) {
        // Matched by its wording, so this text must stay the same as in judge's message. Until the
        // episode is tuned, a mechanic that no later level mixes is let pass.
        const bool isLeftToLater = miss.find("is never met again") != std::string::npos;
        if (tuned || !isLeftToLater) {
            misses.push_back(fmt::format("episode {}: {}", judged.back().number, miss));
        }
    }
    // judge works out the share of levels in the band but makes no miss of it; this is where a
    // single episode is held to it. The tiny allowance keeps a share equal to the limit from
    // failing by rounding.
    if (tuned && judged.back().movedLevels > 0 && judged.back().movesBandShare < LEAST_MOVES_BAND_SHARE - 1e-9) {
        misses.push_back(fmt::format("episode {}: {} of its levels give {} to {} moves, fewer than {}",
                                     judged.back().number, percent(judged.back().movesBandShare), BAND_FEWEST_MOVES,
                                     BAND_MOST_MOVES, percent(LEAST_MOVES_BAND_SHARE)));
    }
    // The others go first on purpose. levelMisses stops at the first clone, and a clone within the
    // episode is dropped below; with the episode in front, such a clone would hide one among the
    // others.
    std::vector<LevelTraits> besides = others;
    besides.insert(besides.end(), episode.begin(), episode.end());
    for (const LevelTraits& level : episode) {
        for (std::string& miss : levelMisses(level, besides, tuned)) {
            // The clone rule names each pair in the episode's judgement already.
            if (miss.find("differs from") == std::string::npos ||
                std::ranges::none_of(episode, [&](const LevelTraits& one) {
                    // Also tied to the wording in levelMisses. The word before the number and the
                    // "'s" after it keep ids apart: "level 3's" is not found in "level 13's".
                    return miss.find(fmt::format("level {}'s", one.id)) != std::string::npos;
                })) {
                misses.push_back(std::move(miss));
            }
        }
    }
    return misses;
}

// Walks the levels once, group by group, and fills one Episode for each: measures first, then the
// rules over them. What was met is carried from group to group, so the result for an episode
// depends on every level before it. Rates are optional by level; a rule that needs a missing one
// is skipped.
std::vector<CampaignRules::Episode> CampaignRules::judge(const std::vector<LevelTraits>& levels,
                                                         const std::map<int, Rates>& rates, int lastEpisode) {
    std::vector<Episode> episodes;
    if (levels.empty()) {
        return episodes;
    }
    // The episode of the first level past the first sky, where the targets start to rise. Without
    // such a level it stays the last episode given.
    int firstDeep = levels.back().episode;
    for (const LevelTraits& level : levels) {
        if (level.id > LAST_FIRST_SKY_LEVEL) {
            firstDeep = level.episode;
            break;
        }
    }
    // While the planned campaign is longer than the levels given, lastEpisode sets the end, so the
    // finale's rules wait for the real last episode and the targets do not shift as episodes are
    // added.
    const int last = std::max(lastEpisode, levels.back().episode);
    std::set<std::string> metMechanics;
    std::set<std::string> metPairings;
    std::set<std::string> metStacks;
    std::set<std::string> metGoalSets;
    std::set<std::string> metShapes;
    std::map<std::string, std::vector<std::size_t>> holders;
    // Gathered ahead of the walk, because the rule that a mechanic must be mixed later looks
    // forward, while the met sets look only back.
    for (std::size_t index = 0; index < levels.size(); ++index) {
        for (const std::string& mechanic : levels[index].mechanics) {
            holders[mechanic].push_back(index);
        }
    }
    // Clones: every pair once, named in the episode of the later level.
    std::map<int, std::vector<std::pair<int, int>>> clonesByEpisode;
    for (std::size_t one = 0; one < levels.size(); ++one) {
        for (std::size_t other = one + 1; other < levels.size(); ++other) {
            if (const auto apart = cellsApart(levels[one], levels[other]); apart && *apart <= MOST_CELLS_OF_A_CLONE) {
                clonesByEpisode[levels[other].episode].emplace_back(levels[one].id, levels[other].id);
            }
        }
    }
    for (std::size_t start = 0; start < levels.size();) {
        // Finds the end of the group, one past its last level; the outer loop has no step of its
        // own and moves on by start = end.
        std::size_t end = start;
        while (end < levels.size() && levels[end].episode == levels[start].episode) {
            ++end;
        }
        Episode episode{.number = levels[start].episode,
                        .first = levels[start].id,
                        .last = levels[end - 1].id,
                        .levels = static_cast<int>(end - start)};
        episode.obstacleTarget = obstacleTargetOf(episode.number, firstDeep, last);
        episode.rateTarget = rateTargetOf(episode.number, firstDeep, last);
        const auto miss = [&](std::string text) { episode.misses.push_back(std::move(text)); };
        // Novelties by their weight: a mechanic met anew, then two goals never set together, a stack, a shape of
        // board that sets the puzzle, a pairing of mechanics on one level. A new outline alone is nothing new to play.
        std::array<std::string, 4> novelties;
        int boards = 0;
        int multiGoal = 0;
        int obstacleCells = 0;
        int stacked = 0;
        int inBand = 0;
        int moved = 0;
        double goalSum = 0;
        double randomSum = 0;
        int measured = 0;
        std::vector<double> jigsawRandom;
        for (std::size_t index = start; index < end; ++index) {
            const LevelTraits& level = levels[index];
            const auto rate = rates.find(level.id);
            if (rate != rates.end()) {
                goalSum += rate->second.goal;
                randomSum += rate->second.random;
                ++measured;
                if (level.isJigsaw) {
                    jigsawRandom.push_back(rate->second.random);
                }
            }
            for (const std::string& mechanic : level.mechanics) {
                // The insertion succeeds only at the first level with the mechanic. When two are
                // new on one level, both are recorded and each finds the other beside it.
                if (metMechanics.insert(mechanic).second) {
                    episode.newMechanics.emplace_back(mechanic, level.id);
                    std::vector<std::string> beside;
                    for (const std::string& other : level.mechanics) {
                        // Star and box excuse each other, as LevelTraits::of reports both for a
                        // star's level. Glass is no company either: nets met on a board with glass
                        // and cream are faulted for the cream alone.
                        const bool isItsBox = mechanic == "wanderingStars" && other == "boxes";
                        if (other != mechanic && !isGround(other) && !isItsBox &&
                            !(other == "wanderingStars" && mechanic == "boxes")) {
                            beside.push_back(other);
                        }
                    }
                    // A dragon strikes the goal's element, and the wizard fights on a board: they come with it.
                    const bool comesWithABoard =
                        mechanic == "violetDragon" || mechanic == "yellowDragon" || mechanic == "wizard";
                    if (!isGround(mechanic) && !comesWithABoard && !beside.empty()) {
                        miss(fmt::format("{} is met first at level {} beside {}, not alone", mechanic, level.id,
                                         fmt::join(beside, ", ")));
                    }
                    if (rate != rates.end() && rate->second.goal < GENTLE_RATE) {
                        miss(fmt::format("{} is met first at level {}, which the goal bot wins in {}: not a gentle "
                                         "level",
                                         mechanic, level.id, percent(rate->second.goal)));
                    }
                    const auto& holding = holders[mechanic];
                    // Looks for a later level that holds the mechanic and at least one more of any
                    // kind, glass included. The level of the first meeting does not count itself.
                    const bool isMixedLater = std::ranges::any_of(holding, [&](std::size_t other) {
                        return other > index && levels[other].mechanics.size() >= 2;
                    });
                    if (!isMixedLater && mechanic != "jigsaw") {
                        miss(fmt::format("{}, met at level {}, is never met again beside something else", mechanic,
                                         level.id));
                    }
                }
            }
            // Keeps the first text of each weight. The callers insert into the met sets whether or
            // not the text is kept, so a pairing that goes unnamed here is still no novelty for a
            // later episode.
            const auto note = [&](std::size_t weight, std::string text) {
                if (novelties[weight].empty()) {
                    novelties[weight] = std::move(text);
                }
            };
            if (level.isMultiGoal()) {
                const std::string goals = fmt::format("{}", fmt::join(level.goals, " and "));
                if (metGoalSets.insert(goals).second) {
                    note(0, fmt::format("two goals at once, {} (level {})", goals, level.id));
                }
            }
            for (const std::string& stack : level.stacks) {
                if (metStacks.insert(stack).second) {
                    note(1, fmt::format("a kind stacked on another, {} (level {})", stack, level.id));
                }
            }
            // The test for a puzzle comes before the insertion, so plain outlines do not enter
            // metShapes.
            if (const std::string puzzle = puzzleOfShape(level.shape);
                !puzzle.empty() && metShapes.insert(level.shape).second) {
                note(2, fmt::format("a board whose shape sets the puzzle, {} (level {})", puzzle, level.id));
            }
            for (auto one = level.mechanics.begin(); one != level.mechanics.end(); ++one) {
                for (auto other = std::next(one); other != level.mechanics.end(); ++other) {
                    if (metPairings.insert(pairOf(*one, *other)).second) {
                        note(3, fmt::format("a pairing not met before, {} with {} (level {})", *one, *other, level.id));
                    }
                }
            }
            // Jigsaws have counted for the rates and the novelties by now; what follows measures
            // boards of chips. In an episode of ten levels with two jigsaws, four levels of two
            // goals are 4 of 8, or 50%.
            if (level.isJigsaw) {
                continue;
            }
            ++boards;
            multiGoal += level.isMultiGoal() ? 1 : 0;
            obstacleCells += level.obstacleCells;
            stacked += level.stackedCells > 0 ? 1 : 0;
            if (level.id > LAST_FIRST_SKY_LEVEL && level.isBare()) {
                ++episode.bareBoards;
            }
            ++moved;
            inBand += level.moves >= BAND_FEWEST_MOVES && level.moves <= BAND_MOST_MOVES ? 1 : 0;
            // moved has just been raised, so 1 means the episode's first board, which sets the
            // value instead of being compared with one that no level gave.
            episode.fewestMoves = moved == 1 ? level.moves : std::min(episode.fewestMoves, level.moves);
        }
        if (!episode.newMechanics.empty()) {
            std::vector<std::string> names;
            for (const auto& [name, id] : episode.newMechanics) {
                names.push_back(fmt::format("{} ({})", name, id));
            }
            episode.novelty = fmt::format("met anew: {}", fmt::join(names, ", "));
        } else {
            // A mechanic met anew outranks these; without one, the first text by weight stands for
            // the episode. With none at all the novelty stays empty, which the rules below test
            // for.
            for (const std::string& text : novelties) {
                if (!text.empty()) {
                    episode.novelty = text;
                    break;
                }
            }
        }
        episode.multiGoalShare = shareOf(multiGoal, boards);
        episode.obstacleCells = boards == 0 ? 0 : static_cast<double>(obstacleCells) / boards;
        episode.stackedShare = shareOf(stacked, boards);
        episode.movesBandShare = shareOf(inBand, moved);
        episode.movesInBand = inBand;
        episode.movedLevels = moved;
        // A mean of some of the episode's levels is no episode's mean: a tune of a few lines, say, is judged by it
        // only with the rates of the others.
        if (measured == episode.levels) {
            episode.goalRate = goalSum / measured;
            episode.randomRate = randomSum / measured;
        }
        // The easiest jigsaw for the random bot speaks for all, so one that is too easy cannot
        // hide behind a mean.
        if (!jigsawRandom.empty()) {
            episode.jigsawRandomRate = *std::ranges::max_element(jigsawRandom);
        }
        episode.clones = clonesByEpisode[episode.number];
        // The rules, as each applies here.
        const bool isDeep = episode.number >= firstDeep;
        // The same bound as lastFive in the target functions, written the other way: above last -
        // LAST_EPISODES is at or past last - LAST_EPISODES + 1.
        const bool isLastFive = episode.number > last - LAST_EPISODES;
        if (std::ssize(episode.newMechanics) > MOST_NEW_IN_AN_EPISODE) {
            miss(fmt::format("{} mechanics met anew, more than {}", episode.newMechanics.size(),
                             MOST_NEW_IN_AN_EPISODE));
        }
        // The first sky is the tutorial's: an episode there may practise what the last one met before the next
        // mechanic comes; past it every episode brings something new.
        if (isDeep && episode.novelty.empty()) {
            miss("nothing new: no mechanic, pairing, stack, pair of goals or shape that an earlier level had not");
        }
        if (isDeep && episode.multiGoalShare < LEAST_MULTI_GOAL_SHARE - 1e-9) {
            miss(fmt::format("{} of its boards with two goals or more, fewer than {}", percent(episode.multiGoalShare),
                             percent(LEAST_MULTI_GOAL_SHARE)));
        }
        // On the way up an episode may fall short of its target by the slack; in the last episodes
        // the full number is due.
        if (isDeep && episode.obstacleCells < episode.obstacleTarget - (isLastFive ? 0 : OBSTACLE_SLACK) - 1e-9) {
            miss(fmt::format("{:.1f} obstacle cells a board, under the rise's {:.1f}", episode.obstacleCells,
                             episode.obstacleTarget));
        }
        if (isLastFive && episode.stackedShare < LEAST_STACKED_SHARE - 1e-9) {
            miss(fmt::format("{} of its boards stack two kinds in a cell, fewer than {}", percent(episode.stackedShare),
                             percent(LEAST_STACKED_SHARE)));
        }
        if (episode.bareBoards > 0) {
            miss(fmt::format("{} bare boards", episode.bareBoards));
        }
        if (moved > 0 && episode.fewestMoves < FEWEST_MOVES) {
            miss(fmt::format("a level of {} moves, fewer than {}", episode.fewestMoves, FEWEST_MOVES));
        }
        for (const auto& [one, other] : episode.clones) {
            miss(fmt::format("level {} repeats level {}'s board and goal", other, one));
        }
        if (episode.jigsawRandomRate && *episode.jigsawRandomRate > MOST_JIGSAW_RANDOM_RATE + 1e-9) {
            miss(fmt::format("{}{}, more than {}", JIGSAW_MISS, percent(*episode.jigsawRandomRate),
                             percent(MOST_JIGSAW_RANDOM_RATE)));
        }
        // Both directions miss: an episode that the bot wins too often is as far off the target as
        // one that it wins too seldom. Without a rate for each of its levels goalRate is empty and
        // the rule does not apply.
        if (episode.goalRate && episode.rateTarget &&
            std::abs(*episode.goalRate - *episode.rateTarget) > RATE_SLACK + 1e-9) {
            miss(fmt::format("the goal bot's mean {} lies off the long rise's {} by more than {}",
                             percent(*episode.goalRate), percent(*episode.rateTarget), percent(RATE_SLACK)));
        }
        if (episode.number == last) {
            // The level with the highest id, since the group is in order of ids.
            const LevelTraits& finale = levels[end - 1];
            if (!finale.isBoss) {
                miss(fmt::format("the last level, {}, is no fight with the wizard", finale.id));
            }
            if (finale.obstacleCells < LAST_OBSTACLE_CELLS || finale.stackedCells == 0) {
                miss(fmt::format("the last level, {}, holds {} obstacle cells and {} stacked: not a finale's board",
                                 finale.id, finale.obstacleCells, finale.stackedCells));
            }
            const auto finaleRate = rates.find(finale.id);
            if (finaleRate != rates.end()) {
                // Runs up to but not including the finale. A lower rate means a harder level, so
                // the first one below the finale's is named and ends the search; an equal rate is
                // accepted, and jigsaws are passed over.
                for (std::size_t index = start; index + 1 < end; ++index) {
                    const auto other = rates.find(levels[index].id);
                    if (other != rates.end() && !levels[index].isJigsaw &&
                        other->second.goal < finaleRate->second.goal) {
                        miss(fmt::format("the last level ({}) is not the hardest of its episode: level {} is won in "
                                         "{}",
                                         percent(finaleRate->second.goal), levels[index].id,
                                         percent(other->second.goal)));
                        break;
                    }
                }
            }
        }
        episodes.push_back(std::move(episode));
        start = end;
    }
    return episodes;
}

// Rules that no single episode can break. It takes the episodes in order, as judge returns them,
// because the last one with a new mechanic is taken for the latest meeting.
std::vector<std::string> CampaignRules::campaignMisses(const std::vector<Episode>& episodes) {
    std::vector<std::string> misses;
    int lastMeeting = 0;
    int boards = 0;
    int inBand = 0;
    for (const Episode& episode : episodes) {
        if (!episode.newMechanics.empty()) {
            lastMeeting = episode.number;
        }
        boards += episode.movedLevels;
        // Levels are summed rather than shares averaged, so a short episode weighs less: 8 of 10
        // and 1 of 2 make 9 of 12, or 75%, where the mean of the shares would be 65%.
        inBand += episode.movesInBand;
    }
    // Zero means that no episode met anything new, and then there is no last meeting to judge.
    if (lastMeeting > 0 && lastMeeting < LAST_FIRST_MEETING_FROM) {
        misses.push_back(fmt::format("the last mechanic is met first in episode {}, before episode {}", lastMeeting,
                                     LAST_FIRST_MEETING_FROM));
    }
    if (boards > 0 && shareOf(inBand, boards) < LEAST_MOVES_BAND_SHARE) {
        misses.push_back(fmt::format("{} of the levels give {} to {} moves, fewer than {}",
                                     percent(shareOf(inBand, boards)), BAND_FEWEST_MOVES, BAND_MOST_MOVES,
                                     percent(LEAST_MOVES_BAND_SHARE)));
    }
    return misses;
}

} // namespace skyrowan
