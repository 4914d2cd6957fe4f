#pragma once

#include "engine/core/ObjectIds.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

#include <string>

namespace skyrowan {

class DisplayObject;
class Sprite;
class Tween;

/// Draws an easing curve, or the control points and the path of a Bezier tween, over the whole game, each with a
/// marker that moves as the tween does; at most one plot at a time, which the context's one holds.
class DrawTransitionUtil : public UnkeyedObject {
public:
    static constexpr double DEFAULT_CURVE_SECONDS = 3;

    /// With no name it only removes the plot shown, and gives none.
    Sprite* drawTweenTransition(const std::string& transition, double duration = 1);
    /// The coordinates x1, y1, x2, y2… as numbers or texts, in the plot's units; with fewer than two it only removes
    /// the plot shown, and gives none.
    Sprite* drawTweenCurve(const ValueList& coordinates = {}, double duration = DEFAULT_CURVE_SECONDS,
                           const std::string& transition = "linear");
    /// Removes the plot, and stops what still moves in it.
    void clear();
    /// The plot shown, or none.
    Sprite* shown() const { return _canvas.get(); }

private:
    Sprite* show(const Ref<Sprite>& canvas, const Ref<DisplayObject>& moving, const Ref<Tween>& tween);

    Ref<Sprite> _canvas;
    Ref<DisplayObject> _runner;
    Ref<Tween> _tween;
};

} // namespace skyrowan
