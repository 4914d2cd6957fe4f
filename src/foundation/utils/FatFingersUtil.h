#pragma once

namespace skyrowan {

class Button;
class DisplayObject;
class Touch;

/// A hit test that forgives a finger for being slightly beside its target.
class FatFingersUtil {
public:
    /// In the target's own units, so it grows with the target's scale.
    static constexpr double PADDING = 100;

    static bool isInPaddingArea(const Button* button, const Touch* touch, double padding = PADDING);
    /// False for a target that is hidden or untouchable.
    static bool isInPaddingAreaOfDisplayObject(const DisplayObject* target, const Touch* touch,
                                               double padding = PADDING);
};

} // namespace skyrowan
