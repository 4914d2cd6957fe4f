#pragma once

#include "engine/core/Object.h"

namespace skyrowan {

/// Dims the screen while a booster is armed.
// TODO(boosters): everything.
class BoosterDecoration : public Object {
public:
    void show(int /*boosterId*/) {}
    void hide(int /*boosterId*/) {}
};

} // namespace skyrowan
