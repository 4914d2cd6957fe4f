#pragma once

#include "game/rules/boosters/BoosterMobile.h"

#include <vector>

namespace skyrowan {

/// The wheel's jackpot, which stands for one each of several boosters.
class BoosterDailyJackpotMobile : public BoosterMobile {
public:
    static constexpr int ID = 126;

    void construct() { identify(ID, 0, true); }
    void activate(const TouchEvent* = nullptr) override {}

    std::vector<int> prizes() const {
        const Value& ids = boosterConfig().data;
        return ids.isList() ? ids.to<std::vector<int>>() : std::vector{1, 121, 123};
    }
};

} // namespace skyrowan
