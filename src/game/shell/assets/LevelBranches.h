#pragma once

#include "engine/core/Value.h"

#include <string>

namespace skyrowan {

/// What the asset front asks of the levels' branches, which the player's progression keeps: it hands over the level
/// files that the configuration lists, and learns whether a synchronised set of levels stands in the storage.
/// Start-up fills it in; while it is empty the shipped levels load.
class LevelBranches {
public:
    struct Synchronised {
        /// The last level of the synchronised set; 0 for none, and then the rest is empty.
        int lastSyncLevel = 0;
        /// The storage's folder of the set.
        std::string levelsUrl;
        /// Whether the campaign has more levels than the set, so that the new files load as well.
        bool isUpdateNeeded = false;
    };

    static inline Synchronised (*takeLevelFiles)(const Value& files) = nullptr;

    LevelBranches() = delete;
};

} // namespace skyrowan
