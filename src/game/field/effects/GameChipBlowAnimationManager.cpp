/*
 * Shows the animation of a chip that blows up, and tells callers how long it will last. A request
 * may wait out its delay, is then dropped, given to the decorations or turned into a playback,
 * which takes a bone animation from the pool or creates one. A playback ends when its animation
 * completes or when its time cap runs out, calls the requester back and returns the animation to
 * the pool. Pool, waiting calls, bound entries and known lengths belong to the level and are
 * emptied together by dispose. The length functions read the same entries as the playback, so
 * names and colours must be resolved alike in both.
 */
#include "game/field/effects/GameChipBlowAnimationManager.h"

#include "engine/core/ObjectIds.h"
#include "engine/display/Display.h"
#include "engine/time/Chance.h"
#include "foundation/config/BaseConfig.h"
#include "foundation/config/Config.h"
#include "game/animation/AnimationsManager.h"
#include "game/animation/bones/AnimationCreateHelper.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/animation/bones/InGameAnimationProperties.h"
#include "game/animation/bones/SkeletalAnimation.h"
#include "game/field/blockers/IngameElementsDecorationsManager.h"
#include "game/field/effects/blasts/BlowAnimationPool.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/field/model/GameChip.h"
#include "game/session/Context.h"
#include "game/shell/assets/IngameAnimationsConfig.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace skyrowan {

namespace {

using Manager = GameChipBlowAnimationManager;
using Request = GameChipBlowAnimationProperties;

// The blasts that may be left out when too many animations play at once.
constexpr std::string_view PLAIN_EXPLOSIONS[] = {
    IngameAnimationsConfig::BALL_BLOW_SIMPLE,      IngameAnimationsConfig::BLOCKER_GOLD_BAR,
    IngameAnimationsConfig::BLOCKER_WRAPPED,       IngameAnimationsConfig::BLOCKER_WRAPPED_CLONE,
    IngameAnimationsConfig::BLOCKER_GLASS_SPECIAL, IngameAnimationsConfig::BLOCKER_GLASS,
};

// Puts the colour in place of the first placeholder: "ball_{0}" with colour 3 becomes "ball_3".
// The default colour leaves the name as it is, placeholder included.
std::string withColor(std::string name, int color) {
    constexpr std::string_view PLACEHOLDER = "{0}";
    const std::size_t place = name.find(PLACEHOLDER);
    return place == std::string::npos || color == GameChip::DEFAULT_COLOR_ID
               ? name
               : name.replace(place, PLACEHOLDER.size(), std::to_string(color));
}

// An ordinary chip that a line destroyer removes gets no blast of its own; special balls still do.
bool isSweptByLineDestroyer(const GameChip* chip) {
    return chip && !ChipTypes::isBallSpecialByType(chip->type()) &&
           (chip->blower() == ChipTypes::LINE_DESTROYER_HORIZONTAL ||
            chip->blower() == ChipTypes::LINE_DESTROYER_VERTICAL);
}

/// A blast's record as bound from its entry of the configuration for one colour, which no blast changes: the blasts
/// of a kind share it. Binding it took `ids` object ids, which each later blast of the kind passes over, so that every
/// object made after it keeps its id.
struct KeptEntry {
    Value source;
    int skinTypeId = 0;
    // The configuration's revision at binding; the entry is used only while the two agree.
    std::uint64_t revision = 0;
    Ref<InGameAnimationProperties> entry;
    ObjectId ids = 0;
};

/// The level's blasts, which the field lets go of when it goes.
struct Blasting {
    /// The bone animations that play and those kept for reuse.
    BlowAnimationPool pool;
    /// All that waits on the main clock, which outlives the field.
    Scope pending;
    /// Few kinds blast in a level.
    std::vector<KeptEntry> keptEntries;
    /// The lengths of the blasts' explosions by entry and colour.
    std::map<std::pair<std::string, int>, double> explosionLengths;
};

Blasting& ofLevel() {
    return context().level().one<Blasting>();
}

BlowAnimationPool& pool() {
    return ofLevel().pool;
}

// Every wait of a blast goes through here, so that dispose can cancel them all at once.
DelayedCall& later(Callback<> function, double seconds) {
    return ofLevel().pending.hold(Clock::main().delayCall(std::move(function), seconds));
}

bool isThinnedOut(std::string_view name) {
    const int playing = pool().countInUse() + IngameElementsDecorationsManager::countOfActiveAnimation();
    // The random number is drawn only for a plain blast over the limit, so in other cases the
    // sequence of random numbers does not move on.
    return std::ranges::count(PLAIN_EXPLOSIONS, name) > 0 && playing > Manager::MAX_COUNT_PLAYING_ANIM &&
           ShowChance::random() > 0.5;
}

Ref<InGameAnimationProperties> entryFor(const Value& source, int skinTypeId) {
    std::vector<KeptEntry>& keptEntries = ofLevel().keptEntries;
    const std::uint64_t revision = BaseConfig::revision();
    for (const KeptEntry& kept : keptEntries) {
        // The two cheap comparisons stand before that of the whole entry. The colour counts as
        // well, because it is already written into the bound names.
        if (kept.skinTypeId == skinTypeId && kept.revision == revision && kept.source == source) {
            ObjectIds::pass(kept.ids);
            return kept.entry;
        }
    }
    // If the last id is 100 before binding and 103 after it, 3 is stored, and each later use
    // passes over 3 ids just as a new binding would.
    const ObjectId before = ObjectIds::last();
    const auto entry = make<InGameAnimationProperties>(source);
    entry->setAtlasName(withColor(entry->atlasName(), skinTypeId));
    entry->atlasNameCompressed.clear();
    entry->skeletonName = withColor(entry->skeletonName, skinTypeId);
    // Entries of an older revision are dropped only when a new one is bound. Playbacks that still
    // use them hold their own reference.
    std::erase_if(keptEntries, [&](const KeptEntry& kept) { return kept.revision != revision; });
    keptEntries.push_back({source, skinTypeId, revision, entry, ObjectIds::last() - before});
    return entry;
}

/// One request that a bone animation serves, from the pool or new.
class Playback : public Object {
public:
    void construct(const Request& request, const Value& entry) {
        _request = request;
        _entry = entryFor(entry, request.skinTypeId);
    }

