#pragma once

#include "game/field/blockers/BlockerMobile.h"

namespace skyrowan {

class ChipAnimation;

/// A blocker of one colour that a matched ball of that colour beside it, or any direct hit, destroys. Its blow has
/// two stages: the blow animation, and only then the blocker's blow. Pies, targets and markers build on it.
class BlockerCreamMobile : public BlockerMobile {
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
    virtual void blowAnimation(Callback<> then);
    virtual void setBusyState();
    virtual void setIdleState();
    virtual void playSoundDie();
    virtual void blowAfterAnimation();
    virtual void disposeAnimation();
    /// The bone view named after the animation type, in the state of the skin; none without its entry.
    void initAnimation(int skinIndex);
    bool isAnimationReady() const;
    /// What the blow of the state that its view is in lasts in its skeleton's file; 0 without a blow to play.
    double blowLength() const;
    /// Plays the view's blow, and goes on once the blow's length has passed on the board's clock; at once without one.
    void afterBlow(Callback<> then);

    Ref<ChipAnimation> _animation;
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
    void blowAnimation(Callback<> then) override;
    void playSoundDie() override;
    void blowAfterAnimation() override;
    void onBallBlow(BallMobile* ball) override;
    void disposeAnimation() override;

private:
    void tryAbsorb();
    void requestDecoration(Callback<> onComplete);
    void onBallArrived(Ref<BallMobile> ball);
};

} // namespace skyrowan
