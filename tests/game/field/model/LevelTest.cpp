/*
 * Checks how a level's JSON becomes a playable description and which levels are refused before
 * they are built. LevelInfo takes short or long keys and converts their values; FieldConverter,
 * GameConfig and MapSymbol split the map and read its symbols; LevelCheck looks at the result and
 * names the first thing that stops a build. The refusal tests start from a sound map of plain
 * balls and change only the cells or keys in question. In a map, "|" parts the columns, ";" the
 * cells of a column and "," the elements of a cell.
 */
#include "engine/core/Json.h"
#include "game/records/jigsaw/JPLevelSettings.h"
#include "game/records/levelfiles/FieldConverter.h"
#include "game/records/levelfiles/Grid.h"
#include "game/records/levelfiles/LevelCheck.h"
#include "game/records/levelfiles/MapSymbol.h"
#include "game/records/levelfiles/StaticBorderID.h"
#include "game/records/levels/LevelInfo.h"

#include <gmock/gmock.h>

namespace skyrowan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Cells = std::vector<std::pair<GridPoint, std::string>>;

Ref<LevelInfo> parseLevel(std::string_view json) {
    return make<LevelInfo>(Json::parse(json));
}

/// Plain balls, but for the given cells.
std::string mapWith(const Cells& cells) {
    std::string map;
    // The points must come column by column with y running fastest, since the separator is chosen
    // from the point alone: ";" inside a column, "|" where a new column starts at y 0, and nothing
    // before {0, 0}. With "Z" given for {0, 0}, the map begins "Z;b0;b0" and the second column
    // follows the first "|".
    for (const GridPoint point : Grid<int>(9).points()) {
        const auto given = std::ranges::find(cells, point, &Cells::value_type::first);
        map += point.y > 0 ? ";" : point.x > 0 ? "|" : "";
        map += given == cells.end() ? "b0" : given->second;
    }
    return map;
}

std::string problemOf(const Cells& cells, std::string_view changes = "{}") {
    const Value level = Value::map({{"id", 12}, {"M", mapWith(cells)}, {"c", "111111111"}, {"bC", 5}});
    // The changes are merged over the sound level, so a test can replace a key or set it to null.
    // Where no problem is found, value_or() supplies the text that the accepting tests compare
    // with.
    return make<LevelInfo>(SerializableObject::mergeObjects(level, Json::parse(changes)))
        ->findBuildProblem()
        .value_or("");
}

TEST(LevelInfo, BindsShortKeysAndConvertsThem) {
    const Value object = Json::parse(R"({"id": 7, "m": "12", "s": [10, 20.9, 30], "sg": "", "BI": "12", "e": 3, "tI": 2,
        "M": "a;b|c", "map": "x", "i": ["3;x", 5, ";1"], "cM": {"b5": 6}, "jP": {"r": 3, "c": 4, "pic": "sky"}})");
    // Values are converted on the way in: the text "12" becomes 12 moves and 20.9 is cut to 20.
    // Where two keys serve one field, "M" wins over "map" and "BI" over "e".
    const auto level = LevelInfo::getLevelInfoByObject(object);

    EXPECT_EQ(level->id(), 7);
    EXPECT_EQ(level->moves(), 12);
    EXPECT_THAT(level->scores(), ElementsAre(10, 20, 30));
    EXPECT_EQ(level->specialRootGenerationSize(), 0);
    EXPECT_EQ(level->bossID(), 12);
    EXPECT_THAT(level->map(), ElementsAre("a;b", "c"));
    // Only a text with something before its ";" becomes a count: "3;x" gives "3", while the number
    // 5 and ";1" stay as they are.
    EXPECT_EQ(Json::write(level->ingradients()), R"([{"count":"3"},5,";1"])");
    EXPECT_EQ(level->jigsawLevelSettings()->columns, 4);
    EXPECT_EQ(level->baseObject()["tI"].toInt(), 2);
    // An object that is already a LevelInfo is handed back as it is, not wrapped or copied.
    EXPECT_EQ(LevelInfo::getLevelInfoByObject(level), level);

    // The level works on its own copies, so changing a condition must not write through to the
    // JSON object it was read from.
    level->collectModeConditions().set("b5", 0);
    EXPECT_EQ(object["cM"]["b5"].toInt(), 6) << "the level object stays as it was";
    EXPECT_EQ(object["i"][0].toString(), "3;x");
}

