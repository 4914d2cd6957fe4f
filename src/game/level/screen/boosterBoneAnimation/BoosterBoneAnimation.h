#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Scope.h"
#include "engine/core/Value.h"
#include "engine/time/Transitions.h"

#include <string>

namespace skyrowan {

class BoosterMobile;
class GameStateView;
class IBoneAnimation;
class Tween;

/// A bone animation on the level screen that carries a booster to its cell and sets its effect off when the skeleton
/// reaches its "apply" point. Each kind reads its own entry of the animation configuration.
class BoosterBoneAnimation : public Object {
public:
    /// The skeleton's event at the moment of the effect.
    static constexpr auto EVENT_TYPE_APPLY = "apply";
    static constexpr auto INITIAL_ANIMATION = "activate";

    void construct(GameStateView* screen);
    /// The name of its entry of the animation configuration.
    virtual std::string animConfigKey() const;

    /// Builds the bone animation at the booster's cell, hidden until the kind's apply step shows it.
    void prepare(BoosterMobile* booster, Point position);
    /// The kind's apply step; the base plays the apply sound.
    virtual void apply();
    bool isBoosterUsed() const { return _isBoosterUsed; }
    bool isAnimationRemoved() const { return !_animation; }
    virtual void destroy();

    const Ref<IBoneAnimation>& animation() const { return _animation; }
    Point position() const { return _position; }
    const std::string& applySoundName() const { return _applySoundName; }

protected:
    /// Places the view at its cell, hidden and untouchable.
    virtual void onAnimationInit();
    /// Sets the booster's effect off.
    virtual void onApply();
    virtual void removeAnimation();

    /// The entry's value of the key, or the default when the entry has none.
    double setting(std::string_view key, double defaultValue) const;
    bool hasSetting(std::string_view key) const;
    /// The field's scale on the stage, on either axis; 1 without a field.
    static Point fieldScale();
    /// Listens for the skeleton's "apply" with this one listener, until it is removed.
    void listenForApply(Callback<> listener);
    void stopListeningForApply();
    /// A tween of the view on the main clock, cancelled with the animation.
    Tween& move(double seconds, Transition transition = {});
    void playOnce(const std::string& name, Callback<> onComplete = nullptr);
    /// Scales the view alike on both axes: the entry's "scale", or the default, times the factor.
    void scaleView(double factor, double defaultScale);
    /// Shows the view and plays its first animation once, from the set-up pose.
    void playFromSetupPose();

    Value _config;
    Weak<GameStateView> _screen;
    Ref<BoosterMobile> _booster;
    Point _position;
    Ref<IBoneAnimation> _animation;
    std::string _applySoundName;
    bool _isBoosterUsed = false;
    Scope _motions;

private:
    void onReady();
    void correctPosition(bool atOnce);
    void onOrientationChanged() { correctPosition(false); }

    Callback<const Value&> _applyListener;
    Scope _orientation;
};

} // namespace skyrowan
