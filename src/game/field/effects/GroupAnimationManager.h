#pragma once

#include "engine/core/Object.h"

#include <vector>

namespace skyrowan {

class BallMobile;
class DisplayObject;
class FieldMobile;
class TweenPackage;
struct GridPoint;

/// Shows a shape's balls gathering into its special chip, as the board tells it, and pulses the chips of a hint.
class GroupAnimationManager : public Object {
public:
    void construct(FieldMobile* field);
    void destroy();

    /// How long a ball of a shape slides into its special chip's cell: the gathering's "ballPosDuration".
    static double slideSeconds();
    /// The ball slides into the cell for that long and shrinks, showing no blow of its own when the board strikes it.
    void slide(BallMobile* ball, GridPoint target);

    void playShuffleAnimation(const std::vector<Ref<BallMobile>>& chips);
    /// Ends every pulse, and eases its chips back to rest.
    void stopShuffleAnimation();

private:
    void pulse(DisplayObject* view, const std::string& packageName);

    Weak<FieldMobile> _field;
    std::vector<Ref<TweenPackage>> _pulses;
    std::vector<Ref<BallMobile>> _pulsingChips;
};

} // namespace skyrowan