TEST(LevelInfo, TakesLongKeysAndKeepsDefaults) {
    const auto level =
        parseLevel(R"({"moves": 9, "episode": 4, "map": "a|b", "ingradients": ["2"], "isOptionalLevel": true})");
    EXPECT_EQ(level->moves(), 9);
    EXPECT_EQ(level->bossID(), 4);
    EXPECT_THAT(level->map(), ElementsAre("a", "b"));
    EXPECT_EQ(level->ingradients()[0]["count"].toString(), "2");
    EXPECT_TRUE(level->isOptionalLevel());

    const auto empty = LevelInfo::getLevelInfoByObject();
    EXPECT_EQ(empty->levelType(), "normal");
    EXPECT_TRUE(empty->map().empty());
    EXPECT_TRUE(empty->bossModeConditions().isNull());
    EXPECT_TRUE(empty->getSettingsForBlocker("em").isNull());
}

TEST(LevelInfo, LooksCrawlersUpUnderTheirLongName) {
    const auto level = parseLevel(R"({"S": {"g0": 1, "g_random": 2, "mb0": 3}})");
    // "g0" is looked up as "g_random", which gives 2 even though the map has an entry of its own
    // for "g0". "mb0" is found under its own name.
    EXPECT_EQ(level->getSettingsForBlocker("g0").toInt(), 2);
    EXPECT_EQ(level->getSettingsForBlocker("mb0").toInt(), 3);
}

TEST(MapGrammar, KeepsEmptyPiecesAndClassifiesByLetters) {
    EXPECT_THAT(FieldConverter::getElementsFromString("b0,, d,"), ElementsAre("b0", "", " d", ""));
    EXPECT_THAT(FieldConverter::getElementsFromString(""), ElementsAre(""));
    EXPECT_THAT(FieldConverter::getRowsFromString("|a;b|"), ElementsAre("", "a;b", ""));
    for (const char* symbol : {"b0", "b5", "B", "v3", "g0", "mb2", "g"}) {
        EXPECT_TRUE(GameConfig::isElementCombinated(symbol) && GameConfig::doesElementHaveColor(symbol)) << symbol;
    }
    // Having a colour and being combinable are separate questions: these symbols have the first
    // without the second.
    for (const char* symbol : {"C4", "F1"}) {
        EXPECT_TRUE(!GameConfig::isElementCombinated(symbol) && GameConfig::doesElementHaveColor(symbol)) << symbol;
    }
    for (const char* symbol : {"m5", "k", "1", "lp2", "st3", "Pd7", "9c1", "b7"}) {
        EXPECT_FALSE(GameConfig::doesElementHaveColor(symbol)) << symbol;
    }
}

TEST(MapSymbol, GivesEachChipItsNumber) {
    // The cell's colour is used only where the symbol leaves the colour open: "b0" gives 6, while
    // "v2" keeps its 2. Other kinds carry numbers that owe nothing to the cell, such as 5 for
    // "khpp".
    constexpr int CELL_COLOR = 6;
    const struct {
        const char* symbol;
        ChipKind kind;
        int number;
    } cases[] = {
        {"b0", ChipKind::Ball, 6},      {"v2", ChipKind::StripedVertical, 2}, {"g0", ChipKind::EasyCrawler, 6},
        {"m5", ChipKind::ColorBomb, 6}, {"m", ChipKind::Licorice, 1},         {"khpp", ChipKind::Licorice, 5},
        {"d1", ChipKind::DropItem, 0},  {"Pd8", ChipKind::PuzzlePiece, 8},    {"lp0", ChipKind::LockedPet, 5},
        {"C0", ChipKind::Cream, 6},     {"O", ChipKind::Wrapper, 5},          {"ge2", ChipKind::EmptyGoldBar, 2},
    };
    for (const auto& [symbol, kind, number] : cases) {
        const MapSymbol* meaning = MapSymbol::find(symbol);
        ASSERT_TRUE(meaning) << symbol;
        // A symbol stands for either a ball or a blocker. value() throws if it has neither, which
        // fails the test.
        const auto chip = meaning->ball ? *meaning->ball : meaning->blocker.value();
        EXPECT_EQ(chip.kind, kind) << symbol;
        EXPECT_EQ(chip.numberFor(CELL_COLOR), number) << symbol;
    }
    // Symbols are matched exactly, so a leading space or a number out of range finds nothing. The
    // field's factory is more lenient and still makes a ball of "h" or " b1".
    for (const char* symbol : {"h", "C", "lp6", "st0", "Pd0", "b7", "sb16", " b1"}) {
        EXPECT_FALSE(MapSymbol::find(symbol)) << symbol;
    }
}

