/*
 * Turns loaded assets into a pose-tween skeleton and runs plays on it. Control enters through
 * init, which asks for the assets; setData receives them, builds the skeleton, starts the current
 * animation and notifies last. Plays pass through beginPlay, which can refuse them and otherwise
 * registers the object with AnimationsManager before the skeleton is told. A stop that comes
 * before the build is remembered and keeps the first animation from starting.
 */
#include "game/animation/bones/TweenAnimation.h"

#include "engine/assets/TextureAtlas.h"
#include "engine/core/Error.h"
#include "engine/display/Quad.h"
#include "engine/render/Texture.h"
#include "foundation/Log.h"
#include "game/animation/AnimationsManager.h"
#include "game/animation/poses/JuggleSkeleton.h"
#include "game/animation/poses/JuggleSkeletonData.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/assets/byteArrayToXML.h"

namespace skyrowan {
namespace {

/// The bones find their pictures by name, so a text atlas has to enter the store as an atlas.
void registerTextAtlas(const BoneAnimationAssets& assets) {
    // The store name is the image path up to its first dot: "hero.png" and "hero.v2.png" both
    // enter as "hero", and a path without a dot is taken whole. A description that does not parse
    // registers nothing.
    if (const std::optional<Xml> description = byteArrayToXML(*assets.textAtlas)) {
        const std::string& picture = description->attribute("imagePath");
        DisplayManager::addTextureAtlas(picture.substr(0, picture.find('.')),
                                        make<TextureAtlas>(assets.texture, *description));
    }
}

} // namespace

void TweenAnimation::construct() {
    BoneAnimationAdapter::construct(DisplayManager::GRAPHICS_GLINTRA);
}

void TweenAnimation::init(Callback<IBoneAnimation*> onComplete) {
    _readyHandler = std::move(onComplete);
    if (_isReady) {
        notifyReady();
    } else {
        requestAssetsIfAllowed();
    }
}

void TweenAnimation::requestAssets() {
    // Listening starts before the request, so an error raised while the request is being made is
    // heard too.
    _parseErrorWatch.listen(DisplayManager::assetManager(), AssetManager::PARSE_ERROR,
                            callback(this, &TweenAnimation::onParseError));
    BoneAnimationAdapter::requestAssets();
}

void TweenAnimation::onParseError(const std::string& assetName) {
    if (assetName == skeletonName()) {
        Log::cherror(Log::CH_TWEEN_ANIMS, fmt::format("JSON parse error. Invalid skeleton '{}'.", assetName));
    }
}

void TweenAnimation::takeDown() {
    BoneAnimationAdapter::takeDown();
    _parseErrorWatch.cancel();
    // The member is emptied first, so code that runs during the removal already finds no skeleton,
    // while the local reference keeps the object alive.
    if (const Ref<JuggleSkeleton> skeleton = std::exchange(_skeleton, nullptr)) {
        skeleton->removeFromParent(true);
    }
}

void TweenAnimation::setData(const BoneAnimationAssets& assets) {
    if (!assets.skeleton.isNull()) {
        _parseErrorWatch.cancel();
    }
    // A second delivery leaves the built skeleton alone, and an incomplete one builds nothing.
    if (_skeleton || !assets.isUsable()) {
        return;
    }
    try {
        build(assets);
    } catch (const Error& error) {
        Log::cherror(Log::CH_TWEEN_ANIMS, fmt::format("Invalid skeleton '{}'.", skeletonName()), error.what());
        failToBuild(error.what());
        return;
    }
    if (!_isStopped) {
        // Registered here as well, because with an empty current name playAnimation returns before
        // it reaches its own registration.
        context().one<AnimationsManager>().addAnimation(this);
        playAnimation(currentAnimationName());
    }
    notifyReady();
}

void TweenAnimation::build(const BoneAnimationAssets& assets) {
    if (!assets.textureAtlas) {
        registerTextAtlas(assets);
    }
    _skeleton = make<JuggleSkeleton>(make<JuggleSkeletonData>(assets.skeleton));
    // A skin chosen before the build was only remembered. It is applied before the box reads the
    // width and height.
    _skeleton->setSkin(_skinName);
    addChild(_skeleton);
    _box->setSize(_skeleton->width(), _skeleton->height());
    _isReady = true;
}

bool TweenAnimation::beginPlay(const std::string& animationName, bool isRestartSame) {
    const JuggleAnimation* current = _skeleton ? _skeleton->currentAnimation() : nullptr;
    // With "idle" as the current animation, asking for "idle" without restart is refused, while
    // "run", or "idle" with restart, goes on. This refusal leaves the stopped state as it was.
    if (animationName.empty() || (!isRestartSame && current && current->name() == animationName)) {
        return false;
    }
    _isStopped = false;
    return context().one<AnimationsManager>().addAnimation(this) != nullptr;
}

void TweenAnimation::playOnce(const std::string& animationName, Callback<> onComplete, bool isRestartSame, bool) {
    if (beginPlay(animationName, isRestartSame)) {
        // A handler still waiting from an earlier playOnce is replaced without being called,
        // unlike in playAnimation.
        _onceHandler = std::move(onComplete);
        _skeleton->playAnimation(animationName, 1, true, callback(this, &TweenAnimation::onOnceEnded));
    }
}

void TweenAnimation::playAnimation(const std::string& animationName, int repeatCount, bool isRestartSame) {
    if (!beginPlay(animationName, isRestartSame)) {
        return;
    }
    // Whoever waits for a single play hears of its end before the new play cuts it.
    _onceHandler.callOnce();
    // The handler may have begun a play, which is cut here, or disposed the animation.
    _onceHandler = nullptr;
    if (_skeleton) {
        _skeleton->playAnimation(animationName, repeatCount);
    }
}

void TweenAnimation::gotoAndStop(const std::string&) {
    _isStopped = true;
    if (_skeleton && _skeleton->currentAnimation()) {
        _skeleton->currentAnimation()->stop();
    }
}

bool TweenAnimation::hasAnimation(std::string_view animationName) const {
    return _skeleton && !animationName.empty() && _skeleton->getAnimationDataByName(animationName);
}

bool TweenAnimation::playing() const {
    return !_isStopped && context().one<AnimationsManager>().isPlayingAnimation(this);
}

void TweenAnimation::setSkin(const std::string& skinName) {
    _skinName = skinName;
    if (_skeleton) {
        _skeleton->setSkin(skinName);
    }
}

void TweenAnimation::addListener(std::string_view type, BoneListener listener) {
    if (!type.empty() && listener && !hasListener(type, listener)) {
        BoneAnimationAdapter::addListener(type, std::move(listener));
    }
}

Animatable* TweenAnimation::skeleton() const {
    return _skeleton;
}

} // namespace skyrowan
