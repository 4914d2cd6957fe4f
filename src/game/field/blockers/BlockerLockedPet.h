#pragma once

#include "game/field/blockers/BlockerMobile.h"

namespace skyrowan {

class ChipLockedPetAnimation;

/// A caged pet that takes three hits; the third frees it, and it flies to the goals.
class BlockerLockedPet : public BlockerMobile {
public:
    /// Data: the look, 1 to 5.
    void construct(bool fromChild = false, int data = 0);
    void blow() override;
    Ref<Texture> texture() const override;
    Ref<DisplayObject> compositeView() override;
    void destroy() override;
    /// The hits still needed.
    int hitsLeft() const { return record().charges; }

protected:
    void setTaskAvailable() override { setTask(); }
    /// It was handed to the goals as its last hit began.
    void handToGoals() override {}

private:
    /// A goal of the level's destroy goals; the boss's are not asked.
    void setTask();
    void initAnimation();
    /// Once the hit's blow has lasted its length.
    void blowAfterAnimation();
    /// The view shows the state of the hits left.
    void showHitsLeft();
    void setBusyState();
    void setIdleState();
    void playSoundPartDestroy();
    void playSoundDestroy();

    Ref<ChipLockedPetAnimation> _animation;
};

} // namespace skyrowan
