#pragma once

#include "engine/core/Value.h"

#include <string>

namespace skyrowan {

class Sprite;

/// Draws an easing curve, or the control points and the path of a Bezier tween, over the whole game, each with a
/// marker that moves as the tween does; at most one plot at a time.
class DrawTransitionUtil {
public:
    static constexpr double DEFAULT_CURVE_SECONDS = 3;

    DrawTransitionUtil() = delete;

    /// With no name it only removes the plot shown, and gives none.
    static Sprite* drawTweenTransition(const std::string& transition, double duration = 1);
    /// The coordinates x1, y1, x2, y2… as numbers or texts, in the plot's units; with fewer than two it only removes
    /// the plot shown, and gives none.
    static Sprite* drawTweenCurve(const ValueList& coordinates = {}, double duration = DEFAULT_CURVE_SECONDS,
                                  const std::string& transition = "linear");
    /// Removes the plot, and stops what still moves in it.
    static void clear();
    static Sprite* current();
};

} // namespace skyrowan
