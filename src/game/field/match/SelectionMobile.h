#pragma once

#include "game/field/model/BallMobile.h"

namespace skyrowan {

/// The one ball that the player has tapped.
// TODO(match): the marker.
class SelectionMobile {
public:
    static const Ref<BallMobile>& selectedBall() { return _selectedBall; }
    static void setSelectedBall(BallMobile* ball) { _selectedBall = ball; }
    static void remove() { _selectedBall.reset(); }
    static void hide() {}

private:
    static inline Ref<BallMobile> _selectedBall;
};

} // namespace skyrowan
