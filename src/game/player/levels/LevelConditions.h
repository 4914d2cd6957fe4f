#pragma once

#include "engine/core/Value.h"
#include "game/records/levels/TaskConditionModel.h"

#include <string_view>

namespace skyrowan {

/// The goals that a level's description sets, a condition with its count each: the goal kinds start from them, and
/// the map's records and the level's dialogs show them.
class LevelConditions {
public:
    /// The key of the glass goal, which the goal of destroyed blockers counts as well.
    static constexpr std::string_view GLASS_KEY = "tgl";

    LevelConditions() = delete;

    /// One condition for each member of a map of counts by goal key.
    static TaskConditions counted(int taskFlag, const Value& counts);
    static TaskConditions collectChips(const Value& counts);
    /// One for each kind of ingredient that the level's list of drops asks for.
    static TaskConditions ingredients(const Value& dropList);
    static TaskConditions blockers(const Value& counts);
    /// One for each puzzle, made of the numbered pieces that it asks for.
    static TaskConditions puzzleDrops(const Value& pieces);
    static TaskConditions glass(int glassCount);
};

} // namespace skyrowan
