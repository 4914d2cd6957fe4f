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

    static const Ref<BallMobile>& selectedBall();
    /// Throws for null: use `remove`.
    static void setSelectedBall(BallMobile* ball);
    static void remove();
    /// The ball stays selected.
    static void hide();

private:
    static void stopTween();
};

} // namespace skyrowan
