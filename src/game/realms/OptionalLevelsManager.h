#pragma once

#include "engine/core/Callback.h"

#include <string>

namespace skyrowan {

class LevelInfo;

/// Runs the optional levels.
// TODO(realms): everything.
class OptionalLevelsManager {
public:
    void checkShowStartDialog(int /*lastWonLevel*/) {}
    static OptionalLevelsManager& instance() {
        static OptionalLevelsManager one;
        return one;
    }
    void update(const Value&) {}
    int getAvailableLevelsCount(const std::vector<int>& /*levels*/) const { return 0; }
    int getCompletedLevelsCount(const std::vector<int>& /*levels*/) const { return 0; }
    void playOptionalLevel(int /*levelId*/) {}
    void playMandatoryLevel() {}
    bool isMandatoryMode() const { return false; }
    bool isLevelCompleted(int /*levelId*/) const { return false; }
    std::vector<Ref<LevelInfo>> getAvailableOptionalLevels() const { return {}; }
    Ref<LevelInfo> getLevelToPlay() const { return nullptr; }
    void playOptionalLevel(LevelInfo*) {}
    /// A jigsaw of that many rows and columns (-1: random) over the picture at the address (empty: a random one).
    void playRandomLevel(int /*rows*/ = -1, int /*columns*/ = -1, const std::string& /*pictureUrl*/ = {}) {}
};

} // namespace skyrowan
