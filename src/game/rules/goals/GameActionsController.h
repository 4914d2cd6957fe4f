#pragma once

#include "engine/core/Ref.h"
#include <vector>

namespace skyrowan {

class BallMobile;

/// Announces what the player does on the field.
// TODO(goals): everything.
class GameActionsController {
public:
    static void initialize() {}
    static void swapBalls(BallMobile*, BallMobile*) {}
    static void matchCombination(int /*count*/, bool /*fromSwap*/) {}
    static void blowCombinations(const std::vector<std::vector<Ref<BallMobile>>>& /*runs*/) {}
    static void createCombo(BallMobile*, bool /*fromSwap*/) {}
    static void blowChip(BallMobile*) {}
    static void moveComplete() {}
};

} // namespace skyrowan
