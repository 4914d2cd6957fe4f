#pragma once

#include "engine/core/ObjectIds.h"
#include "engine/core/Value.h"
#include "game/player/levels/LevelsComplexityGroup.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

/// The device's side of level sets that a server pushes. Pushing is switched off: every start resets the state, so the
/// branch is 0 and the levels come from the package.
class BranchesLevels : public UnkeyedObject {
public:
    /// Follows the asset name of a pushed level list.
    static constexpr std::string_view NEW_LEVELS_PREFIX = "New";
    /// Of a level outside the pushed sets.
    static constexpr int BRANCH_DEFAULT = -1;

    void init(bool /*isInstall*/) { reset(); }
    /// Forgets the pushed levels, and deletes their folder.
    void reset();
    /// Takes the level block of the mobile configuration.
    void setLevelsData(Value levelsData) { _levelsData = std::move(levelsData); }
    /// Merges the pushed lists into the loaded ones, once any were pushed.
    void checkLevelsUpdate();
    /// Where a synchronisation's answer hands in pushed levels; they are ignored.
    void syncLevels(const Value& /*levels*/, const Value& /*easyLevels*/, const Value& /*loseCounts*/, int /*branch*/) {
    }

    int getBranchByLevel(int levelId) const;
    int branch() const { return _branch; }
    /// The last level that a pushed set covers.
    int lastSyncLevel() const { return _lastSyncLevel; }
    int startSyncLevel() const { return 0; }
    /// The folder of the merged lists.
    std::string levelsUrl() const;
    bool isLevelsUpdateNeeded() const;

    /// Sorted by id, with a pushed level in place of the current one of its id.
    static LevelList mergeLevels(const LevelList& pushed, LevelList current);
    void saveLoseCounts(const Value& counts) const;
    void addSyncLevel(int levelId);

private:
    template <class T, class... Args>
    friend Ref<T> make(Args&&... args);
    BranchesLevels() = default;

    void updateList(const Value& name, std::string_view selector);
    void storeSyncLevels() const;
    void saveToFile(const std::string& name, const Value& content) const;

    Value _levelsData;
    int _lastSyncLevel = 0;
    int _branch = 0;
    std::optional<std::vector<int>> _syncLevels;
};

} // namespace skyrowan
