/*
 * Gathers the cells that tie for the best count and gives them out at random; destroy keeps the
 * best count, so an unrelated search needs a new object.
 */
#include "game/board/HelperMaxTargetsCountChecker.h"

#include "engine/time/Chance.h"

namespace skyrowan {

void HelperMaxTargetsCountChecker::checkCurrentLessThenNew(int targetCount, int iPos, int jPos) {
    if (targetCount < _curMaxCount) {
        return;
    }
    // Counts of 2, 3, 3 and 1 leave the two cells with 3. A count of 0 ties with the starting
    // maximum and is kept, though hasMaxCount stays false.
    if (targetCount > _curMaxCount) {
        _curMaxCount = targetCount;
        destroy();
    }
    _iPositions.push_back(iPos);
    _jPositions.push_back(jPos);
}

std::optional<GridPoint> HelperMaxTargetsCountChecker::randomMaxCountPosition() {
    if (_iPositions.empty()) {
        return std::nullopt;
    }
    const auto index = static_cast<std::size_t>(Chance::random() * static_cast<double>(_iPositions.size()));
    const GridPoint cell{_iPositions[index], _jPositions[index]};
    _iPositions.erase(_iPositions.begin() + static_cast<std::ptrdiff_t>(index));
    _jPositions.erase(_jPositions.begin() + static_cast<std::ptrdiff_t>(index));
    return cell;
}

void HelperMaxTargetsCountChecker::destroy() {
    _iPositions.clear();
    _jPositions.clear();
}

} // namespace skyrowan
