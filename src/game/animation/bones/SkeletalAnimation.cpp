/*
 * Builds a skeleton view from loaded assets and plays named animations on its single track. `init`
 * asks for the assets, `setData` receives them, and from there the view is built, the first play
 * starts and the ready handler is called. Each play goes through `request`, which may delay or
 * drop it, and then `afterPlayAnimationDetailAction`, which decides whether to cut the current
 * entry before queueing the new one. Completion handlers on the track entry count repeats, report
 * the end and return to the loop. `AnimationsManager` keeps the list of running animations, and
 * skeleton data is shared through the context.
 */
#include "game/animation/bones/SkeletalAnimation.h"

#include "engine/assets/TextureAtlas.h"
#include "engine/core/Error.h"
#include "engine/display/Quad.h"
#include "engine/host/Host.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/SkeletonView.h"
#include "engine/time/Clock.h"
#include "foundation/Log.h"
#include "game/animation/AnimationsManager.h"
#include "game/session/Context.h"
#include "game/session/DebugSwitches.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/assets/GameAssets.h"
#include "game/shell/display/DisposeUtil.h"
#include "game/shell/layout/LayoutBlock.h"

#include <map>

namespace skyrowan {
namespace {

constexpr int TRACK = 0;

/// What one skeleton and atlas need: the data that their animations share for as long as one of them lives, and once
/// read, that data without its pictures, for when the assets were let go and are loaded again.
struct SharedSkeleton {
    Weak<SkeletonData> inUse;
    Ref<SkeletonData> read;
};

/// The skeletons of the game in play, by skeleton and atlas: their pictures come from its host's files.
struct Skeletons {
    std::map<std::pair<std::string, std::string>, SharedSkeleton> byName;
    /// By skeleton, the lengths of its animations by name, which a blast asks for as it starts.
    std::map<std::string, std::map<std::string, double, std::less<>>, std::less<>> lengths;
};

/// Throws when the skeleton is wrong. In the integration mode files may change, so each is read anew.
Ref<SkeletonData> readSkeleton(const IBoneAnimation& animation, const BoneAnimationAssets& assets) {
    // Tries the cheapest source first: data that a living animation still holds, then the kept
    // copy with pictures put back, then a full read. The first lookup of a pair creates an empty
    // entry.
    SharedSkeleton& shared = context().one<Skeletons>().byName[{animation.skeletonName(), animation.atlasName()}];
    const bool isIntegration = DebugSwitches::isIntegrationMode();
    if (shared.inUse && !isIntegration) {
        return shared.inUse;
    }
    const auto atlas =
        assets.textureAtlas ? assets.textureAtlas : TextureAtlas::fromText(assets.texture, *assets.textAtlas);
    const auto findTexture = [&](const auto& name) { return atlas->getTexture(name); };
    if (shared.read && !isIntegration) {
        // `inUse` is weak, so the new data lives only through the temporary until the returned
        // reference is made. The caller has to keep that reference.
        return shared.inUse = shared.read->withTextures(findTexture);
    }
    const auto data = SkeletonData::read(assets.skeleton, findTexture);
    shared.inUse = data;
    if (!isIntegration) {
        // A skeleton read ahead is kept without its pictures already.
        shared.read = SkeletonData::readAheadOf(assets.skeleton);
        if (!shared.read) {
            shared.read = data->withTextures({});
        }
    }
    return data;
}

// Throws before anything is registered or removed, so a bad call leaves the listeners as they
// were.
void requireListener(std::string_view type, const IBoneAnimation::BoneListener& listener) {
    if (type.empty() || !listener) {
        throw Error("listener and type cannot be null.");
    }
}

} // namespace

void SkeletalAnimation::setTimeScale(double scale) {
    // Zero, negative and NaN scales are ignored. A new scale reaches only entries queued
    // afterwards, since `afterPlayAnimationDetailAction` copies it into each one.
    if (scale > 0) {
        _timeScale = scale;
        Log::chlog(Log::CH_SKELVA, "SkelvaAnimation 'timeScale' param was set to", scale);
    }
}

// A skeleton is measured once in a game, as `readSkeleton` reads it once, but in the integration mode, where files may
// change. The first of two animations of one name counts, as `SkeletonData::findAnimation` finds it.
double SkeletalAnimation::lengthOf(const std::string& skeletonName, std::string_view animationName) {
    auto& lengths = context().one<Skeletons>().lengths;
    auto known = lengths.find(skeletonName);
    if (known == lengths.end() || DebugSwitches::isIntegrationMode()) {
        const Value json = GameAssets::getObject(skeletonName);
        if (!json.isMap()) {
            // This 0 is not stored, so a later call tries again once the file is there.
            return 0;
        }
        // Lengths need no pictures, so without a copy read ahead the skeleton is read with no
        // texture lookup.
        const Ref<SkeletonData> ahead = SkeletonData::readAheadOf(json);
        const Ref<SkeletonData> data = ahead ? ahead : SkeletonData::read(json, {});
        std::map<std::string, double, std::less<>> byName;
        for (const AnimationData& animation : data->animations()) {
            byName.emplace(animation.name, animation.duration);
        }
        // Replaces the old lengths in the integration mode, where a known skeleton is measured
        // again.
        known = lengths.insert_or_assign(skeletonName, std::move(byName)).first;
    }
    const auto animation = known->second.find(animationName);
    return animation != known->second.end() ? animation->second : 0;
}

void SkeletalAnimation::construct() {
    BoneAnimationAdapter::construct(DisplayManager::GRAPHICS_SKELVA);
    _box->setAlpha(0);
    _box->setTouchable(false);
    // A listener that held its own dispatcher would keep it alive for good.
    addEventListener(ADDED_TO_STAGE, callback([self = Weak(this), isFirst = true]() mutable {
                         // Only the first time on the stage gives this extra step; being removed
                         // and added again does not.
                         if (std::exchange(isFirst, false)) {
                             self->advanceOneFrame();
                         }
                     }));
}

void SkeletalAnimation::dispose() {
    // Logged first, while the names used in the prefix are still set.
    log("dispose");
    setImage(nullptr);
    BoneAnimationAdapter::dispose();
    setAtlasName({});
    setSkeletonName({});
    setCurrentAnimationName({});
    setGraphicsType({});
    _skinName.clear();
}

void SkeletalAnimation::takeDown() {
    BoneAnimationAdapter::takeDown();
    // Drops a delayed `setData` or play, which would otherwise fire after the view is gone.
    _delays.cancel();
    // The field is emptied before the view is removed, so code that runs during the removal
    // already finds no view, while the local reference keeps it alive.
    if (const Ref<SkeletonView> view = std::exchange(_view, nullptr)) {
        view->removeFromParent(true);
    }
}

void SkeletalAnimation::init(Callback<IBoneAnimation*> onComplete) {
    // Stored before the request, because assets that are already there can complete inside it. A
    // handler from an earlier `init` is replaced.
    _readyHandler = std::move(onComplete);
    // Calling `init` on a built animation starts over: `setData` ignores assets while a view
    // exists, so the old one has to go first.
    if (_view) {
        takeDown();
        context().one<AnimationsManager>().removeAnimation(this);
    }
    requestAssetsIfAllowed();
}

void SkeletalAnimation::setData(const BoneAnimationAssets& assets) {
    if (_view || !assets.isUsable()) {
        return;
    }
    // The delay is used up as it is read. With a delay of 2, the first call stores 0 and schedules
    // itself with a copy of the assets; the second call reads 0 and builds.
    if (const double delay = std::exchange(_startDelay, 0); delay != 0) {
        _delays.hold(Ref(&Clock::main().delayCall(callback(this, [this, assets] { setData(assets); }), delay)));
        return;
    }
    Ref<SkeletonData> data;
    try {
        data = readSkeleton(*this, assets);
    } catch (const Error& error) {
        Log::cherror(Log::CH_SKELVA,
                     fmt::format("Invalid skeleton data. skeletonName:{} atlasName:{}\nError message: {}",
                                 skeletonName(), atlasName(), error.what()));
        failToBuild(error.what());
        return;
    }
    build(*data);
    // The first play starts before the ready handler is called, so a play requested by that
    // handler comes after it and can cut it.
    startPlaying();
    notifyReady();
}

void SkeletalAnimation::build(SkeletonData& data) {
    _view = make<SkeletonView>(&data, _defaultMixTime);
    _view->state()->onEvent = callback(this, &SkeletalAnimation::onSkeletonEvent);
    // A skin chosen before the build was only remembered; this applies it.
    setSkin(_skinName);
    _box->setSize(data.width, data.height);
    fitIntoParent(data);
    if (_setToCenter) {
        // Halves the whole-number size, rounding down: a width of 101 gives 50.
        _view->moveTo(toInt32(data.width) >> 1, toInt32(data.height) >> 1);
    }
    _isReady = true;
    addChild(_view);
}

void SkeletalAnimation::fitIntoParent(const SkeletonData& data) {
    if (auto* block = as<LayoutBlock>(parent())) {
        block->updateElement();
    } else if (parent()) {
        // Outside a layout block, the scale set so far counts as a share of a square with side
        // BOX_SIDE. For a 200 by 100 skeleton with scales -1 and 1, the smaller ratio is 1/200, so
        // both axes get BOX_SIDE / 200 and keep the proportions; `copysign` then restores the
        // mirroring on x. Without a parent the scale stays as it is.
        const double scale = BOX_SIDE * std::min(std::abs(scaleX()) / data.width, std::abs(scaleY()) / data.height);
        setScaleX(std::copysign(scale, scaleX()));
        setScaleY(std::copysign(scale, scaleY()));
    }
}

void SkeletalAnimation::startPlaying() {
    if (_isStopped) {
        showFirstPose(currentAnimationName());
        return;
    }
    // `request` registers the animation too, but not when the play is delayed or has no name, so
    // it is done here in any case.
    context().one<AnimationsManager>().addAnimation(this);
    if (_sequence.empty()) {
        playAnimation(currentAnimationName(), _repeatCount);
    } else {
        playNextOfSequence();
    }
}

void SkeletalAnimation::playNextOfSequence() {
    if (_sequence.empty()) {
        return;
    }
    // Copied before the pop, which destroys the front element.
    const std::string name = _sequence.front();
    _sequence.pop_front();
    // Each play's end calls this method again, and the call after the last name finds the sequence
    // empty. Not being immediate, a play does not by that alone cut the one before it.
    playOnce(name, callback(this, &SkeletalAnimation::playNextOfSequence), true, false);
}

void SkeletalAnimation::playOnce(const std::string& animationName, Callback<> onComplete, bool isRestartSame,
                                 bool playImmediately) {
    playOnceAs(animationName, std::move(onComplete), isRestartSame, playImmediately, false);
}

void SkeletalAnimation::playIdleOnce(const std::string& animationName, Callback<> onComplete) {
    playOnceAs(animationName, std::move(onComplete), true, true, true);
}

void SkeletalAnimation::playOnceAs(const std::string& animationName, Callback<> onComplete, bool isRestartSame,
                                   bool playImmediately, bool chainsLook) {
    // Without a name nothing changes: the handler is not called, and an earlier one stays in
    // place.
    if (animationName.empty()) {
        return;
    }
    // If the same animation is already playing and need not restart, only the handler below is
    // exchanged, and the running play goes on.
    if (isRestartSame || playingAnimationName() != animationName) {
        log("playOnce - ", animationName);
        request({animationName, 1, callback(this, &SkeletalAnimation::onOnceEnded), playImmediately, chainsLook});
    }
    // Only now, since a play that was cut above has to call the earlier handler.
    _onceHandler = std::move(onComplete);
}

void SkeletalAnimation::playTriggeredOnce(const std::string& animationName) {
    // With the loop's name emptied first, there is nothing to return to when this play ends.
    setCurrentAnimationName({});
    playOnce(animationName);
}

void SkeletalAnimation::playAnimation(const std::string& animationName, int repeatCount, bool isRestartSame) {
    // The playing name is empty when the track is, so a play that must not restart itself still
    // starts on an idle track.
    if (!animationName.empty() && (isRestartSame || playingAnimationName() != animationName)) {
        log(fmt::format("playAnimation(repeatCount={}) - ", repeatCount), animationName);
        request({animationName, repeatCount});
    }
}

void SkeletalAnimation::request(const PlayRequest& play) {
    // Only the first request after the delay is set waits. The delayed call comes back here with
    // the delay at 0 and makes the checks below at that time, not now.
    if (const double delay = std::exchange(_playDelay, 0); delay != 0) {
        _delays.hold(Ref(&Clock::main().delayCall(callback(this, [this, play] { request(play); }), delay)));
        return;
    }
    // A play asked for before the build is dropped, not queued; `startPlaying` later starts the
    // loop or the sequence instead.
    if (!_view) {
        return;
    }
    // An unknown name leaves the current play running, and the end handler of this request is
    // never called.
    if (!hasAnimation(play.animationName)) {
        warn("playAnimationDetail | Have no such animation - ", play.animationName);
        return;
    }
    // An accepted play lifts an earlier `gotoAndStop`.
    _isStopped = false;
    context().one<AnimationsManager>().addAnimation(this);
    afterPlayAnimationDetailAction(play);
}

void SkeletalAnimation::afterPlayAnimationDetailAction(const PlayRequest& play) {
    // A play that is not immediate still cuts an entry of the same name, and a loop when mixing is
    // on. With "idle" looping and a mix time of 0, "win" is queued behind it; with 0.2, "idle" is
    // cut at once.
    const TrackEntry* current = currentEntry();
    const bool cuts = current && (play.isImmediate || current->animationName() == play.animationName ||
                                  (current->loop() && _defaultMixTime > 0));
    // The handlers of the cut entry may take the view down, and then there is no track left to
    // play on.
    if (cuts && !cutCurrentEntry()) {
        return;
    }
    TrackEntry& entry = enqueue(play);
    // A custom scale other than 1 replaces the common one and is not multiplied with it: 2 and 0.5
    // give 2.
    entry.timeScale = _customTimeScale != 1 ? _customTimeScale : _timeScale;
    // A loop gets no completion handler, so it neither reports an end nor returns to the loop.
    if (entry.loop()) {
        return;
    }
    entry.chainsLook = play.chainsLook && play.repeatCount == 1;
    // Repeats are separate plays: a count of 3 requests 2 when it ends, then 1, and only that last
    // one calls `onEnd` and goes back to the loop. The follow-up requests leave `chainsLook` at
    // its default.
    entry.onComplete.push_back(callback(this, [this, play] {
        if (play.repeatCount != 1) {
            request({play.animationName, play.repeatCount - 1, play.onEnd, play.isImmediate});
            return;
        }
        play.onEnd();
        returnToLoop();
    }));
}

TrackEntry* SkeletalAnimation::currentEntry() const {
    return _view ? _view->state()->current(TRACK).get() : nullptr;
}

bool SkeletalAnimation::cutCurrentEntry() {
    if (TrackEntry* entry = currentEntry()) {
        // The handlers are taken out of the entry before they run, so a handler that cuts again
        // doesn't call them a second time.
        for (const auto& handler : std::exchange(entry->onComplete, {})) {
            handler(entry);
        }
    }
    // Tested again because a handler may have removed the view. The result tells the caller
    // whether it can still queue a play.
    if (_view) {
        _view->state()->clearTrack(TRACK);
    }
    return _view != nullptr;
}

TrackEntry& SkeletalAnimation::enqueue(const PlayRequest& play) {
    // Only a count of 0 loops on the track itself; other counts play once here and are repeated by
    // the caller's handler, if it adds one.
    TrackEntry& entry = *_view->state()->addAnimation(TRACK, play.animationName, play.repeatCount == 0);
    // Otherwise the setup pose, or the end of the last play, would flash up for a frame.
    if (&entry == currentEntry() && _defaultMixTime <= 0) {
        _view->state()->apply();
    }
    return entry;
}

void SkeletalAnimation::gotoAndStop(const std::string& animationName) {
    // Before the build, the flag and the name are all that takes effect: `showFirstPose` finds no
    // animation, and `startPlaying` shows the pose later.
    _isStopped = true;
    if (!animationName.empty()) {
        setCurrentAnimationName(animationName);
    }
    // Without a name, the animation now on the track goes back to its first pose and stays there.
    showFirstPose(animationName.empty() ? playingAnimationName() : animationName);
}

void SkeletalAnimation::showFirstPose(const std::string& animationName) {
    if (!hasAnimation(animationName)) {
        return;
    }
    AnimationState& state = *_view->state();
    // The entry exists just long enough to write its first pose. Clearing the track afterwards
    // leaves nothing to advance, and the manager stops stepping. Unlike `cutCurrentEntry`, this
    // runs no completion handlers itself.
    state.setAnimation(TRACK, animationName, false);
    state.apply();
    state.clearTrack(TRACK);
    context().one<AnimationsManager>().stopAnimation(this);
}

bool SkeletalAnimation::hasAnimation(std::string_view animationName) const {
    return _view && _view->skeleton()->data()->findAnimation(animationName);
}

std::string SkeletalAnimation::playingAnimationName() const {
    const TrackEntry* entry = currentEntry();
    return entry ? entry->animationName() : "";
}

bool SkeletalAnimation::playing() const {
    // Answered by the manager, not by whether the track has an entry.
    return context().one<AnimationsManager>().isPlayingAnimation(this);
}

std::optional<Point> SkeletalAnimation::getBonePosition(std::string_view boneName) const {
    return _view ? _view->skeleton()->bonePosition(boneName) : std::nullopt;
}

void SkeletalAnimation::setSkin(const std::string& skinName) {
    // Kept even without a view, since `build` passes it in again. An empty name is remembered too
    // but does not take off the skin already worn.
    _skinName = skinName;
    if (!_view || skinName.empty()) {
        return;
    }
    if (_view->skeleton()->setSkin(skinName)) {
        log("setSkin - ", skinName);
    } else {
        warn("setSkin | Have no such skin - ", skinName);
    }
}

void SkeletalAnimation::setToSetupPose() {
    if (_view) {
        _view->skeleton()->setToSetupPose();
        // Steps the view by one frame at once instead of leaving it to the next tick of the clock.
        advanceOneFrame();
    }
}

void SkeletalAnimation::advanceOneFrame() {
    if (_view) {
        _view->advanceTime(1.0 / Host::STEPS_PER_SECOND);
    }
}

void SkeletalAnimation::setAttachment(const std::string& slotName, const std::string& attachmentName) {
    if (!_view || slotName.empty()) {
        return;
    }
    if (_view->skeleton()->data()->findBone(slotName) == BoneData::NONE) {
        warn("setAttachment | Have no such slot - ", slotName);
    } else if (attachmentName.empty() || !_view->skeleton()->setAttachment(slotName, attachmentName)) {
        // An empty attachment name ends here too, so this method cannot be used to clear a slot.
        warn("setAttachment | Have no such attachment for slot - ", slotName);
    } else {
        log("setAttachment - ", slotName + ", " + attachmentName);
    }
}

void SkeletalAnimation::addListener(std::string_view type, BoneListener listener) {
    requireListener(type, listener);
    BoneAnimationAdapter::addListener(type, std::move(listener));
}

void SkeletalAnimation::removeListener(std::string_view type, const BoneListener& listener) {
    requireListener(type, listener);
    BoneAnimationAdapter::removeListener(type, listener);
}

void SkeletalAnimation::onSkeletonEvent(const std::string& name, const std::string& text) {
    callListeners(name, text);
}

void SkeletalAnimation::setImage(Sprite* image) {
    // The earlier image is disposed as well as removed, so nobody else may go on using it.
    if (_image) {
        _image->removeFromParent();
        DisposeUtil::disposeSprite(_image);
    }
    _image = image;
    if (image) {
        // The index is 0 in an empty container and otherwise 1: with two children, the image goes
        // between them, and the second moves up.
        addChildAt(image, std::min(1, numChildren()));
    }
}

Animatable* SkeletalAnimation::skeleton() const {
    return _view;
}

std::string SkeletalAnimation::logPrefix() const {
    return fmt::format("SkelvaAnimation[sName={} aName={}]::", skeletonName(), atlasName());
}

void SkeletalAnimation::log(std::string_view what, std::string_view name) const {
    if (_logEnabled) {
        Log::log(fmt::format("{}{}{}", logPrefix(), what, name));
    }
}

void SkeletalAnimation::warn(std::string_view what, std::string_view name) const {
    // The switch silences these warnings, but not the error that `setData` logs for an unreadable
    // skeleton.
    if (_logEnabled) {
        Log::chwarning(Log::CH_SKELVA, fmt::format("{}{}{}", logPrefix(), what, name));
    }
}

void SkeletalBlowAnimation::forceDispose() {
    // Leaves the manager before the teardown, so that it isn't disposed while still registered
    // there.
    context().one<AnimationsManager>().removeAnimation(this, true);
    dispose();
}

void SkeletalBlowAnimation::afterPlayAnimationDetailAction(const PlayRequest& play) {
    // Differs from the base method in that a loop is cut whatever the mix time. The entry keeps
    // its own time scale, repeats are not counted down, and nothing returns to the loop
    // afterwards.
    const TrackEntry* current = currentEntry();
    const bool cuts =
        current && (play.isImmediate || current->loop() || current->animationName() == play.animationName);
    if (cuts && !cutCurrentEntry()) {
        return;
    }
    TrackEntry& entry = enqueue(play);
    if (play.repeatCount == 1) {
        // Captures only the end handler, not the animation, so the entry itself adds no reference
        // to its owner.
        entry.onComplete.push_back(callback([onEnd = play.onEnd] { onEnd(); }));
    }
}

} // namespace skyrowan
