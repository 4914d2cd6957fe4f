#pragma once

#include "engine/core/Value.h"

#include <string>

namespace skyrowan {

/// What the asset front learns of the levels' branches, which the player's progression keeps, as it hands over the
/// level files that the configuration lists (`AppServices::takeLevelFiles`): whether a synchronised set of levels
/// stands in the storage.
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

    LevelBranches() = delete;
};

} // namespace skyrowan
