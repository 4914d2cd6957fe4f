#pragma once

#include "engine/core/Object.h"

namespace skyrowan {

class GameStateView;

/// Makes a booster's animation on the field.
// TODO(boosters): everything, and the screen's flight of a booster to its cell.
class BoosterAnimationFactory : public Object {
public:
    void construct(GameStateView* /*screen*/) {}
    void destroy() {}
};

} // namespace skyrowan
