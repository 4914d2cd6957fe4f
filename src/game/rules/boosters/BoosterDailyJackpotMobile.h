#pragma once

#include "game/rules/boosters/BoosterMobile.h"
#include <vector>

namespace skyrowan {

/// The wheel's jackpot, which stands for several boosters.
// TODO(boosters): everything.
class BoosterDailyJackpotMobile : public BoosterMobile {
public:
    std::vector<int> prizes() const { return {1, 121, 123}; }
};

} // namespace skyrowan
