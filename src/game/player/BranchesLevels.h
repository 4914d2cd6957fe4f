#pragma once

#include "engine/core/Value.h"

#include <string>

namespace skyrowan {

// TODO(player): the level branches.
/// Keeps the level sets that the server sends.
class BranchesLevels {
public:
    static BranchesLevels& instance() {
        static BranchesLevels single;
        return single;
    }

    void setLevelsData(const Value&) {}
    int lastSyncLevel() const { return 0; }
    std::string levelsUrl() const { return ""; }
    bool isLevelsUpdateNeeded() const { return false; }
    void syncLevels(const Value&, const Value&, const Value&, int) {}
    int branch() const { return 0; }
};

} // namespace skyrowan
