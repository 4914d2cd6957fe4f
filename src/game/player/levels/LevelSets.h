#pragma once

#include "game/player/levels/LevelsComplexityGroup.h"
#include "game/shell/Realms.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

/// Holds the level records that the level files supply, and finds the one that this player is to play.
/// Lists of levels come as plain objects or as records.
class LevelSets {
public:
    /// Selects a realm's easy set; the empty selector means the regular one.
    static constexpr std::string_view LEVEL_EASY_NAME = "levelEasyName";
    static constexpr std::string_view USER_EASY_COUNT_LOSE = "useEaseCountLose";
    static constexpr std::string_view BENCHMARK_LEVEL_NAME = "level_benchmark";

    /// The realm's regular file, for the caller to store. Stores the easy, bonus and optional sets on the way.
    static Value getLocalLevels(std::string_view realm = Realms::REGULAR);
    /// Checks a file of levels before the process is copied for plays; a copy that reads the same levels takes them
    /// as checked. A file with a level that cannot be played is checked again by each copy, which tells of it.
    static void checkAhead(const Value& levels);
    /// Whether the object is a level of a file checked ahead, which this process holds until it ends.
    static bool holdsForGood(const Value& object);
    static void setLevelsDataForKey(const Value& levels, std::string_view realm = Realms::REGULAR);
    /// Without levels or without a realm, the stored set stays.
    static void setLevelsDataByParams(const Value& levels, std::string_view realm = Realms::REGULAR,
                                      std::string_view selector = {});
    // These two ignore null, but an empty list empties the set.
    static void setBonusLevelsData(const Value& levels);
    static void setOptionalLevelsData(const Value& levels);
    /// Replaces the level of the same id in a regular set, or appends it.
    static void addInfoLevel(const Value& level, std::string_view realm);

    /// Counts the sets stored and the levels replaced, so that what was built from the sets knows when it is old.
    static std::uint64_t revision();
    /// Good until a set is stored.
    static const LevelList& getLevelsDataList(std::string_view realm, std::string_view selector = {});
    static bool hasLevelsForRealm(std::string_view realm);
    /// The stored record itself: the easy variant after enough losses in a row, else the regular one, else none.
    static Ref<LevelInfo> getLevelById(int levelId, std::string_view realm = Realms::REGULAR);
    /// The same, with a warning when there is none.
    static Ref<LevelInfo> getLevelInfo(int levelId, std::string_view realm = Realms::REGULAR);
    static Ref<LevelInfo> getLevelDataById(const LevelList& levels, int levelId);
    static Ref<LevelInfo> getBonusLevel(int levelId);
    static Ref<LevelInfo> getOptionalLevel(int levelId);
    static Ref<LevelInfo> getOptionalLevelInfo(int levelId) { return getOptionalLevel(levelId); }
    /// For tracking: a copy of the map level whose id is the current realm's last available one, or an empty record.
    static Ref<LevelInfo> getLulCurrentRealm();
    static Value getBenchmarkLevel();

    // In these two, no realm means the current one.
    /// As configured; for a realm that has no level files, the amount that was read last.
    static int getLevelsAmount(std::string_view realm = {});
    static int getLoadedLevelsAmount(std::string_view realm = {});
    /// The current group's thresholds for easy variants, or null.
    static Value useEasyCountLose();

    /// Builds a record from an object with long keys; throws for null.
    static Ref<LevelInfo> generateLevelInfoFromData(const Value& data);
    /// Normalises the list in place, and returns it.
    static Value getIngradients(const Value& list);
    static LevelList toLevelList(const Value& levels);
    /// Why each level that a file held was left out, naming the file, the level and the member.
    static const std::vector<std::string>& refusedLevels();
};

} // namespace skyrowan
