#pragma once

#include "engine/core/Object.h"

#include <vector>

namespace skyrowan {

class BallMobile;
class DisplayObject;
class FieldMobile;
class TweenPackage;
struct CombinationObject;
struct GridPoint;

/// Gathers a shape's chips into its special chip, and pulses the chips of a hint.
class GroupAnimationManager : public Object {
public:
    void construct(FieldMobile* field);
    void destroy();

    /// To be called before the shape's target ball is replaced.
    void setChipToSpecialBallAnim(const CombinationObject& shape);

    void playShuffleAnimation(const std::vector<Ref<BallMobile>>& chips);
    /// Ends every pulse, and eases its chips back to rest.
    void stopShuffleAnimation();

private:
    void gather(BallMobile* ball, GridPoint target);
    void slide(BallMobile* ball, GridPoint target);
    void pulse(DisplayObject* view, const std::string& packageName);

    Weak<FieldMobile> _field;
    std::vector<Ref<TweenPackage>> _pulses;
    std::vector<Ref<BallMobile>> _pulsingChips;
};

} // namespace skyrowan