    void start() {
        // The atlas stays kept after the blast, for the next ones of its kind, until dispose
        // releases it.
        AnimationsManager::keepAtlas(_entry->atlasName());
        // Set before anything else can run, since the later steps all rely on the cap. It also
        // ends a request whose animation does not become ready in time.
        _cap = &later(callback(this, &Playback::finish), Manager::MAX_SECONDS);
        _animation = pool().take(_entry->animUnique());
        if (_animation) {
            play();
            return;
        }
        _animation = AnimationCreateHelper::createAnimation(_entry, true);
        // Counted as in use from now on, so animations that are still loading also weigh in the
        // thinning out.
        pool().use(_animation);
        _animation->init(callback(this, &Playback::onReady));
    }

private:
    void onReady() {
        // The cap may have run out during loading. The request has then ended and given up its
        // animation, so there is nothing left to set up.
        if (!_cap->isPending()) {
            return;
        }
        // A looping animation does not come back by itself, so it is not entered for reuse.
        if (!_entry->loop) {
            pool().enter(_entry->animUnique(), _animation);
        }
        // Applied once, when the animation is new. In play it would add up with each reuse: a
        // scale of 0.5 would be 0.25 the second time. NaN stands for a scale that the entry does
        // not set.
        _animation->setScaleX(_animation->scaleX() * (std::isnan(_entry->scaleX) ? 1 : _entry->scaleX));
        _animation->setScaleY(_animation->scaleY() * (std::isnan(_entry->scaleY) ? 1 : _entry->scaleY));
        play();
    }

    // Runs for new and reused animations alike, so it must reset whatever an earlier request left
    // behind.
    void play() {
        // A request without a colour leaves the skeleton in whatever skin it has.
        if (const std::string skin = withColor(_entry->skinName, _request.skinTypeId); !skin.empty()) {
            _animation->setSkin(skin);
        }
        // Reset before the callback, which may set its own rotation. Touch and position follow it,
        // so there the values given here win.
        _animation->setRotation(0);
        _request.playCallback(_animation);
        _animation->setTouchable(false);
        if (_request.position) {
            _animation->moveTo(_request.position->x, _request.position->y);
        }
        // Put on stage by a separate call, by which time the request may already have ended; show
        // checks for that.
        later(callback(this, &Playback::show), 0);
        // A loop has no end to wait for: the cap is cancelled, the pool lets go of the animation,
        // and the completion callback is not called.
        if (_entry->loop) {
            _cap->cancel();
            pool().release(_animation);
            _animation->setCurrentAnimationName(animationName());
            _animation->playAnimation(animationName());
        } else {
            // Clearing the name and the pose makes a reused skeleton begin afresh, not from where
            // its last blast ended.
            _animation->setCurrentAnimationName({});
            _animation->setToSetupPose();
            _animation->playOnce(animationName(), callback(this, &Playback::finish));
        }
    }

    const std::string& animationName() const {
        if (_request.animType == Request::EXPLOSION_ANIM_NAME) {
            return _entry->explosionAnimName;
        }
        // Any type other than explosion and respawn plays the idle animation. lengthOf chooses its
        // key by the same rule.
        return _request.animType == Request::RESPAWN_ANIM_NAME ? _entry->respawnAnimName : _entry->idleAnimName;
    }

    void show() {
        if (!_animation) {
            return;
        }
        if (_request.animContainer) {
            _request.animContainer->addChild(_animation);
        } else if (context().level().field) {
            context().level().field->layerForeground->addChild(_animation);
        } else {
            // The field went away in the meantime and no container was given, so nobody would own
            // the animation on stage.
            _animation->dispose();
        }
    }

    void finish() {
        // Both the cap and the animation's end lead here. Emptying the member first makes the
        // second call return at once, so the requester hears of the end one time.
        IBoneAnimation* animation = std::exchange(_animation, nullptr);
        if (!animation) {
            return;
        }
        _cap->cancel();
        // Called before the animation is given back, so a blast started from the callback cannot
        // be handed this same animation.
        _request.completeCallback.callOnce(_request.chipView);
        pool().giveBack(_entry->animUnique(), animation);
    }