TEST(StaticBorderID, AKeptTableOutlivesItsDestruction) {
    const auto kept = StaticBorderID::dicStaticBorderID();
    // The shared pointer taken before this call keeps the old table alive, and maskOf() must go on
    // answering after it.
    StaticBorderID::destroy();
    EXPECT_EQ(kept->size(), 30u);
    unsigned number = 0;
    // The list gives the masks of "sb1" to "sb15" in order. The "eb" symbol of the same number has
    // the same sides plus 16, so "sb1" is 8 and "eb1" is 24, and the two sets make up the 30
    // entries.
    for (const unsigned sides : {8, 2, 1, 4, 9, 12, 3, 6, 13, 7, 11, 14, 15, 5, 10}) {
        EXPECT_EQ(kept->at(fmt::format("sb{}", ++number)), sides);
        EXPECT_EQ(StaticBorderID::maskOf(fmt::format("eb{}", number)), sides + 16);
    }
    EXPECT_EQ(StaticBorderID::maskOf("sb16"), 0u);
}

TEST(LevelCheck, RefusesWhatCannotBeBuiltNamingLevelAndReason) {
    // Some cases hang on small differences. The map with one cell too few per column still has
    // nine columns, so the cell count is what is refused. A weight of 0.5 does not count as a
    // second colour. The last two are rings: a chip leaving "z" at {0, 5} falls back into "Z" at
    // {0, 0}, and in the other, two teleport pairs join columns 0 and 1 head to tail.
    const struct {
        std::string problem;
        const char* reason;
    } cases[] = {
        {problemOf({}, R"({"M": null})"), "0 columns"},
        {problemOf({}, R"({"M": "b0;b0||||||||"})"), "column 1 of its map has 2 cells"},
        {problemOf({}, R"({"c": null})"), "no spawn codes"},
        {problemOf({}, R"({"bC": 1})"), "fewer than 2 colours"},
        {problemOf({}, R"({"cP": {"d": {"cn": 3}}})"), "priorities"},
        {problemOf({}, R"({"cP": {"b1": 100}})"), "a single colour"},
        {problemOf({}, R"({"cP": {"b2": 40, "b3": 0.5, "b4": 0, "sL": 7}})"), "a single colour"},
        {problemOf({{{0, 0}, "b0,Z"}}), "teleport Z is unpaired"},
        {problemOf({{{0, 0}, "g"}}), "teleport G is unpaired"},
        {problemOf({{{0, 0}, "Z"}, {{1, 0}, "Z"}, {{2, 8}, "z"}}), "unpaired"},
        {problemOf({{{0, 0}, "Z"}, {{0, 3}, "I"}, {{0, 5}, "z"}}), "loop"},
        {problemOf({{{0, 0}, "Z"}, {{1, 8}, "z"}, {{1, 0}, "Y"}, {{0, 8}, "y"}}), "loop"},
    };
    for (const auto& [problem, reason] : cases) {
        EXPECT_THAT(problem, AllOf(HasSubstr("Level 12"), HasSubstr(reason)));
    }
}

TEST(LevelCheck, AcceptsWhatOnlyLooksWrong) {
    // With jigsaw settings present, neither the missing map nor the colour count of 0 matters.
    EXPECT_EQ(problemOf({}, R"({"M": null, "bC": 0, "jP": {"r": 3}})"), "");
    EXPECT_EQ(problemOf({}, R"({"c": ""})"), "");
    EXPECT_EQ(problemOf({}, R"({"cP": {"d": {}, "dE": {}}})"), "") << "that block is not the one in use";
    EXPECT_EQ(problemOf({}, R"({"cP": {"b1": 100, "b2": 1}})"), "");
    EXPECT_EQ(problemOf({}, R"({"cP": {"b1": 100, "dE": {}}})"), "") << "the goals' progress rewrites those weights";
    // These are near relatives of the refused loops. Here the second exit is in column 2, so the
    // chain ends there instead of returning to column 0.
    EXPECT_EQ(problemOf({{{0, 0}, "Z"}, {{1, 8}, "z"}, {{1, 0}, "Y"}, {{2, 8}, "y"}}), "");
    EXPECT_EQ(problemOf({{{0, 0}, "Z"}, {{0, 3}, "H"}, {{0, 5}, "z"}}), "") << "the hole cuts the loop";
    // The exit lies below its entrance, so a chip that comes out falls away from the teleport.
    EXPECT_EQ(problemOf({{{0, 5}, "Z"}, {{0, 2}, "z"}}), "");
    EXPECT_EQ(problemOf({{{0, 0}, "nonsense"}}), "");
}

