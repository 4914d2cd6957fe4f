#pragma once

#include "game/field/model/BallMobile.h"

namespace skyrowan {

/// The time bomb.
// TODO(chips): everything.
class BallTimebombMobile : public BallMobile {
public:
    static void initialize() {}
};

} // namespace skyrowan
