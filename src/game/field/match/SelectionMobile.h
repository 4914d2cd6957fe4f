#pragma once

#include "engine/core/Ref.h"

namespace skyrowan {

class BallMobile;
class Image;
class TweenPackage;

/// The one ball that the player has tapped, and the marker on it.
class SelectionMobile {
public:
    SelectionMobile() = delete;

    static void initialize() { selection(); }
    /// The marker, made when it is first needed.
    static const Ref<Image>& selection();

    static const Ref<BallMobile>& selectedBall() { return _selectedBall; }
    /// Throws for null: use `remove`.
    static void setSelectedBall(BallMobile* ball);
    static void remove();
    /// The ball stays selected.
    static void hide();

private:
    static void stopTween();

    static inline Ref<BallMobile> _selectedBall;
    static inline Ref<Image> _marker;
    static inline Ref<TweenPackage> _tween;
};

} // namespace skyrowan
