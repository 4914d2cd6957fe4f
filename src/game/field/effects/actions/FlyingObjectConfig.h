#pragma once

#include "game/animation/actions/FlyingObjectParams.h"

namespace skyrowan {

class ColorQuadMaskConfig;

/// A flight's curves for its four cases, and how the object grows and turns on the way.
class FlyingObjectConfig : public Record<FlyingObjectConfig> {
public:
    static void describe(Members<FlyingObjectConfig>& members);
    /// Completes the missing cases from the given ones.
    void fromObject(const Value& object, bool validate = false) override;

    // The long flights; with `quarters`, those from the top left and the top right.
    Ref<FlyingObjectParams> leftToRight;
    Ref<FlyingObjectParams> rightToLeft;
    // The short ones, to the left and to the right; or those from the bottom left and the bottom right.
    Ref<FlyingObjectParams> leftToLeft;
    Ref<FlyingObjectParams> rightToRight;
    bool quarters = false;

    /// Reached half way; 0 or less for none.
    double flyingScale = 0;
    std::string flyingScaleTransition = "linear";
    /// At the end, in degrees.
    double flyingRotation = NOT_A_NUMBER;
    std::string flyingRotationTransition = "linear";
    bool rotateByTraectory = false;
    bool saveProportions = true;
    Ref<ColorQuadMaskConfig> maskConfig;
};

} // namespace skyrowan
