#pragma once

#include "engine/core/Object.h"

namespace skyrowan {

class BallMobile;

/// The goals of the running level, and its end.
// TODO(goals): everything.
class GameTasksMobile : public Object {
public:
    static bool isHelperTask(std::string_view /*goalKey*/) { return false; }
    static void onBallDestroy(BallMobile*) {}
    static void debugEndGame(bool = true) {}
    static double softSubtracted() { return -1; }
};

} // namespace skyrowan
