#pragma once

#include "foundation/records/Record.h"

#include <string>
#include <vector>

namespace skyrowan {

/// One thing to play on an element, and when: with the view, on an event of the global bus, or with a group.
class TweenUIProperties : public Record<TweenUIProperties> {
public:
    static constexpr std::string_view TYPE_TWEEN = "tween";
    static constexpr std::string_view TYPE_START_BONE_ANIMATION = "startAnimation";
    static constexpr std::string_view TYPE_START_PARTICLES = "startParticles";

    static void describe(Members<TweenUIProperties>& members);
    /// The record of the value's "type"; throws for an unknown one.
    static Ref<TweenUIProperties> factoryMethod(const RecordSource& source);

    std::string type{TYPE_TWEEN};
    /// The tween package.
    std::string configName;
    std::string eventName;
    /// The dialog or panel that the event must be about.
    std::string eventData;
    std::string groupName;
    /// An entry that starts with the view plays only the first time.
    bool isOneOff = true;
    /// Each start plays a further copy.
    bool multiple = false;
};

/// Starts the element's particles.
class TweenParticlesUIProperties : public Record<TweenParticlesUIProperties, TweenUIProperties> {
public:
    static void describe(Members<TweenParticlesUIProperties>& members);

    double delay = 0;
    /// When it counts as complete, from its start; below 0 is at once.
    double callbackDelay = -1;
};

/// Starts the element's bone animation.
class TweenBoneAnimationUIProperties : public Record<TweenBoneAnimationUIProperties, TweenUIProperties> {
public:
    static void describe(Members<TweenBoneAnimationUIProperties>& members);

    double delay = 0;
    /// When it counts as complete, from its start; below 0 is at once.
    double callbackDelay = -1;
    /// One name, or several with commas between.
    std::string animationName;
    /// Of the last one; 0 loops it.
    int repeatCount = 1;
};

/// An element's tween list: `{"tweens": […]}`, or a text of items such as "package|event@data%group$isOneOff".
class UIElementTweens : public Record<UIElementTweens> {
public:
    static void describe(Members<UIElementTweens>& members);
    void fromObject(const Value& object, bool validate = false) override;

    std::vector<Ref<TweenUIProperties>> tweens;
};

/// Times the reveal of a view's row of stars.
class ScoresStarsConfig : public Record<ScoresStarsConfig> {
public:
    static void describe(Members<ScoresStarsConfig>& members);

    int starsCount = 3;
    double startDelay = 0;
    /// Between two stars.
    double delay = 0.6;
    /// The stars are named by it and 0, 1, 2…
    std::string starElementPrefix;
};

} // namespace skyrowan
