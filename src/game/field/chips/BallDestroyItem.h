#pragma once

#include "game/field/model/BallMobile.h"

#include <limits>

namespace skyrowan {

/// A helper's magic stick: a plain chip of no colour that is blown on the cell of the chip that it is aimed at.
class BallDestroyItem : public BallMobile {
public:
    static constexpr int NO_COLOR = std::numeric_limits<int>::min();
    static constexpr auto TEXTURE = "magicstickDaily";

    void construct(int = 0, bool fromChild = false);
};

} // namespace skyrowan
