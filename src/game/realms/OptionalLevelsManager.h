#pragma once

#include "engine/core/Callback.h"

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
};

} // namespace skyrowan
