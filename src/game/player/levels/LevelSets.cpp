#include "game/player/levels/LevelSets.h"

#include "engine/host/Host.h"
#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "foundation/config/MainConfig.h"
#include "foundation/config/PlatformPathHelper.h"
#include "game/player/LevelsComplexityGroupsManager.h"
#include "game/player/PlayerStatData.h"
#include "game/player/PlayerStats.h"
#include "game/player/levels/LevelDigests.h"
#include "game/player/levels/LevelProgress.h"
#include "game/player/save/SaveRules.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <set>
#include <unordered_set>
#include <vector>

namespace skyrowan {
namespace {

constexpr auto NOTICE_LEVELS_REFUSED = "notice_levels_refused";

using Groups = LevelsComplexityGroupsManager;

/// The level sets of the game in play: the groups of the main map's levels by complexity, the bonus and the optional
/// levels.
struct Sets {
    std::map<std::string, LevelsComplexityGroup> groups;
    LevelList bonusLevels;
    LevelList optionalLevels;
    int lastLevelsAmount = 0;
    std::uint64_t setsRevision = 0;
};

Sets& sets() {
    return context().one<Sets>();
}

LevelsComplexityGroup& currentGroup() {
    const LevelsComplexityGroup& standard = sets().groups[Groups::DEFAULT_GROUP_NAME];
    const std::string& name = Groups::currentComplexityGroup();
    if (!sets().groups.contains(name)) {
        sets().groups[name] = standard.clone();
    }
    return sets().groups[name];
}

LevelsComplexityGroup::Sets& setsFor(std::string_view selector) {
    return selector == LevelSets::LEVEL_EASY_NAME ? currentGroup().levelsEasy : currentGroup().levelsDefault;
}

std::string_view orCurrent(std::string_view realm) {
    return realm.empty() ? context().flags().realm : realm;
}

/// The names of a realm's level files; its amount of levels is remembered.
Value readFileBlock(const std::string& alias) {
    const Value block = Config::getMobileConfig(alias == Realms::REGULAR ? "levels" : "levels" + alias);
    if (!block.isNull()) {
        sets().lastLevelsAmount = block["levelsAmount"].toInt();
    }
    return block;
}

/// A file's levels as read, and those of them that can be played.
struct CheckedFile {
    Value levels;
    Value playable;
};

std::string fileNameOf(const std::string& name) {
    return insertPlatformToURL(MainConfig::setting("levelsPath")) + name + ".json";
}

std::vector<std::string>& refusals() {
    static std::vector<std::string> all;
    return all;
}

void tellOfRefused(const std::string& file, const std::vector<std::string>& problems) {
    for (const std::string& problem : problems) {
        Log::error(fmt::format("{}: {}", file, problem));
        refusals().push_back(fmt::format("{}: {}", file, problem));
    }
    if (!problems.empty()) {
        // The player reads what mends it in their own words; which file, level and member it was stays in the log.
        Log::error(fmt::format("{}: {} levels left out", file, problems.size()));
        context().host().tellPlayer(
            {NOTICE_LEVELS_REFUSED,
             {},
             "Some levels are damaged in the game's files and are left out. Installing the game again mends that."});
    }
}

/// A file of levels that was found whole before this process was copied for a play, so that the copy takes it without
/// checking each level again. What a launch makes of the file is made there too and handed out once each: copying the
/// list of a thousand levels, or making an entry of each, would write to the page of every level's object, which the
/// copy shares with the process that it was copied from.
struct CheckedAhead {
    Value file;
    /// Lists of the file's levels: the playable ones, and the copy of those that `getLocalLevels` returns.
    std::vector<Value> lists;
    /// The lists handed out, held for good: a copy of the process that let the last owner of one go would release
    /// every level's object in it, and so write to the page of each, which it shares with its parent.
    std::vector<Value> handedOut;
    /// Entries of the file's levels whose records are still to be bound; none when a level binds its record at once.
    std::optional<LevelList> entries;
    /// The identities of the file's levels, which `file` holds.
    std::unordered_set<const ValueMap*> objects;
};

std::vector<CheckedAhead>& checkedAhead() {
    static std::vector<CheckedAhead> files;
    return files;
}

bool wasCheckedAhead(const Value& levels) {
    return std::ranges::any_of(checkedAhead(), [&](const CheckedAhead& ahead) { return ahead.file == levels; }) ||
           std::ranges::any_of(checkedAhead(),
                               [&](const CheckedAhead& ahead) { return ahead.file.deepEquals(levels); });
}

/// Holds the very objects of a file checked ahead, in its order, whatever list holds them.
CheckedAhead* aheadWithLevelsOf(const Value& levels) {
    for (CheckedAhead& ahead : checkedAhead()) {
        if (ahead.file.size() == levels.size() && std::ranges::equal(ahead.file.items(), levels.items())) {
            return &ahead;
        }
    }
    return nullptr;
}

/// A new list of the same levels.
Value copyOfList(const Value& levels) {
    CheckedAhead* ahead = levels.isList() && !levels.items().empty() ? aheadWithLevelsOf(levels) : nullptr;
    if (!ahead || ahead->lists.empty()) {
        return Value(levels.items());
    }
    Value list = std::move(ahead->lists.back());
    ahead->lists.pop_back();
    ahead->handedOut.push_back(list);
    return list;
}

/// A level whose id comes again is left out after its first.
Value checkLevels(const Value& levels, std::vector<std::string>& problems) {
    const Value playable = Value::list();
    std::set<int> ids;
    for (const Value& level : levels.items()) {
        std::optional<std::string> problem = LevelInfo::findRecordProblem(level);
        if (!problem && !ids.insert(level["id"].toInt()).second) {
            problem = fmt::format("Level {} comes twice.", level["id"].toInt());
        }
        // A level without a map, such as a jigsaw, is judged when it is started.
        if (!problem && (level.has("M") || level.has("map"))) {
            problem = make<LevelInfo>(level)->findBuildProblem();
        }
        if (problem) {
            problems.push_back(*problem);
        } else {
            playable.push(level);
        }
    }
    return playable;
}

/// The levels of a file that can be played. The others are left out, each named in the log, and the player is told
/// of them once. A set that the baker wrote as it stands was checked there.
Value playableLevels(const Value& levels, const std::string& file, bool isBaked) {
    if (levels.isNull()) {
        return levels;
    }
    if (!levels.isList()) {
        tellOfRefused(file, {"It holds no list of levels."});
        return Value::list();
    }
    if (isBaked || wasCheckedAhead(levels)) {
        return copyOfList(levels);
    }
    std::vector<std::string> problems;
    const Value playable = checkLevels(levels, problems);
    tellOfRefused(file, problems);
    return playable;
}

/// Each file is checked once, and again only when another copy of it was loaded.
Value levelFile(const Value& name, const std::string& suffix = {}) {
    static std::map<std::string, CheckedFile, std::less<>> checked;
    if (name.isNull()) {
        return {};
    }
    const std::string fullName = name.toString() + suffix;
    const Value levels = DisplayManager::getJSON(fullName);
    CheckedFile& known = checked[fullName];
    if (known.levels.isAbsent() || !(known.levels == levels)) {
        const bool isBaked = LevelDigests::isBaked(fullName, DisplayManager::getJSONDigest(fullName));
        known = {levels, playableLevels(levels, fileNameOf(fullName), isBaked)};
    }
    return known.playable;
}

Value groupLevelFile(const Value& name) {
    return levelFile(name, Groups::currentGroupPrefix()).valueOr(levelFile(name));
}

bool isLostOftenEnough(int levelId, std::string_view realm) {
    const std::string counterKey = Realms::getRealmLevelKey(realm, levelId);
    const Value threshold = LevelSets::useEasyCountLose()[isMainMap(realm) ? std::to_string(levelId) : counterKey];
    if (threshold.isNull()) {
        return false;
    }
    const auto losses = context().get<PlayerStats>().getPlayerStatsData({"loseLevelCounts"})->loseLevelCounts;
    return losses.contains(counterKey) && losses.at(counterKey) >= threshold.toNumber();
}

void warnOfMissingLevel() {
    Log::warning("Cant't get lul for", LevelProgress::getLastAvailableLevelId(Realms::REGULAR), "in current realm",
                 context().flags().realm);
}

} // namespace

Value LevelSets::getLocalLevels(std::string_view realm) {
    const std::string alias = Realms::getRealmAlias(realm);
    const Value block = readFileBlock(alias);
    setLevelsDataByParams(groupLevelFile(block["levelsEasyName"]), alias, LEVEL_EASY_NAME);
    if (!block["levelsBonusName"].isNull()) {
        sets().bonusLevels = toLevelList(levelFile(block["levelsBonusName"]));
    }
    setOptionalLevelsData(levelFile(block["levelsOptionalName"]));
    return copyOfList(groupLevelFile(block["levelsName"]));
}

void LevelSets::checkAhead(const Value& levels) {
    std::vector<std::string> problems;
    // The check binds records, which normalise parts of their objects in place; the file stays as it was read.
    if (!levels.isList() || levels.items().empty() || (checkLevels(levels.deepCopy(), problems), !problems.empty())) {
        return;
    }
    CheckedAhead& ahead = checkedAhead().emplace_back(CheckedAhead{levels, {}, {}, {}, {}});
    ahead.objects.reserve(levels.size());
    for (const Value& level : levels.items()) {
        if (level.isMap()) {
            ahead.objects.insert(&level.members());
        }
    }
    // Taken from the back: first the playable levels, then the copy that is returned of them.
    ahead.lists = {Value(levels.items()), Value(levels.items())};
    if (std::ranges::all_of(levels.items(), &LevelEntry::bindsLater)) {
        ahead.entries = toLevelList(levels);
    }
}

bool LevelSets::holdsForGood(const Value& object) {
    return object.isMap() && std::ranges::any_of(checkedAhead(), [identity = &object.members()](const auto& ahead) {
               return ahead.objects.contains(identity);
           });
}

void LevelSets::setLevelsDataForKey(const Value& levels, std::string_view realm) {
    setLevelsDataByParams(levels, realm);
}

void LevelSets::setLevelsDataByParams(const Value& levels, std::string_view realm, std::string_view selector) {
    if (!levels.items().empty() && !realm.empty()) {
        ++sets().setsRevision;
        setsFor(selector)[std::string(realm)] = toLevelList(levels);
    }
}

void LevelSets::setBonusLevelsData(const Value& levels) {
    if (!levels.isNull()) {
        ++sets().setsRevision;
        sets().bonusLevels = toLevelList(levels);
    }
}

void LevelSets::setOptionalLevelsData(const Value& levels) {
    if (!levels.isNull()) {
        ++sets().setsRevision;
        sets().optionalLevels = toLevelList(levels);
    }
}

void LevelSets::addInfoLevel(const Value& level, std::string_view realm) {
    if (level.isNull() || !hasLevelsForRealm(realm)) {
        return;
    }
    ++sets().setsRevision;
    LevelList& levels = currentGroup().levelsDefault.find(realm)->second;
    const auto record = LevelInfo::getLevelInfoByObject(level);
    if (const auto replaced = getLevelDataById(levels, record->id())) {
        std::replace(levels.begin(), levels.end(), replaced, record);
    } else {
        levels.push_back(record);
    }
}

std::uint64_t LevelSets::revision() {
    return sets().setsRevision;
}

const LevelList& LevelSets::getLevelsDataList(std::string_view realm, std::string_view selector) {
    static const LevelList NONE;
    const auto& sets = setsFor(selector);
    const auto found = sets.find(realm);
    return found == sets.end() ? NONE : found->second;
}

bool LevelSets::hasLevelsForRealm(std::string_view realm) {
    return !getLevelsDataList(realm).empty();
}

Ref<LevelInfo> LevelSets::getLevelById(int levelId, std::string_view realm) {
    const auto easy = getLevelDataById(getLevelsDataList(realm, LEVEL_EASY_NAME), levelId);
    return easy && isLostOftenEnough(levelId, realm) ? easy : getLevelDataById(getLevelsDataList(realm), levelId);
}

Ref<LevelInfo> LevelSets::getLevelInfo(int levelId, std::string_view realm) {
    const auto level = getLevelById(levelId, realm);
    if (!level) {
        warnOfMissingLevel();
    }
    return level;
}

Ref<LevelInfo> LevelSets::getLevelDataById(const LevelList& levels, int levelId) {
    const auto hasId = [levelId](const LevelEntry& level) { return level.id() == levelId && level.record(); };
    const auto found = std::find_if(levels.begin(), levels.end(), hasId);
    return found == levels.end() ? nullptr : found->record();
}

Ref<LevelInfo> LevelSets::getBonusLevel(int levelId) {
    return levelId < 1 ? nullptr : getLevelDataById(sets().bonusLevels, levelId);
}

Ref<LevelInfo> LevelSets::getOptionalLevel(int levelId) {
    return levelId < 1 ? nullptr : getLevelDataById(sets().optionalLevels, levelId);
}

Ref<LevelInfo> LevelSets::getLulCurrentRealm() {
    const auto level = getLevelInfo(LevelProgress::getLastAvailableLevelId(context().flags().realm));
    return level ? generateLevelInfoFromData(level) : make<LevelInfo>();
}

Value LevelSets::getBenchmarkLevel() {
    return DisplayManager::getJSON(BENCHMARK_LEVEL_NAME);
}

int LevelSets::getLevelsAmount(std::string_view realm) {
    readFileBlock(Realms::getRealmAlias(orCurrent(realm)));
    return sets().lastLevelsAmount;
}

int LevelSets::getLoadedLevelsAmount(std::string_view realm) {
    return static_cast<int>(getLevelsDataList(orCurrent(realm)).size());
}

Value LevelSets::useEasyCountLose() {
    Value& thresholds = currentGroup().easyCountLose;
    const std::string suffix = Groups::currentGroupPrefix();
    if (thresholds.size() == 0) {
        thresholds = DisplayManager::getJSON("levelLose" + suffix);
    }
    if (thresholds.size() == 0) {
        thresholds = Config::getGameSettingsConfig(std::string(USER_EASY_COUNT_LOSE) + suffix);
    }
    return thresholds.size() == 0 ? nullptr : thresholds;
}

Value LevelSets::getIngradients(const Value& list) {
    return LevelInfo::convertIngradients(list);
}

const std::vector<std::string>& LevelSets::refusedLevels() {
    return refusals();
}

LevelList LevelSets::toLevelList(const Value& levels) {
    if (CheckedAhead* ahead = levels.isList() && !levels.items().empty() ? aheadWithLevelsOf(levels) : nullptr;
        ahead && ahead->entries) {
        LevelList entries = std::move(*ahead->entries);
        ahead->entries.reset();
        return entries;
    }
    LevelList records;
    for (const Value& level : levels.items()) {
        records.emplace_back(level);
    }
    return records;
}

} // namespace skyrowan
