#pragma once

#include "game/field/model/BallMobile.h"

namespace skyrowan {

/// The crawler.
// TODO(chips): everything.
class BallGingermanMobile : public BallMobile {
public:
    static void initialize() {}
    static void deinitialize() {}
    static void setMovesDecrased(bool) {}
};

} // namespace skyrowan
