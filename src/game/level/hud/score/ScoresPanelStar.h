#pragma once

#include "game/level/hud/score/ScoresStar.h"

namespace skyrowan {

class IBoneAnimation;
class Image;
class ParticleSystem;
class TweenPackage;

/// A star that is an element of a view; it plays the configured "tween" and bursts into particles, once in its life.
class ScoresPanelStar : public ScoresStar {
public:
    void construct(DisplayObject* view, bool isActive = false, const Value& config = {});
    void dispose() override;

    DisplayObject* view() const { return _star; }
    /// Hides the star, so that it can be lit anew.
    virtual void deactivate();

protected:
    void init() override {
        initParticles();
        initTweenName();
    }
    void decreaseStar() override;
    virtual void onTweenComplete();
    /// False when no tween is configured.
    bool startTween();
    void startParticles();

    Value _config;

private:
    void initParticles();
    void initTweenName();
    void removeParticles();

    Ref<ParticleSystem> _particles;
    std::string _tweenName;
    Ref<TweenPackage> _tween;
};

/// A star of a result dialog, which may be a bone animation with "animationShow" and "animationIdle".
class DialogStar : public ScoresPanelStar {
public:
    void dispose() override;

protected:
    void init() override;
    void decreaseStar() override;
    void onTweenComplete() override {}

private:
    void initAnimation();
    void setAnimationVisible();

    Ref<IBoneAnimation> _animation;
    std::string _animationShow = "idle";
};

/// A star that grows in the middle of the screen and flies into its place before it lights.
class ScoresPanelMovingStar : public ScoresPanelStar {
public:
    void activate() override;
    /// Also calls off a flight.
    void deactivate() override;
    void dispose() override;
    bool isFlying() const { return _movingStar != nullptr; }

protected:
    void decreaseStar() override;

private:
    /// False when there is no picture for it, or no screen to fly on.
    bool initMovingStar();
    void moveStar();
    void onCompleteMove();
    void removeMovingStar();

    Ref<Image> _movingStar;
    Ref<TweenPackage> _movingStarTween;
};

} // namespace skyrowan
