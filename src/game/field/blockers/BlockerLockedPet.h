#pragma once

#include "game/board/Pets.h"
#include "game/field/blockers/BlockerMobile.h"

namespace skyrowan {

class ChipLockedPetAnimation;

/// A caged pet that takes three hits; the third frees it, and it flies to the goals. What each hit does is the board's
/// (`Pets::hit`); the view sounds and plays it and shows the hits left as it is told.
class BlockerLockedPet : public BlockerMobile, private Pets::Hands {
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
    /// The view shows the state of the hits left.
    void showState();
    void setBusyState();
    void setIdleState();
    void playSoundPartDestroy() override;
    void playSoundDestroy() override;
    void flyToGoal() override;
    /// Plays the view's blow, where it is ready; answers what the blow of its state lasts in its skeleton's file.
    double blowAnimation() override;
    void showHitsLeft() override;
    void go() override;

    Ref<ChipLockedPetAnimation> _animation;
};

} // namespace skyrowan
