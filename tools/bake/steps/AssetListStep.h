#pragma once

#include "bake/Step.h"

namespace skyrowan::bake {

/// Enters what the bundle holds in the lists by which the game loads it.
class AssetListStep : public Step {
public:
    using Step::Step;

    void run() override;

private:
    void listStartAssets();
    void listAtlases();
    void listLevels();
    void checkEpisodeEnds();
    void checkRewardedLevels();
    void listEpisodeAssets();
};

} // namespace skyrowan::bake
