#pragma once

#include "engine/core/Object.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace skyrowan {

class Clock;
class Context;
class IBoneAnimation;

/// Knows the bone animations, owns their clock, and unloads the assets that they share when the last user goes.
class AnimationsManager : public Object {
public:
    static constexpr std::string_view ASSET_TYPE_TEXTURE = "texture";
    static constexpr std::string_view ASSET_TYPE_ATLAS = "atlas";
    static constexpr std::string_view ASSET_TYPE_SKELETON = "skeleton";
    static constexpr std::string_view ASSET_TYPE_TEXTURE_ATLAS = "textureAtlas";

    /// Keeps the animations whose value begins with it; "null" keeps those without a value.
    using Filter = std::optional<std::string>;

    /// Keeps the animation assets of the screen being loaded (`ScreenAnimationAssets`) in the context.
    static void answerScreenAssets(Context& context);
    void construct();

    /// Runs on the main clock.
    Clock& animationClock();
    /// Puts the skeleton on the clock; none when there is no skeleton.
    IBoneAnimation* addAnimation(IBoneAnimation* animation);
    void stopAnimation(const IBoneAnimation* animation);
    bool isPlayingAnimation(const IBoneAnimation* animation);

    /// Registers the animation, and hands it its assets when they are there: at once, if they are.
    void getAnimationData(IBoneAnimation* animation);
    /// Unregisters it and gives up its use of the assets; with force, everybody's.
    void removeAnimation(IBoneAnimation* animation, bool forceDispose = false);
    /// Gives up one use of each asset under these names; with `disableDispose` the last one leaves it loaded.
    void disposeAssets(const std::string& atlasName, const std::string& skeletonName, bool disableDispose,
                       bool forceDispose = false);

    /// The atlases that the board's blasts play from a pool of their own: the last animation that goes leaves them
    /// loaded, until the pool lets them go.
    static void keepAtlas(const std::string& atlasName) { keptAtlases().insert(atlasName); }
    static bool isAtlasKept(const std::string& atlasName) { return keptAtlases().contains(atlasName); }
    static void releaseKeptAtlases() { keptAtlases().clear(); }

    /// The assets of the current screen, which are not the manager's to unload.
    void addToStateAssetNames(const std::string& assetName) { _stateAssetNames.insert(assetName); }
    void removeFromStateAssetsNames(const std::string& assetName) { _stateAssetNames.erase(assetName); }

    /// In integration mode, removes every animation by force.
    void clearPool();
    std::string getAnimationsInfo(bool extended = false, bool playingOnly = false, const Filter& skeletonName = {},
                                  const Filter& atlasName = {}, const Filter& animationType = {});

private:
    struct Registration {
        Ref<IBoneAnimation> animation;
        /// Whether it has been counted as a user of its assets.
        bool isCounted = false;
    };

    /// An asset's kind and name.
    using AnimationResource = std::pair<std::string_view, std::string>;

    static std::set<std::string>& keptAtlases() {
        static std::set<std::string> atlases;
        return atlases;
    }
    static std::vector<AnimationResource> resourcesOf(const std::string& atlasName, const std::string& skeletonName);
    static void unload(const AnimationResource& resource);

    std::vector<Registration>::iterator find(const IBoneAnimation* animation);
    std::vector<Ref<IBoneAnimation>> animations() const;
    void onAssetsLoaded(const std::string& skeletonName, const std::string& atlasName);
    void countUse(Registration& registration);
    bool belongsToOthers(const std::string& atlasName, const std::string& skeletonName) const;

    std::vector<Registration> _registrations;
    std::map<AnimationResource, int> _usagesCounts;
    std::set<std::string> _stateAssetNames;
    Ref<Clock> _clock;
};

} // namespace skyrowan
