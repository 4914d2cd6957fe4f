/*
 * Lays pushed level lists over the loaded ones, hands the result to `LevelHelper` and the display
 * manager, and writes it as JSON under the save folder. `checkLevelsUpdate` starts this for the
 * easy and the regular list, but only once `_lastSyncLevel` is above 0. The same number decides
 * which branch a level belongs to. `reset` clears this state in memory, in local storage and on
 * disk.
 */
#include "game/player/BranchesLevels.h"

#include "engine/core/Json.h"
#include "engine/host/Host.h"
#include "foundation/Log.h"
#include "game/player/LevelHelper.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/storage/LocalStorage.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace skyrowan {
namespace {

constexpr auto LEVELS_FOLDER = "levelsFolder";
constexpr auto LAST_SYNC_LEVEL_KEY = "lastSyncLevel";
constexpr auto BRANCH_KEY = "setBranch";
constexpr auto SYNC_LEVELS_KEY = "syncAllLevels";
constexpr auto MERGED_COUNT_KEY = "mergedLevelsCount";

// The base objects go to the file and the display manager, while `recordsOf` gathers the records
// that `LevelHelper` takes.
Value sourcesOf(const LevelList& levels) {
    const Value sources = Value::list();
    for (const auto& level : levels) {
        sources.push(level->baseObject());
    }
    return sources;
}

Value recordsOf(const LevelList& levels) {
    const Value records = Value::list();
    for (const auto& level : levels) {
        records.push(Value(level.record()));
    }
    return records;
}

} // namespace

void BranchesLevels::reset() {
    _lastSyncLevel = 0;
    _branch = 0;
    _syncLevels.reset();
    LocalStorage::saveNumber(LAST_SYNC_LEVEL_KEY, _lastSyncLevel);
    LocalStorage::saveNumber(BRANCH_KEY, _branch);
    storeSyncLevels();
    std::error_code ignored;
    // With an error code, a file system failure does not throw, so a folder that cannot be removed
    // does not break off the reset.
    std::filesystem::remove_all(levelsUrl(), ignored);
}

void BranchesLevels::checkLevelsUpdate() {
    if (_lastSyncLevel > 0) {
        updateList(_levelsData["levelsEasyName"], LevelHelper::LEVEL_EASY_NAME);
        updateList(_levelsData["levelsName"], {});
    }
}

void BranchesLevels::updateList(const Value& name, std::string_view selector) {
    const std::string asset = name.toString();
    // Despite its name, the constant is added behind the asset's name. Without a pushed list
    // nothing is merged, stored or written.
    const Value pushed = DisplayManager::getJSON(asset + std::string(NEW_LEVELS_PREFIX));
    if (asset.empty() || pushed.isNull()) {
        return;
    }
    const LevelList merged =
        mergeLevels(LevelHelper::toLevelList(pushed), LevelHelper::toLevelList(DisplayManager::getJSON(asset)));
    const Value sources = sourcesOf(merged);
    LevelHelper::setLevelsDataByParams(recordsOf(merged), Realms::REGULAR, selector);
    saveToFile(asset, sources);
    // Only the regular list, which has no selector, sets the count that `isLevelsUpdateNeeded`
    // compares; the easy list must not overwrite it.
    if (selector.empty()) {
        LocalStorage::saveNumber(MERGED_COUNT_KEY, merged.size(), LocalStorage::APPLICATION_LOCAL_STORAGE);
    }
    storeSyncLevels();
    if (!merged.empty()) {
        DisplayManager::addObject(asset, sources);
    }
}

// Pushed levels win: current 1, 2, 3 with pushed 3, 4 gives 1, 2, 3, 4, with 3 taken from the
// push. `current` is a copy, so the caller's list stays whole.
LevelList BranchesLevels::mergeLevels(const LevelList& pushed, LevelList current) {
    for (const auto& level : pushed) {
        std::erase(current, LevelHelper::getLevelDataById(current, level->id()));
    }
    current.insert(current.begin(), pushed.begin(), pushed.end());
    // The stable sort keeps pushed levels, inserted in front, ahead of any current one with an
    // equal id.
    std::stable_sort(current.begin(), current.end(), [](const auto& a, const auto& b) { return a.id() < b.id(); });
    return current;
}

int BranchesLevels::getBranchByLevel(int levelId) const {
    // With a last synced level of 120, level 120 gets `_branch` and 121 the default, unless an
    // extra episode or bonus level is on.
    return levelId <= _lastSyncLevel || Realms::isExtraEpisode() || context().flags().isBonusLevel ? _branch
                                                                                                   : BRANCH_DEFAULT;
}

std::string BranchesLevels::levelsUrl() const {
    return context().host().options().saveFolder / LEVELS_FOLDER;
}

bool BranchesLevels::isLevelsUpdateNeeded() const {
    const Value merged = LocalStorage::getObject(MERGED_COUNT_KEY, LocalStorage::APPLICATION_LOCAL_STORAGE);
    // With 100 merged and 120 known levels the answer is yes; a negative stored count is taken as
    // 0.
    return LevelHelper::getLevelsAmount() > std::max(0, merged.toInt());
}

void BranchesLevels::saveLoseCounts(const Value& counts) const {
    const Value texts = Value::map();
    for (const auto& [level, count] : counts.members()) {
        texts.set(level, count.toString());
    }
    saveToFile("levelLose", texts);
}

void BranchesLevels::addSyncLevel(int levelId) {
    // The first id creates the list, and a repeated one is skipped. This changes memory only;
    // `storeSyncLevels` saves it.
    std::vector<int>& ids = _syncLevels ? *_syncLevels : _syncLevels.emplace();
    if (std::ranges::find(ids, levelId) == ids.end()) {
        ids.push_back(levelId);
    }
}

void BranchesLevels::storeSyncLevels() const {
    LocalStorage::saveArray(SYNC_LEVELS_KEY, _syncLevels);
}

void BranchesLevels::saveToFile(const std::string& name, const Value& content) const {
    const std::string path = fmt::format("{}/{}.json", levelsUrl(), name);
    Log::log("SaveToFile_np: " + path);
    try {
        std::filesystem::create_directories(levelsUrl());
        std::ofstream file;
        // Set before opening, so that a failed open or write throws into the catch below instead
        // of passing silently. Callers are not told; the failure is only logged.
        file.exceptions(std::ios::failbit | std::ios::badbit);
        file.open(path);
        // Flushing inside the try brings out late write errors here, since the stream's destructor
        // would swallow them.
        file << Json::write(content) << std::flush;
    } catch (const std::exception& error) {
        Log::error(fmt::format("[BranchesLevels] | saveToFile | Error: {}", error.what()));
    }
}

} // namespace skyrowan
