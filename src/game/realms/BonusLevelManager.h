#pragma once

namespace skyrowan {

/// Runs the bonus level.
// TODO(realms): everything; the base of the id comes from the setting "trackLevelBase".
class BonusLevelManager {
public:
    static int getUniqueLevelId(int levelId) { return levelId + 30000; }
};

} // namespace skyrowan
