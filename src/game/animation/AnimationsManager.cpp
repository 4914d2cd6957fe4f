/*
 * Registers bone animations, gets their assets loaded and handed over, and unloads those assets
 * when their last user goes. getAnimationData registers an animation, onAssetsLoaded counts its
 * resources and gives them to it, and removeAnimation takes the counts back. Skeletons that play
 * are advanced by one shared clock, which is separate from this registration. The registry may
 * change during a hand-over, so loops that call out work on a copy of it.
 */
#include "game/animation/AnimationsManager.h"

#include "engine/core/Error.h"
#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "game/animation/bones/BoneAnimationAdapter.h"
#include "game/session/Context.h"
#include "game/session/DebugSwitches.h"
#include "game/session/GameEvents.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/assets/ScreenAnimationAssets.h"

#include <algorithm>

namespace skyrowan {
namespace {

// Takes the atlas name first, as disposeAssets and resourcesOf do, while the loading calls and
// onAssetsLoaded take the skeleton name first. Both are strings, so the compiler does not notice a
// swap.
BoneAnimationAssets assetsNamed(const std::string& atlasName, const std::string& skeletonName) {
    const AssetManager& store = *DisplayManager::assetManager();
    return {store.getTexture(atlasName), store.getByteArray(atlasName), store.getObject(skeletonName),
            store.getTextureAtlas(atlasName)};
}

bool isLoadedAtStart(const std::string& atlasName) {
    const Value atlases = Config::getMobileConfig("atlases");
    return std::count(atlases.items().begin(), atlases.items().end(), Value(atlasName)) > 0;
}

bool passes(std::string_view value, const AnimationsManager::Filter& filter) {
    // No filter lets everything through; an empty value passes only the filter "null", the word
    // the report prints for it.
    return !filter || (value.empty() ? *filter == "null" : value.rfind(*filter) == 0);
}

std::string orNull(const std::string& name) {
    return name.empty() ? "null" : name;
}

std::string describe(const IBoneAnimation& animation, int number) {
    return fmt::format("\n\t{}.\tskeleton={} atlas={} type={}\n\t\tanim={} ready={} playing={} onStage={} visible={}",
                       number, orNull(animation.skeletonName()), orNull(animation.atlasName()),
                       animation.className().name(), orNull(animation.currentAnimationName()), animation.isReady(),
                       animation.playing(), animation.stage() != nullptr, animation.visible());
}

std::string summarise(const std::vector<Ref<IBoneAnimation>>& animations) {
    int playing = 0;
    int onStage = 0;
    int visible = 0;
    int waiting = 0;
    for (const IBoneAnimation* animation : animations) {
        // Each flag adds 0 or 1, so one animation can count in several totals.
        playing += animation->playing();
        onStage += animation->stage() != nullptr;
        visible += animation->visible();
        waiting += !animation->isReady();
    }
    return fmt::format("Bone animations: active={} playing={} onStage={} visible={} waiting={}", animations.size(),
                       playing, onStage, visible, waiting);
}

class ScreenAssetsAnswer final : public ScreenAnimationAssets {
public:
    void add(const std::string& name) override { context().one<AnimationsManager>().addToStateAssetNames(name); }
    void release(const std::string& name) override {
        AnimationsManager& manager = context().one<AnimationsManager>();
        manager.removeFromStateAssetsNames(name);
        // The name is used for both atlas and skeleton. The counts go down, but the last argument
        // keeps the assets in the store even when a count reaches zero.
        manager.disposeAssets(name, name, true);
    }
};

} // namespace

void AnimationsManager::answerScreenAssets(Context& context) {
    context.provide<ScreenAnimationAssets, ScreenAssetsAnswer>();
}

void AnimationsManager::construct() {}

Clock& AnimationsManager::animationClock() {
    if (!_clock) {
        _clock = make<Clock>();
        Clock::main().add(_clock);
        // Sent once, after the clock is stored and attached, so a listener that asks for the clock
        // gets this one instead of creating another.
        context().bus().dispatch(GameEvents::ANIMATIONS_CLOCK_CREATED, _clock);
    }
    return *_clock;
}

IBoneAnimation* AnimationsManager::addAnimation(IBoneAnimation* animation) {
    // Null tells the caller that nothing was started, for instance because the skeleton has not
    // arrived yet.
    if (!animation || !animation->skeleton()) {
        return nullptr;
    }
    animationClock().add(animation->skeleton());
    return animation;
}

void AnimationsManager::stopAnimation(const IBoneAnimation* animation) {
    if (animation) {
        animationClock().remove(animation->skeleton());
    }
}

bool AnimationsManager::isPlayingAnimation(const IBoneAnimation* animation) {
    return animation && animationClock().contains(animation->skeleton());
}

void AnimationsManager::getAnimationData(IBoneAnimation* animation) {
    if (!animation) {
        throw Error("Animation can not be null");
    }
    // Asking again for a registered animation adds no second entry, which would otherwise count
    // its resources twice.
    if (find(animation) == _registrations.end()) {
        _registrations.push_back({animation});
    }
    // Copies: the hand-over may remove the animation.
    const std::string skeletonName = animation->skeletonName();
    const std::string atlasName = animation->atlasName();
    // What the store holds is handed over now, as the loader would at once, with no call back up from it.
    if (DisplayManager::hasAnimationAssets(skeletonName, atlasName, true, animation->graphicsType())) {
        // The animation may therefore be ready, or already removed, when getAnimationData returns.
        onAssetsLoaded(skeletonName, atlasName);
        return;
    }
    DisplayManager::loadAnimationAssets(skeletonName, atlasName, callback(this, &AnimationsManager::onAssetsLoaded),
                                        true, animation->graphicsType());
}

void AnimationsManager::onAssetsLoaded(const std::string& skeletonName, const std::string& atlasName) {
    // A hand-over calls back into the game, which may add and remove animations.
    for (const Ref<IBoneAnimation>& animation : animations()) {
        // One finished load serves each waiting animation with the same pair of names, not only
        // the one that asked for it.
        if (animation->isReady() || animation->skeletonName() != skeletonName || animation->atlasName() != atlasName) {
            continue;
        }
        // Looked up anew on each pass, because an earlier hand-over in this loop may have removed
        // this animation from the registry.
        const auto registration = find(animation);
        auto* adapter = as<BoneAnimationAdapter>(animation);
        if (adapter && registration != _registrations.end()) {
            // Must come before setData: that call may remove the animation, and removal gives
            // counts back only if they were taken. The iterator may also be invalid afterwards.
            countUse(*registration);
            adapter->setData(assetsNamed(atlasName, skeletonName));
        }
    }
}

void AnimationsManager::countUse(Registration& registration) {
    // Marks the registration and tells whether it was marked before, so a repeated hand-over does
    // not raise the counts again.
    if (std::exchange(registration.isCounted, true)) {
        return;
    }
    const IBoneAnimation& animation = *registration.animation;
    for (const AnimationResource& resource : resourcesOf(animation.atlasName(), animation.skeletonName())) {
        // Two animations with the atlas "fire" and the skeletons "a" and "b" give each atlas
        // resource a count of 2 and each skeleton a count of 1.
        ++_usagesCounts[resource];
    }
}

void AnimationsManager::removeAnimation(IBoneAnimation* animation, bool forceDispose) {
    if (!animation) {
        return;
    }
    bool wasCounted = false;
    if (const auto registration = find(animation); registration != _registrations.end()) {
        // Read before the entry is erased. An animation removed while still waiting for its assets
        // took no counts, and giving some back would take them from others that share the
        // resources.
        wasCounted = registration->isCounted;
        _registrations.erase(registration);
    }
    if (wasCounted || forceDispose) {
        const std::string atlasName = animation->atlasName();
        const std::string skeletonName = animation->skeletonName();
        disposeAssets(atlasName, skeletonName, belongsToOthers(atlasName, skeletonName), forceDispose);
    }
}

bool AnimationsManager::belongsToOthers(const std::string& atlasName, const std::string& skeletonName) const {
    // Assets that are marked as kept, held by a screen or loaded at start stay in the store even
    // when the last animation using them goes.
    return isAtlasKept(atlasName) || _stateAssetNames.contains(atlasName) || _stateAssetNames.contains(skeletonName) ||
           isLoadedAtStart(atlasName);
}

void AnimationsManager::disposeAssets(const std::string& atlasName, const std::string& skeletonName,
                                      bool disableDispose, bool forceDispose) {
    for (const AnimationResource& resource : resourcesOf(atlasName, skeletonName)) {
        const auto usages = _usagesCounts.find(resource);
        // A count of 2 falls to 1 and the resource stays; the next removal brings it to 0 and goes
        // on to drop it. Force drops it at the first removal, whatever the others hold. A resource
        // that has no count is skipped even then.
        if (usages == _usagesCounts.end() || (--usages->second > 0 && !forceDispose)) {
            continue;
        }
        // The count goes even when unloading is disabled, so a later use starts again from 1.
        _usagesCounts.erase(usages);
        if (!disableDispose) {
            unload(resource);
        }
    }
}

std::vector<AnimationsManager::AnimationResource> AnimationsManager::resourcesOf(const std::string& atlasName,
                                                                                 const std::string& skeletonName) {
    // Counting and disposal both take their keys from this list, so a kind added here is counted
    // and released alike, and needs its own branch in unload. The last three share the atlas name
    // and are told apart by kind.
    return {{ASSET_TYPE_SKELETON, skeletonName},
            {ASSET_TYPE_TEXTURE_ATLAS, atlasName},
            {ASSET_TYPE_ATLAS, atlasName},
            {ASSET_TYPE_TEXTURE, atlasName}};
}

void AnimationsManager::unload(const AnimationResource& resource) {
    const auto& [kind, name] = resource;
    if (kind == ASSET_TYPE_SKELETON) {
        DisplayManager::assetManager()->removeObject(name);
    } else if (kind == ASSET_TYPE_TEXTURE_ATLAS) {
        DisplayManager::removeTextureAtlas(name);
    } else if (kind == ASSET_TYPE_ATLAS) {
        DisplayManager::assetManager()->removeByteArray(name);
    } else {
        // Whatever is not one of the kinds above is taken as a texture.
        DisplayManager::removeTexture(name);
    }
}

void AnimationsManager::clearPool() {
    if (!DebugSwitches::isIntegrationMode()) {
        return;
    }
    // The loop runs over a copy that holds references, so erasing registrations does not disturb
    // it, and each animation stays alive while its names are read for disposal.
    for (IBoneAnimation* animation : animations()) {
        removeAnimation(animation, true);
    }
}

std::string AnimationsManager::getAnimationsInfo(bool extended, bool playingOnly, const Filter& skeletonName,
                                                 const Filter& atlasName, const Filter& animationType) {
    // The totals cover all registered animations; the filters apply only to the detailed list.
    std::string info = summarise(animations());
    if (!extended) {
        return info;
    }
    int number = 0;
    for (const IBoneAnimation* animation : animations()) {
        if ((!playingOnly || animation->playing()) && passes(animation->skeletonName(), skeletonName) &&
            passes(animation->atlasName(), atlasName) && passes(animation->className().name(), animationType)) {
            // Numbers only the animations that are listed, so the sequence has no gaps.
            info += describe(*animation, ++number);
        }
    }
    return info + "\n";
}

std::vector<AnimationsManager::Registration>::iterator AnimationsManager::find(const IBoneAnimation* animation) {
    // Compares identity, not names, as several animations may share an atlas and a skeleton.
    // Adding or erasing a registration invalidates the result.
    return std::find_if(_registrations.begin(), _registrations.end(),
                        [animation](const Registration& entry) { return entry.animation.get() == animation; });
}

std::vector<Ref<IBoneAnimation>> AnimationsManager::animations() const {
    std::vector<Ref<IBoneAnimation>> all;
    for (const Registration& registration : _registrations) {
        all.push_back(registration.animation);
    }
    return all;
}

} // namespace skyrowan
