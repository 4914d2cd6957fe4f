#pragma once

#include "game/records/levelfiles/Grid.h"

#include <optional>
#include <vector>

namespace skyrowan {

/// Keeps the cells that have the highest count seen so far.
class HelperMaxTargetsCountChecker {
public:
    /// A higher count replaces the kept cells, an equal one joins them, a lower one is dropped.
    void checkCurrentLessThenNew(int targetCount, int iPos, int jPos);
    bool hasMaxCount() const { return _curMaxCount != 0; }
    int maxCount() const { return _curMaxCount; }
    /// One of the kept cells, taken out; none when none is left.
    std::optional<GridPoint> randomMaxCountPosition();
    void destroy();

private:
    int _curMaxCount = 0;
    std::vector<int> _iPositions;
    std::vector<int> _jPositions;
};

} // namespace skyrowan
