#pragma once

#include "game/field/chips/BlastingBall.h"

namespace skyrowan {

class SimpleParticleAnimation;

/// A wrapped chip, which clears the square around it, falls, and clears another.
class BallWrappedMobile : public BlastingBall {
public:
    static constexpr auto CLASS = ClassName{"gameLogic.gameObjects.balls.mobile::BallWrappedMobile"};

    void construct(int colorId, bool fromChild = false);
    void dispose() override;

    /// Puts endless sparks behind the chip.
    void createIdleAnimation(const Value& parameters = {}) override;

protected:
    std::string animationViewName() const override;
    std::string textureName() const override;
    Firings::Kind firingKind() const override { return Firings::Kind::WRAPPED; }
    double hitsWait() override { return _firstBlowDelay; }
    void dressBlast(BlowData& blast) override;

private:
    void removeSparks();

    Ref<SimpleParticleAnimation> _sparks;
    double _firstBlowDelay = 0;
};

/// A helper's wrapped chip, which blasts only once.
class BallWrappedLimitedMobile : public BallWrappedMobile {
public:
    static constexpr auto CLASS = ClassName{"gameLogic.gameObjects.balls.mobile::BallWrappedLimitedMobile"};

    void construct(int colorId, bool fromChild = false);
};

} // namespace skyrowan
