#pragma once

#include "game/animation/actions/Action.h"

#include <deque>
#include <string>

namespace skyrowan {

class IBoneAnimation;
class IParticleAnimation;
class SerializableObject;
class TweenBoneAnimationUIProperties;

/// Starts the animation in a layout block after a delay, and calls back after a fixed time whatever that does.
class BaseStarter : public Action {
public:
    /// With a target or a record of the wrong kind it calls back at once, and is dead from then on.
    void construct(DisplayObject* target, SerializableObject* config, Callback<> onComplete = nullptr,
                   bool paused = false, bool restartable = true);

    void start() override;
    /// Calls that are scheduled still come; they find nothing to do unless the starter is restartable.
    void stop(bool callCompleteHandler = false, bool resetTarget = false) override;

protected:
    virtual void setConfig(SerializableObject*) {}
    virtual void setTarget(DisplayObject* target);
    virtual bool isTargetValid(DisplayObject*) const { return false; }
    virtual bool isConfigValid(SerializableObject*) const { return false; }
    virtual bool isCurrentTargetValid() const { return true; }
    virtual void reset();
    virtual void action() {}

    double _delay = 0;
};

/// Starts a particle animation.
class ParticlesStarter : public BaseStarter {
protected:
    void setConfig(SerializableObject* config) override;
    void setTarget(DisplayObject* target) override;
    bool isTargetValid(DisplayObject* target) const override;
    bool isConfigValid(SerializableObject* config) const override;
    void reset() override;
    void action() override;

private:
    Ref<IParticleAnimation> _particles;
};

/// Plays a list of a bone animation's animations in turn.
class BoneAnimationStarter : public BaseStarter {
protected:
    void setConfig(SerializableObject* config) override;
    void setTarget(DisplayObject* target) override;
    bool isTargetValid(DisplayObject* target) const override;
    bool isConfigValid(SerializableObject* config) const override;
    void reset() override;
    void action() override;

private:
    void listNames();
    void waitForAnimation();
    void playNext();
    void playLast(const std::string& name);

    Ref<IBoneAnimation> _animation;
    Ref<TweenBoneAnimationUIProperties> _config;
    std::deque<std::string> _names;
    /// Of the last name.
    int _repeatCount = 1;
    bool _isSequence = false;
};

} // namespace skyrowan
