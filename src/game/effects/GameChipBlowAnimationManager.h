#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include <optional>
#include <string>

namespace skyrowan {

class GameChip;

/// A request for one animation of a chip.
struct GameChipBlowAnimationProperties {
    std::string animName;
    std::optional<Point> position;
    int skinTypeId = -1;
    double delay = 0;
    Ref<GameChip> chip;
};

/// Plays the animations of chips that are blown.
// TODO(effects): everything, and the rest of the request.
class GameChipBlowAnimationManager {
public:
    static void prepareAnimation(const GameChipBlowAnimationProperties&) {}
    static void dispose() {}
    static void createBlowAnimation(const GameChipBlowAnimationProperties&) {}
    /// False for the atlases of the pooled animations, which stay loaded.
    static bool needDisposeAnimation(const std::string& /*atlasName*/) { return true; }
};

} // namespace skyrowan