    // A copy, since the playback outlasts the call that made it.
    Request _request;
    /// Shared with the other blasts of its kind, and only read.
    Ref<InGameAnimationProperties> _entry;
    /// Empty once the request has ended.
    Ref<IBoneAnimation> _animation;
    // Limits how long the request may last; while it is pending, onReady treats the request as
    // alive.
    Ref<DelayedCall> _cap;
};

} // namespace

void GameChipBlowAnimationManager::createBlowAnimation(const Request& request) {
    // Where nobody sees the field, a blow that calls nobody back would only be shown.
    if (!Display::mayBeSeen() && !request.playCallback && !request.onAddToStage && !request.completeCallback) {
        return;
    }
    if (request.delay > 0) {
        // The request is captured by value because the caller's may be gone by then. Whether the
        // blast is wanted is judged after the delay, by the chip's state at that time.
        later(callback([request] { createBlowAnimationFunc(request); }), request.delay);
    } else {
        createBlowAnimationFunc(request);
    }
}

void GameChipBlowAnimationManager::createBlowAnimationFunc(const Request& request) {
    const bool isWanted =
        !request.animName.empty() && !isSweptByLineDestroyer(request.chip) && !isThinnedOut(request.animName);
    // The decorations get the first chance at a wanted blast; once they accept it, they take over
    // the request.
    if (isWanted && IngameElementsDecorationsManager::createBlowDecoration(request)) {
        return;
    }
    const Value entry = isWanted ? Config::getAnimationConfig(request.animName)[BLOW_KEY] : Value();
    if (entry.isNull()) {
        // A blast that is unwanted or has no entry still reports completion, and at once, so that
        // whoever waits for it can go on.
        request.completeCallback(request.chipView);
    } else {
        make<Playback>(request, entry)->start();
    }
}

// Looks up the explosion's length once for each name and colour and then answers from the table.
// An entry without a skeleton gives 0.
double GameChipBlowAnimationManager::explosionLength(const std::string& animName, int skinTypeId) {
    std::map<std::pair<std::string, int>, double>& explosionLengths = ofLevel().explosionLengths;
    if (const auto known = explosionLengths.find({animName, skinTypeId}); known != explosionLengths.end()) {
        return known->second;
    }
    const Value entry = Config::getAnimationConfig(animName)[BLOW_KEY];
    const std::string skeleton = withColor(entry["skeletonName"].toString(), skinTypeId);
    const double seconds =
        skeleton.empty()
            ? 0
            : SkeletalAnimation::lengthOf(
                  skeleton,
                  entry["explosionAnimName"].valueOr(InGameAnimationProperties::DEFAULT_ANIMATION).toString());
    // One not yet loaded is looked up again.
    if (seconds > 0) {
        explosionLengths.emplace(std::pair{animName, skinTypeId}, seconds);
    }
    return seconds;
}

// Follows the order of createBlowAnimationFunc, decorations first and then the entry, but leaves
// out thinning and line destroyers: the answer is the length if the blast is shown.
double GameChipBlowAnimationManager::lengthOf(const Request& request) {
    if (request.animName.empty()) {
        return 0;
    }
    if (const std::optional<double> decoration = IngameElementsDecorationsManager::lengthOf(request)) {
        // An empty answer means that no decoration handles the request, while a negative one means
        // a decoration without an end.
        return *decoration < 0 ? UNENDING : *decoration;
    }
    const Value entry = Config::getAnimationConfig(request.animName)[BLOW_KEY];
    if (entry.isNull()) {
        return 0;
    }
    if (entry["loop"].toBool()) {
        return UNENDING;
    }
    const std::string_view key = request.animType == Request::EXPLOSION_ANIM_NAME ? "explosionAnimName"
                                 : request.animType == Request::RESPAWN_ANIM_NAME ? "respawnAnimName"
                                                                                  : "idleAnimName";
    const std::string skeleton = withColor(entry["skeletonName"].toString(), request.skinTypeId);
    const std::string animation = entry[key].valueOr(InGameAnimationProperties::DEFAULT_ANIMATION).toString();
    // Cut to the playback's cap, as a longer animation is ended there anyway.
    return skeleton.empty() ? 0 : std::min(SkeletalAnimation::lengthOf(skeleton, animation), Manager::MAX_SECONDS);
}

bool GameChipBlowAnimationManager::needDisposeAnimation(const std::string& atlasName) {
    return !AnimationsManager::isAtlasKept(atlasName);
}

void GameChipBlowAnimationManager::dispose() {
    Blasting& state = ofLevel();
    // Cancelled first, so that no delayed blast, cap or show runs on a pool that is being emptied.
    state.pending.cancel();
    AnimationsManager::releaseKeptAtlases();
    state.pool.clear();
    state.keptEntries.clear();
    state.explosionLengths.clear();
    IngameElementsDecorationsManager::destroy();
}

} // namespace skyrowan
