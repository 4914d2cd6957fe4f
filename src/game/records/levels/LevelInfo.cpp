/*
 * Reads a level record into its members and judges it at two stages. The raw value can be tested
 * for its shape before any record is made from it; a record that has been read can then be tested
 * for whether a field can be built, by copying what matters into a LevelCheck. Reading fills the
 * members through the described keys first, and derives the map and the drop items from them
 * afterwards.
 */
#include "game/records/levels/LevelInfo.h"

#include "game/records/jigsaw/JPLevelSettings.h"
#include "game/records/levelfiles/FieldConverter.h"
#include "game/records/levelfiles/GameConfig.h"
#include "game/records/levelfiles/LevelCheck.h"
#include "game/records/levels/SpecialBoosterInfo.h"

#include <algorithm>

namespace skyrowan {

namespace {

// A key whose value is null counts as not there. For the weights this means that "dE": null does
// not lift the demand for priorities in a "d" block.
std::set<std::string> keysInUse(const Value& object) {
    std::set<std::string> keys;
    for (const auto& [key, member] : object.members()) {
        if (!member.isNull()) {
            keys.insert(key);
        }
    }
    return keys;
}

} // namespace

// Ties the keys of a record to the members. LevelCheck::MEMBERS repeats many of the short keys
// with the types they must hold, so a key that is renamed here has to be renamed there too.
void LevelInfo::describe(Members<LevelInfo>& members) {
    members.field("id", &LevelInfo::_idLevel).alias("idLevel");
    members.field("T", &LevelInfo::_type).alias("type");
    members.field("m", &LevelInfo::_moves).alias("moves");
    members.field("t", &LevelInfo::_time).alias("time");
    members.field("s", &LevelInfo::_scores).alias("scores");
    members.field("e", &LevelInfo::_episode).alias("episode");
    members.field("l", &LevelInfo::_levelType).alias("levelType");
    members.field("c", &LevelInfo::_creationCells).alias("creationCells");
    members.field("bC", &LevelInfo::_ballsCount).alias("ballsCount");
    members.field("cP", &LevelInfo::_colorProbabilities).asMap().alias("colorProbabilities");
    members.field("p", &LevelInfo::_presetProbabilities).asMap().alias("presetProbabilities");
    members.field("a", &LevelInfo::_autoMatchSettings).asMap().alias("autoMatchSettings");
    members.field("S", &LevelInfo::_blockerSettings).alias("blockerSettings");
    members.field("g", &LevelInfo::_glassTurn).alias("glassTurn");
    members.field("gC", &LevelInfo::_gingermanColorCount).alias("gingermanColorCount");
    members.field("eT", &LevelInfo::_emberTurn).alias("emberTurn");
    members.field("mmT", &LevelInfo::_blMovableMarkerTurn).alias("blMovableMarkerTurn");
    members.field("bT", &LevelInfo::_basketTurn).alias("basketTurn");
    members.field("dT", &LevelInfo::_dropTurn).alias("dropTurn");
    members.field("tB", &LevelInfo::_timebombTurns).alias("timebombTurns");
    members.field("lC", &LevelInfo::_lockerConditions).asMap().alias("lockerConditions");
    members.field("lE", &LevelInfo::_lockerConditionsExt).asMap().alias("lockerConditionsExt");
    members.field("cM", &LevelInfo::_collectModeConditions).asMap().alias("collectModeConditions");
    members.field("bM", &LevelInfo::_bossModeConditions).asMap().alias("bossModeConditions");
    members.field("B", &LevelInfo::_bossLife).alias("bossLife");
    members.field("jP", &LevelInfo::_jigsawLevelSettings).alias("jigsawLevelSettings");
    members.field("bD", &LevelInfo::_levelEasingData).asMap();
    members.field("o", &LevelInfo::_easingPositionOldPrice);
    members.field("h", &LevelInfo::_gameHelperConditions).asMap();
    members.field("sg", &LevelInfo::_specialRootGenerationSize);
    members.field("sc", &LevelInfo::_softCurrency);
    members.field("map", &LevelInfo::_map);
    members.field("ingradients", &LevelInfo::_ingradients).asList();
    members.field("specialBoosters", &LevelInfo::_specialBoosters).asList().alias("specialBoost");
    members.field("currentSpecialBooster", &LevelInfo::_currentSpecialBooster);
    members.field("isBonusLevel", &LevelInfo::_isBonusLevel);
    members.field("isOptionalLevel", &LevelInfo::_isOptionalLevel);
    members.field("key", &LevelInfo::_key);
    members.field("BI", &LevelInfo::_bossId);
    members.field("M", &LevelInfo::_mapText);
    members.field("i", &LevelInfo::_dropItems).asList();
    members.field("bestScore", &LevelInfo::bestScore);
    members.field("task", &LevelInfo::task);
    members.field("movesCount", &LevelInfo::movesCount);
    members.field("timeCount", &LevelInfo::timeCount);
    members.field("timebombExplosionTurns", &LevelInfo::timebombExplosionTurns);
    members.field("episodeId", &LevelInfo::episodeId);
    members.field("scoresStars", &LevelInfo::scoresStars).asList();
    members.field("levelMap", &LevelInfo::levelMap);
    members.field("seed", &LevelInfo::seed);
}

// A value that already wraps a LevelInfo gives back that very object, so changes to it are shared;
// anything else is read into a new one.
Ref<LevelInfo> LevelInfo::getLevelInfoByObject(const Value& object) {
    if (auto* level = object.toObject<LevelInfo>()) {
        return level;
    }
    return make<LevelInfo>(object);
}

// Replaces each text in the list by a map that holds its part before the first ';': "12;3" becomes
// {"count": "12"}, with the count still a text, and a text without ';' is taken whole. Items that
// start with ';' and items that are not texts stay as they are, so going over a converted list
// again changes nothing. A value that is no list is returned untouched.
Value LevelInfo::convertIngradients(const Value& list) {
    if (!list.isList()) {
        return list;
    }
    for (Value& item : list.editItems()) {
        const std::string text = item.isString() ? item.toString() : "";
        if (item.isString() && !text.starts_with(';')) {
            item = Value::map({{"count", text.substr(0, text.find(';'))}});
        }
    }
    return list;
}

void LevelInfo::fromObject(const Value& object, bool validate) {
    // Must come first, as the lines below read the members that it fills.
    Record::fromObject(object, validate);
    // The text under "M" goes before the one under "map". If neither is a text, _map keeps what
    // the base class has read into it.
    if (const Value mapText = Value(_mapText).valueOr(object["map"]); mapText.isString()) {
        _map = FieldConverter::getRowsFromString(mapText.toString());
    }
    // The items under "i" take the place of those under "ingradients", which are the fallback.
    _ingradients = convertIngradients(_dropItems.valueOr(_ingradients));
    _baseObject = object;
}

namespace {

/// The members of a level file, by the type of their value; "s" also holds numbers only.
Value::Type typeOf(LevelCheck::Kind kind) {
    switch (kind) {
    case LevelCheck::Kind::Number:
        return Value::Type::Number;
    case LevelCheck::Kind::Text:
        return Value::Type::String;
    case LevelCheck::Kind::List:
        return Value::Type::List;
    case LevelCheck::Kind::Object:
        return Value::Type::Map;
    }
    // Each Kind returns above, so this is reached only by a value outside the enum.
    return Value::Type::Absent;
}

// Gives the type with its article, ready to stand in the sentences of findRecordProblem. Types
// without a case, Absent among them, read as "nothing".
std::string_view nameOf(Value::Type type) {
    switch (type) {
    case Value::Type::Number:
        return "a number";
    case Value::Type::String:
        return "a text";
    case Value::Type::List:
        return "a list";
    case Value::Type::Map:
        return "an object";
    case Value::Type::Bool:
        return "a truth value";
    default:
        return "nothing";
    }
}

} // namespace

// Each test relies on the one before: members are looked up only in a map, and the messages name
// the level only once its id is known to be a number.
std::optional<std::string> LevelInfo::findRecordProblem(const Value& object) {
    if (!object.isMap()) {
        return fmt::format("An entry holds {} where a level belongs.", nameOf(object.type()));
    }
    const Value& id = object["id"];
    // The id must be a whole number from 1 up: 0 and 2.5 are refused, the latter because cutting
    // it gives 2. The type is tested first, so that only numbers are converted.
    if (!id.isNumber() || id.toNumber() < 1 || id.toNumber() != std::trunc(id.toNumber())) {
        return fmt::format("A level has no id (\"id\" holds {}).", id.isNumber() ? id.toString() : nameOf(id.type()));
    }
    for (const auto& [kind, member] : LevelCheck::MEMBERS) {
        const Value::Type type = typeOf(kind);
        const Value& value = object[member];
        // A member may be left out; only one that is there has to hold the right type.
        if (!value.isAbsent() && value.type() != type) {
            return fmt::format("Level {}: \"{}\" holds {} where {} belongs.", id.toInt(), member, nameOf(value.type()),
                               nameOf(type));
        }
    }
    // The loop above has already refused an "s" that is there without being a list, so only the
    // items are left to judge.
    for (const Value& score : object["s"].items()) {
        if (!score.isNumber()) {
            return fmt::format("Level {}: \"s\" holds {} where a number belongs.", id.toInt(), nameOf(score.type()));
        }
    }
    return {};
}

std::optional<std::string> LevelInfo::findBuildProblem() const {
    // Copies plain values, since LevelCheck knows nothing of records. The rows that fromObject has
    // split from the map's text serve as the field's columns.
    LevelCheck check{.id = _idLevel,
                     .isJigsaw = _jigsawLevelSettings != nullptr,
                     .columns = _map,
                     .hasSpawnCodes = _creationCells.has_value(),
                     .colorCount = _ballsCount,
                     .hiddenObjectSize = _specialRootGenerationSize};
    for (const auto& [key, count] : _lockerConditions.members()) {
        check.goalCounts[key] = count.toInt();
    }
    for (const std::string& block : keysInUse(_colorProbabilities)) {
        // Every key of the weights is entered as a block, also the single colours such as "b1";
        // those that are numbers get their weight noted below in addition.
        check.weightBlocks[block] = keysInUse(_colorProbabilities[block]);
        if (_colorProbabilities[block].isNumber()) {
            // Limits the weight before it becomes an int, as 5e12 would not fit in 32 bits. The
            // check asks only whether a weight is above 0, and the limits keep that answer: 5e12
            // becomes 1e9, and -7 becomes -1.
            check.colorWeights[block] = toInt32(std::clamp(_colorProbabilities[block].toNumber(), -1.0, 1e9));
        }
    }
    // Runs in the forgiving mode, the default, so an unknown symbol alone does not make a level
    // fail here.
    return check.findProblem();
}

Value LevelInfo::getSettingsForBlocker(std::string_view key) const {
    std::string entry(key);
    if (key.find(GameConfig::MAP_GINGERMAN_RANDOM) != std::string_view::npos) {
        // Settings for the random form are stored under a name and not a digit, so the first '0'
        // in the key gives way to "_random" before the lookup. Other keys are looked up as they
        // are.
        entry.replace(entry.find('0'), 1, "_random");
    }
    return _blockerSettings[entry];
}

} // namespace skyrowan
