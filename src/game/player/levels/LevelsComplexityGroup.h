#pragma once

#include "engine/core/Value.h"
#include "game/player/levels/LevelEntry.h"

#include <map>
#include <string>
#include <vector>

namespace skyrowan {

using LevelList = std::vector<LevelEntry>;

/// The level sets of one complexity group, by realm.
struct LevelsComplexityGroup {
    using Sets = std::map<std::string, LevelList, std::less<>>;

    /// New lists of the same levels; each group reads its own thresholds.
    LevelsComplexityGroup clone() const { return {levelsDefault, levelsEasy}; }

    Sets levelsDefault;
    Sets levelsEasy;
    /// By level key, the losses in a row after which the easy variant is played; absent until first read.
    Value easyCountLose;
};

} // namespace skyrowan
