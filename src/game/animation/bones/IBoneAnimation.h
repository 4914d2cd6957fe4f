#pragma once

#include "game/shell/views/MaskingSprite.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

class Animatable;
class AnimationTriggerProperty;

/// A figure or an effect with named animations, whatever its format; `AnimationCreateHelper` makes them.
///
/// Set the loop and the skin, call `init`, play once it is ready, and dispose it like any display object. One that
/// never becomes ready never ends a play. An empty name stands for none.
class IBoneAnimation : public MaskingSprite {
public:
    /// Sent with the animation as its data, and also a type for `addListener`.
    static constexpr auto EVENT_INIT_COMPLETE = EventName{"initComplete"};

    /// Takes nothing, the text of a skeleton's event, or, for "initComplete", the animation.
    using BoneListener = Callback<const Value&>;
    using Triggers = std::vector<Ref<AnimationTriggerProperty>>;

    /// Requests the assets and builds the skeleton, at once when they are there. It also calls back when the skeleton
    /// is unreadable, so test `isReady`; it does not when the files never arrive.
    virtual void init(Callback<IBoneAnimation*> onComplete = nullptr) = 0;

    /// Afterwards calls back and returns to the loop. Without `playImmediately` it may wait for what is playing.
    virtual void playOnce(const std::string& animationName, Callback<> onComplete = nullptr, bool isRestartSame = true,
                          bool playImmediately = true) = 0;
    /// An idle play: as `playOnce`, where the play's end and `onComplete` only start another play that changes nothing
    /// but the picture, so that a window may step it as seldom as a loop.
    virtual void playIdleOnce(const std::string& animationName, Callback<> onComplete = nullptr) {
        playOnce(animationName, std::move(onComplete));
    }
    /// A count of 0 loops. It does not change `currentAnimationName`.
    virtual void playAnimation(const std::string& animationName, int repeatCount = 0, bool isRestartSame = true) = 0;
    /// Before `init`, it makes the animation build stopped.
    virtual void gotoAndStop(const std::string& animationName = {}) = 0;
    /// False until the skeleton is built.
    virtual bool hasAnimation(std::string_view animationName) const = 0;

    /// In the skeleton's own space.
    virtual std::optional<Point> getBonePosition(std::string_view) const { return std::nullopt; }
    /// Remembered until the skeleton is built.
    virtual void setSkin(const std::string&) {}
    virtual void setToSetupPose() {}
    virtual void setAttachment(const std::string& /*slotName*/, const std::string& /*attachmentName*/) {}

    /// Lets the map's triggers play this animation until it is disposed.
    virtual void activateTrigger(const Triggers&) {}
    /// The type is "initComplete" or the name of an event in the skeleton's animations.
    virtual void addListener(std::string_view /*type*/, BoneListener) {}
    virtual void removeListener(std::string_view /*type*/, const BoneListener&) {}

    /// The loop: played when the skeleton is ready and after each single play. Setting it plays nothing.
    virtual std::string currentAnimationName() const { return {}; }
    virtual void setCurrentAnimationName(const std::string&) {}
    virtual std::string atlasName() const { return {}; }
    virtual void setAtlasName(const std::string&) {}
    virtual std::string skeletonName() const { return {}; }
    virtual void setSkeletonName(const std::string&) {}
    /// How the atlas is stored: one of `DisplayManager::GRAPHICS_…`.
    virtual std::string graphicsType() const { return {}; }
    virtual void setGraphicsType(const std::string&) {}
    /// Either of these holds the request for the assets back; lifting the last one makes it.
    virtual bool waitForAssetsNames() const { return false; }
    virtual void setWaitForAssetsNames(bool) {}
    virtual bool loadAssetsEnabled() const { return true; }
    virtual void setLoadAssetsEnabled(bool) {}

    virtual bool isReady() const = 0;
    virtual bool playing() const = 0;
    DisplayObject* view() { return this; }
    /// Shows the skeleton's box.
    virtual bool border() const = 0;
    virtual void setBorder(bool border) = 0;
    /// Shown below the skeleton while it loads; its owner removes it.
    virtual Sprite* image() const { return nullptr; }
    virtual void setImage(Sprite*) {}
    /// What the manager's clock advances; none until it is built.
    virtual Animatable* skeleton() const { return nullptr; }
};

} // namespace skyrowan
