#pragma once

#include "engine/display/Sprite.h"
#include <vector>

namespace skyrowan {

/// The scrolling map.
// TODO(map): everything.
class EpisodeView {
public:
    static void setForceMoveAvatar(bool) {}
    double backgroundWidth() const { return 0; }
    double posYDisplacement() const { return 0; }
    std::vector<double> episodesYPositions() const { return {}; }
};

} // namespace skyrowan
