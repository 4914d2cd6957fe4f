#pragma once

#include "engine/core/Object.h"
#include <vector>

namespace skyrowan {

class BallMobile;
class FieldMobile;
struct CombinationObject;

/// Gathers a shape's chips into its special chip, and pulses the hint.
// TODO(effects): everything.
class GroupAnimationManager : public Object {
public:
    void construct(FieldMobile*) {}
    void setChipToSpecialBallAnim(const CombinationObject&) {}
    void playShuffleAnimation(const std::vector<Ref<BallMobile>>&) {}
    void stopShuffleAnimation() {}
    void destroy() {}
};

} // namespace skyrowan
