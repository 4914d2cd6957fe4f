/*
 * Makes batches of random levels from fixed seeds and reads their maps back as text, to check that
 * they build and that the wanted symbols, pairs of kinds, portals and colour counts turn up. A
 * map's columns are parted by '|', the cells of a column by ';' and the parts of a cell by ','.
 * Many checks ask only that something turns up somewhere in a batch, so they rest on the batch's
 * size and seed as well as on the generator.
 */
#include "playtest/bots/RandomLevels.h"
#include "foundation/utils/StringUtils.h"
#include "game/records/levelfiles/Grid.h"
#include "game/records/levelfiles/MapSymbol.h"
#include "game/records/levels/LevelInfo.h"

#include <gmock/gmock.h>

#include <cctype>
#include <map>
#include <set>

namespace skyrowan {
namespace {

TEST(RandomLevels, MakesSoundLevelsThatMixEveryFeature) {
    const ValueList levels = RandomLevels::make(40, 3);
    ASSERT_EQ(levels.size(), 40U);
    std::set<std::string> seen;
    for (const Value& level : levels) {
        EXPECT_EQ(make<LevelInfo>(level)->findBuildProblem(), std::nullopt);
        const std::string map = level["M"].toString();
        for (const char* feature : {"j1_1", "sr0", "sb", "H", "S", "prt", ",r", "ch0", "g0", "B", "Pd1", "k"}) {
            // This searches the raw text, so ",r" finds only a part that starts with r and is not
            // the first of its cell; the r of "sr0" or "prt" does not count.
            if (map.find(feature) != std::string::npos) {
                seen.insert(feature);
            }
        }
    }
    EXPECT_EQ(seen.size(), 12U);
    // The batches differ in size, so this also holds a level to be independent of how many are
    // asked for.
    EXPECT_EQ(RandomLevels::make(3, 3)[2]["M"], levels[2]["M"]) << "the same seed gives the same maps";
}

/// The parts of the cells of these maps, each once.
std::set<std::string, std::less<>> partsOf(const ValueList& levels) {
    std::set<std::string, std::less<>> parts;
    for (const Value& level : levels) {
        std::string map = level["M"].toString();
        std::ranges::replace(map, '|', ';');
        for (std::size_t start = 0; start <= map.size();) {
            // After the last part the search finds nothing, and the minimum turns that into the
            // map's length; start then passes the end and the loop stops. "a,b;c" gives a, b and
            // c.
            const std::size_t end = std::min(map.find_first_of(";,", start), map.size());
            parts.insert(map.substr(start, end - start));
            start = end + 1;
        }
    }
    return parts;
}

TEST(RandomLevels, ReachEverySymbolOfTheMapVocabulary) {
    const auto parts = partsOf(RandomLevels::make(400, 11));
    std::vector<std::string_view> missing;
    for (const std::string_view symbol : MapSymbol::all()) {
        const MapSymbol& meaning = *MapSymbol::find(symbol);
        // Walls, teleports and holes come from a few symbols each, tested above; the maps' puzzle has four pieces.
        const bool isOutsidePuzzle =
            meaning.ball && meaning.ball->kind == ChipKind::PuzzlePiece && meaning.ball->number > 4;
        if (meaning.feature == MapSymbol::Feature::None && !isOutsidePuzzle && !parts.contains(symbol)) {
            missing.push_back(symbol);
        }
    }
    EXPECT_THAT(missing, testing::IsEmpty());
}

TEST(RandomLevels, MostBoardsCarryPortalsThatLeadUpAndDown) {
    // Portals that lift their chips to where they fall back towards the entrance are what kept fields busy for ever,
    // so the boards carry them often, beside those that bring chips down as the campaign's do.
    const ValueList levels = RandomLevels::make(200, 5);
    int withPortals = 0;
    std::set<std::string> ways;
    for (const Value& level : levels) {
        std::map<char, GridPoint> ends;
        const std::vector<std::string> columns = StringUtils::split(level["M"].toString(), "|");
        for (int x = 0; x < std::ssize(columns); ++x) {
            const std::vector<std::string> cells = StringUtils::split(columns[x], ";");
            for (int y = 0; y < std::ssize(cells); ++y) {
                for (const std::string& part : StringUtils::split(cells[y], ",")) {
                    if (part.size() == 1 && std::string_view("ZQTUzqtu").find(part[0]) != std::string_view::npos) {
                        // A letter met again overwrites its earlier place, so one place is kept
                        // for each letter.
                        ends[part[0]] = {x, y};
                    }
                }
            }
        }
        withPortals += ends.contains('Z');
        for (const auto& [letter, entrance] : ends) {
            if (const auto exit = ends.find(static_cast<char>(std::tolower(letter)));
                std::isupper(letter) && exit != ends.end()) {
                EXPECT_NE(exit->second.x, entrance.x) << level["M"].toString();
                // Rows count upwards from 0, with 8 as the top. For an entrance at row 5, an exit
                // at 8 is "to the top", at 6 "up" and at 2 "down"; an exit on the entrance's own
                // row counts as "down" too.
                ways.insert(exit->second.y == 8 ? "to the top" : exit->second.y > entrance.y ? "up" : "down");
            }
        }
    }
    // The bound is 400 / 3 cut to 133, so at least 134 of the 200 boards must hold a Z.
    EXPECT_GT(withPortals, 200 * 2 / 3);
    EXPECT_THAT(ways, testing::ElementsAre("down", "to the top", "up"));
}

TEST(RandomLevels, PairEveryTwoKindsOfTheVocabularyOnABoardOfTheirOwn) {
    const std::vector<ChipKind> kinds = RandomLevels::pairedKinds();
    const std::size_t pairings = kinds.size() * (kinds.size() - 1) / 2;
    ASSERT_GT(kinds.size(), 40U) << "every chip, blocker, glass and net of the vocabulary";
    // Half the boards are paired, and they go through the pairings in turn.
    const ValueList levels = RandomLevels::make(static_cast<int>(2 * pairings + pairings / 4), 17);
    std::set<std::pair<ChipKind, ChipKind>> paired;
    for (const Value& level : levels) {
        std::set<ChipKind> held;
        for (const std::string& part : partsOf({level})) {
            if (const auto kind = RandomLevels::pairedKindOf(part)) {
                held.insert(*kind);
            }
        }
        if (held.size() == 2) {
            // The set is sorted, so two kinds give the same pair whichever of them the map names
            // first, and no pairing is counted twice.
            paired.insert({*held.begin(), *held.rbegin()});
        }
    }
    EXPECT_EQ(paired.size(), pairings);
}

TEST(RandomLevels, PlayWithEachCountOfColoursFromThreeToSix) {
    // Three colours cascade the longest.
    std::set<int> counts;
    for (const Value& level : RandomLevels::make(60, 5)) {
        counts.insert(level["bC"].toInt());
    }
    EXPECT_EQ(counts, (std::set<int>{3, 4, 5, 6}));
}

} // namespace
} // namespace skyrowan
