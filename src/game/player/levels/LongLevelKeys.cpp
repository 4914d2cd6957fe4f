/*
 * Turns a plain level object with long keys into a new level record. A table pairs each source key
 * with the member it fills and the shape its value must have, and one loop applies it, so a member
 * that needs no conversion takes just a new row. The map and the ingredients are converted first,
 * so they are set apart from the table.
 */
#include "engine/core/Error.h"
#include "game/player/levels/LevelSets.h"
#include "game/records/levelfiles/FieldConverter.h"
#include "game/records/levels/LevelInfo.h"

namespace skyrowan {
namespace {

/// A long key and the member of the record that it fills.
struct KeyRule {
    // Anything still excludes null, ListOnly lets an empty list through, and FilledMapOnly needs
    // at least one member. A value turned down leaves the member as the new record had it.
    enum Takes { Anything, ListOnly, FilledMapOnly };

    std::string_view key;
    std::string_view member;
    Takes takes = Anything;

    bool accepts(const Value& value) const {
        switch (takes) {
        case ListOnly:
            return value.isList();
        case FilledMapOnly:
            return !value.members().empty();
        default:
            return !value.isNull();
        }
    }
};

// A key may have several rows: the one value of "type" goes to both task and type.
constexpr KeyRule KEY_RULES[] = {
    {"scores", "scoresStars"},
    {"type", "task"},
    {"type", "type"},
    {"id", "id"},
    {"ballsCount", "ballsCount"},
    {"moves", "movesCount"},
    {"time", "timeCount"},
    {"blockerSettings", "blockerSettings"},
    {"creationCells", "creationCells"},
    {"timebombTurns", "timebombExplosionTurns"},
    {"glassTurn", "glassTurn"},
    {"emberTurn", "emberTurn"},
    {"basketTurn", "basketTurn"},
    {"gingermanColorCount", "gingermanColorCount"},
    {"specialBoost", "specialBoosters", KeyRule::ListOnly},
    {"levelType", "levelType"},
    {"dropTurn", "dropTurn"},
    {"bossModeConditions", "bossModeConditions", KeyRule::FilledMapOnly},
    {"collectModeConditions", "collectModeConditions", KeyRule::FilledMapOnly},
    {"lockerConditions", "lockerConditions", KeyRule::FilledMapOnly},
    {"lockerConditionsExt", "lockerConditionsExt", KeyRule::FilledMapOnly},
    {"probabilities", "presetProbabilities", KeyRule::FilledMapOnly},
    {"colorProbabilities", "colorProbabilities", KeyRule::FilledMapOnly},
    {"autoMatchSettings", "autoMatchSettings", KeyRule::FilledMapOnly},
    {"sc", "sc"},
    {"episode", "episodeId"},
    {"isBonusLevel", "isBonusLevel"},
    {"isOptionalLevel", "isOptionalLevel"},
};

/// A level record has its map in columns already.
std::vector<std::string> columnsOf(const Value& map) {
    // A string is split by the converter; any other value is read as a list of strings, one for
    // each column.
    return map.isString() ? FieldConverter::getRowsFromString(map.toString()) : map.to<std::vector<std::string>>();
}

} // namespace

Ref<LevelInfo> LevelSets::generateLevelInfoFromData(const Value& data) {
    if (data.isNull()) {
        throw Error("There is no level to convert.");
    }
    const Value keys = SerializableObject::objectToDictionary(data);
    const auto level = make<LevelInfo>();
    for (const KeyRule& rule : KEY_RULES) {
        if (rule.accepts(keys[rule.key])) {
            level->setMember(rule.member, keys[rule.key]);
        }
    }
    // Unlike the table's members, the map and the ingredients are set even when their keys are
    // absent.
    level->levelMap = columnsOf(keys["map"]);
    level->setIngradients(getIngradients(keys["ingradients"]));
    return level;
}

} // namespace skyrowan
