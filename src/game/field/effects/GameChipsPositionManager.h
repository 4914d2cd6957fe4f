#pragma once

#include "engine/core/Object.h"

#include <vector>

namespace skyrowan {

class GameChipPositionData;

/// Fixes the drawing order of the chips whose views reach into neighbouring cells.
class GameChipsPositionManager : public Object {
public:
    static constexpr auto CONFIG_NAME = "gameChipsPositions";

    void construct();

    void sortPositions();

private:
    bool isConfigured(const std::string& chipType) const;

    /// The lowest first.
    std::vector<Ref<GameChipPositionData>> _positions;
};

} // namespace skyrowan
