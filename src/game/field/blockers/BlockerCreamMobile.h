#pragma once

#include "game/board/Creams.h"
#include "game/field/blockers/BlockerMobile.h"

namespace skyrowan {

class ChipAnimation;

/// A blocker of one colour that a matched ball of that colour beside it, or any direct hit, destroys. Its blow has
/// two stages, which the board carries out (`Creams::hit`): the blow animation, and only then the blocker's blow.
/// Pies, targets and markers build on it.
class BlockerCreamMobile : public BlockerMobile, private Creams::Hands {
public:
    /// Data: the colour.
    void construct(bool fromChild = false, int data = 0);
    void blow() override;
    /// The still picture's, or else the named texture's once the bone view has taken its place.
    Ref<Texture> texture() const override;
    void createIdleAnimation(const Value& parameters = {}) override;
    void destroy() override;

protected:
    virtual void initAssets(int data);
    virtual std::string textureName() const;
    /// Its die sound and the view's blow; answers what the blow lasts.
    double blowAnimation() override;
    void setBusyState() override;
    void setIdleState() override;
    /// Nothing, unless a kind shows its going.
    void animateRemove() override {}
    virtual void playSoundDie();
    virtual void disposeAnimation();
    /// The bone view named after the animation type, in the state of the skin; none without its entry.
    void initAnimation(int skinIndex);
    bool isAnimationReady() const;
    /// What the blow of the state that its view is in lasts in its skeleton's file; 0 without a blow to play.
    double blowLength() const;
    /// Plays the view's blow, where it is ready, and answers what the blow lasts in its skeleton's file.
    double playBlow();

    Ref<ChipAnimation> _animation;

private:
    void go() override;
};

/// A target: one hit destroys it.
class BlockerTarget : public BlockerCreamMobile {
public:
    void construct(bool fromChild = false, int data = 0);

protected:
    void initAssets(int data) override;
    void animateRemove() override;
    void playSoundDie() override;
};

/// A mould: nothing hits it, but it takes in a ball of its colour that rests on it and becomes a striped chip, as the
/// board says.
class BlockerForm : public BlockerCreamMobile {
public:
    void blow() override {}
    void destroy() override;

protected:
    void initAssets(int data) override;
    std::string textureName() const override;
    /// Its die sound, its blow's decoration and the view's blow.
    double blowAnimation() override;
    void playSoundDie() override;
    void onBallBlow(BallMobile* ball) override;
    void disposeAnimation() override;

private:
    /// Turns into its striped chip.
    void blowAfterAnimation();
    void tryAbsorb();
    /// Shows its blow's decoration, and answers how long that lasts (`GameChipBlowAnimationManager::lengthOf`).
    double showDecoration();
    void onBallArrived(Ref<BallMobile> ball);
};

} // namespace skyrowan