TEST(LevelCheck, RefusesUnknownSymbolsOnRequest) {
    const auto strictProblemOf = [](const std::string& cell) {
        const LevelCheck check{.columns = FieldConverter::getRowsFromString(mapWith({{{1, 8}, cell}})),
                               .hasSpawnCodes = true,
                               .colorCount = 4};
        return check.findProblem(LevelCheck::Symbols::KnownOnly).value_or("");
    };
    EXPECT_EQ(strictProblemOf("Crandom,sp1,sr0,src3,eb15,r,e,prt"), "");
    // The message counts from 1 and from the top: the cell {1, 8} is column 2, row 1.
    EXPECT_THAT(strictProblemOf("b0,h"), HasSubstr("\"h\" in column 2, row 1"));
    for (const char* cell : {"b0,", "sr", "j1_1,j2_1"}) {
        EXPECT_THAT(strictProblemOf(cell), HasSubstr("unknown")) << cell;
    }
}

TEST(LevelCheck, RefusesConveyorsWithOneCellOrGaps) {
    // Hides the function of the same name above and runs LevelCheck on the map directly, without a
    // LevelInfo in between.
    const auto problemOf = [](const Cells& cells) {
        const LevelCheck check{
            .columns = FieldConverter::getRowsFromString(mapWith(cells)), .hasSpawnCodes = true, .colorCount = 4};
        return check.findProblem().value_or("");
    };
    EXPECT_EQ(problemOf({{{0, 0}, "b0,j1_0"}, {{1, 0}, "b0,j1_1"}, {{2, 0}, "b0,j1_2"}}), "");
    EXPECT_THAT(problemOf({{{0, 0}, "b0,j1_0"}}), HasSubstr("conveyor j1 has a single cell"));
    // The number after "_" is the cell's place on the belt. The places must run on from 0 without
    // a gap, so 0 and 2 are refused, and a repeated 0 is refused with the same message.
    EXPECT_THAT(problemOf({{{0, 0}, "b0,j1_0"}, {{1, 0}, "b0,j1_2"}}), HasSubstr("without gaps"));
    EXPECT_THAT(problemOf({{{0, 0}, "b0,j1_0"}, {{1, 0}, "b0,j1_0"}}), HasSubstr("without gaps"));
    // Balls with their glass and nets ride; a fountain would stay behind over the ball that comes under it.
    EXPECT_EQ(problemOf({{{0, 0}, "b0,1,j1_0"}, {{1, 0}, "b0,2,bnm1,j1_1"}}), "");
    EXPECT_THAT(problemOf({{{0, 0}, "st6,j1_0"}, {{1, 0}, "b0,j1_1"}}), HasSubstr("holds \"st6\""));
    EXPECT_THAT(problemOf({{{0, 0}, "b0,j1_0"}, {{1, 0}, "C2,j1_1"}}), HasSubstr("which a conveyor does not carry"));
}

TEST(LevelCheck, RefusesRandomHiddenObjectsOfASizeWithoutAShape) {
    const auto problemOf = [](int size, int goal) {
        const LevelCheck check{.columns = FieldConverter::getRowsFromString(mapWith({{{0, 0}, "b0,sp1,sr0"}})),
                               .hasSpawnCodes = true,
                               .colorCount = 4,
                               .goalCounts = {{"tsr", goal}},
                               .hiddenObjectSize = size};
        return check.findProblem().value_or("");
    };
    // Size 3 is the one refused below, and only when the goal needs more objects than the map
    // holds. The map has one, "sr0", so a goal of 3 leaves two to be made at random, while a goal
    // of 1 leaves none.
    for (const int size : {0, 2, 4, 6}) {
        EXPECT_EQ(problemOf(size, 3), "") << size;
    }
    EXPECT_THAT(problemOf(3, 3), HasSubstr("\"sg\" is 3"));
    EXPECT_EQ(problemOf(3, 1), "") << "the map gives all that the goal asks for";
}

} // namespace
} // namespace skyrowan
