#pragma once

#include "engine/assets/AssetManager.h"
#include "game/animation/bones/IBoneAnimation.h"

namespace skyrowan {

class Quad;

/// What is loaded under an animation's names; any of it may be missing.
struct BoneAnimationAssets {
    Ref<Texture> texture;
    BytesRef textAtlas;
    Value skeleton;
    Ref<TextureAtlas> textureAtlas;

    bool hasTextAtlas() const { return texture && textAtlas && !textAtlas->empty(); }
    bool isUsable() const { return !skeleton.isNull() && (textureAtlas || hasTextAtlas()); }
};

/// What the two formats of bone animation share: names, the request for assets, the box, listeners and triggers.
class BoneAnimationAdapter : public IBoneAnimation {
public:
    void dispose() override;

    /// For the manager, when the files have arrived or failed; it may come more than once.
    virtual void setData(const BoneAnimationAssets& assets) = 0;

    void activateTrigger(const Triggers& triggers) override;
    void addListener(std::string_view type, BoneListener listener) override;
    void removeListener(std::string_view type, const BoneListener& listener) override;

    std::string currentAnimationName() const override { return _currentAnimationName; }
    void setCurrentAnimationName(const std::string& name) override { _currentAnimationName = name; }
    std::string atlasName() const override { return _atlasName; }
    void setAtlasName(const std::string& name) override { _atlasName = name; }
    std::string skeletonName() const override { return _skeletonName; }
    void setSkeletonName(const std::string& name) override { _skeletonName = name; }
    std::string graphicsType() const override { return _graphicsType; }
    void setGraphicsType(const std::string& type) override { _graphicsType = type; }
    bool waitForAssetsNames() const override { return _waitForAssetsNames; }
    void setWaitForAssetsNames(bool wait) override;
    bool loadAssetsEnabled() const override { return _loadAssetsEnabled; }
    void setLoadAssetsEnabled(bool enabled) override;

    bool isReady() const override { return _isReady; }
    /// The skeleton's box, wherever its pictures swing, so that layouts fit it the same in every pose.
    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    bool border() const override;
    void setBorder(bool border) override;

protected:
    /// Of the box, until the skeleton is built.
    static constexpr double BOX_SIDE = 100;

    void construct(std::string graphicsType);

    void requestAssetsIfAllowed();
    virtual void requestAssets();
    /// Removes the skeleton from the clock and the display, with all listeners and triggers.
    virtual void takeDown();
    virtual void playTriggeredOnce(const std::string& animationName) { playOnce(animationName); }

    void notifyReady();
    /// Shows the red marker, reports the fault, and still notifies whoever waits.
    void failToBuild(std::string_view reason);
    bool hasListener(std::string_view type, const BoneListener& listener) const;
    void callListeners(std::string_view type, const Value& argument);
    /// Calls the handler of a single play, and returns to the loop unless that has begun another.
    void onOnceEnded();
    void returnToLoop() { playAnimation(currentAnimationName(), 0, false); }

    /// Has the size of the skeleton, once that is built.
    Ref<Quad> _box;
    Callback<IBoneAnimation*> _readyHandler;
    Callback<> _onceHandler;
    std::string _skinName;
    bool _isReady = false;
    bool _isStopped = false;

private:
    using Registration = std::pair<std::string, BoneListener>;

    Callback<> triggerAction(const std::string& type, const std::string& animationName);

    std::string _currentAnimationName;
    std::string _atlasName;
    std::string _skeletonName;
    std::string _graphicsType;
    std::vector<Registration> _listeners;
    std::vector<std::pair<std::string, Callback<>>> _triggers;
    bool _waitForAssetsNames = false;
    bool _loadAssetsEnabled = true;
};

} // namespace skyrowan
