#pragma once

#include "game/records/levelfiles/Grid.h"

#include <string_view>
#include <vector>

namespace skyrowan {

struct BlowData;

/// What each kind of blast looks like and which cells it hits.
class BlastKinds {
public:
    BlastKinds() = delete;

    /// Both are empty for a type that has no blast.
    static std::string_view getAnimationName(const BlowData& blast);
    static std::vector<GridPoint> getBlowedPositions(const BlowData& blast);
    /// Beams that reach across the field, and would reach beyond it from a cell near its edge.
    static bool firesBeams(const BlowData& blast);
};

} // namespace skyrowan
