#pragma once

#include "engine/core/Ref.h"
#include "game/shell/Realms.h"

#include <string_view>
#include <vector>

namespace skyrowan {

class LevelInfo;
class TaskConditionModel;

/// Answers what a level asks for, what a score earns, and how far the player may go.
class LevelProgress {
public:
    using Conditions = std::vector<Ref<TaskConditionModel>>;

    /// The number of thresholds that the score lies above; -1 for a level that is unknown or has none.
    static int getLevelStarsCount(int levelId, double score, std::string_view realm = Realms::REGULAR,
                                  bool isOptional = false);
    /// The score to beat: the player's own on a level left behind, else the first threshold.
    static double getLevelWinScore(int levelId, std::string_view realm = Realms::REGULAR);

    /// The highest level that may be played. The locker caps it while the main map is the current realm.
    static int getLastAvailableLevelId(std::string_view realm);
    /// The highest level of the realm's episodes, or 0.
    static int getLastLevelId(std::string_view realm);
    static bool isLastLevelCompleted(std::string_view realm);

    /// From 1. Only the main map has more than one episode.
    static int getEpisodeIdByLevelId(int levelId, std::string_view realm);
    static int getEpisodesCountForRealm(std::string_view realm = Realms::REGULAR);

    /// The goals in the order in which they are shown; empty for an unknown level.
    static Conditions getLevelConditions(int levelId, std::string_view realm = Realms::REGULAR,
                                         bool bonusLevel = false);
    static Conditions sortConditions(const LevelInfo& level);
    /// The same from the members as a record holds them.
    static Conditions sortConditions(const Value& collectMode, const Value& ingredients, const Value& lockers,
                                     const Value& lockersExt, int glassTurn);
};

} // namespace skyrowan
