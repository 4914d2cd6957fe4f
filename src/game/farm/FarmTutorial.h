#pragma once

namespace skyrowan {

class GameHelperData;

/// Leads the player through the farm.
// TODO(farm): everything; until then no tutorial starts.
class FarmTutorial {
public:
    /// Shows how a helper is upgraded.
    void startUpgradeMode(GameHelperData* /*helper*/) {}
};

} // namespace skyrowan
