/*
 * Covers part of the map with configured parts, moves them idly and, once told to open, waits for
 * their opening motions before the cover is taken away. Parts are fetched, sorted by layer and
 * shown; each then starts the motions of one named group, idle or open. Opening counts the motions
 * it started, and their end callbacks count back to zero. Disposal, rebuilding and a completed
 * opening with a callback share one clean-up, which also forgets that callback.
 */
#include "game/map/decorations/EpisodeContentLocker.h"

#include "engine/display/Sprite3D.h"
#include "engine/time/Clock.h"
#include "game/animation/actions/TweenPackage.h"
#include "game/map/decorations/ILockerDecoration.h"
#include "game/map/decorations/MapDecorationsHelper.h"
#include "game/session/Context.h"

#include <algorithm>

namespace skyrowan {
namespace {

constexpr auto IDLE_GROUP = "idle";
constexpr auto OPEN_GROUP = "open";

// The holder takes over the sprite's place and pivot, and the sprite's own are zeroed so that they
// don't count twice. The tilt thus turns about the point where the sprite was anchored.
Ref<DisplayObject> tilted(Sprite& sprite, double degrees) {
    const auto holder = make<Sprite3D>();
    holder->moveTo(sprite.x(), sprite.y());
    holder->setPivotX(sprite.pivotX());
    holder->setPivotY(sprite.pivotY());
    holder->setRotationX(toRadians(degrees));
    sprite.moveTo(0, 0);
    sprite.setPivotX(0);
    sprite.setPivotY(0);
    holder->addChild(&sprite);
    return holder;
}

Tween& plainTween(Sprite& sprite, const ContentLockerTweenProperties& record) {
    Tween& tween =
        Clock::main().tween(&sprite, record.duration, record.transition.empty() ? "linear" : record.transition);
    tween.setRepeatCount(record.repeatCount).setReverse(record.reverse);
    // A negative alpha means no fade, since 0 is a valid target.
    if (record.alpha >= 0) {
        tween.fadeTo(record.alpha);
    }
    // Scale and displacement are relative to the sprite's present state: a scale of 0.5 with a
    // record of 2 ends at 1, and an x of 100 displaced by -30 ends at 70.
    if (record.scale) {
        tween.animate("scaleX", sprite.scaleX() * record.scale->x).animate("scaleY", sprite.scaleY() * record.scale->y);
    }
    if (record.displacement) {
        tween.moveTo(sprite.x() + record.displacement->x, sprite.y() + record.displacement->y);
    }
    return tween;
}

} // namespace

void EpisodeContentLocker::construct(const std::string& type, int episodeId) {
    Sprite::construct();
    // Only an episode's cover keeps its id, which makes `reinit` do nothing for the other types.
    _episodeId = type == EPISODES_LOCKER ? episodeId : 0;
    build(type, episodeId);
}

void EpisodeContentLocker::dispose() {
    clear();
    Sprite::dispose();
}

void EpisodeContentLocker::open(Callback<> onOpened) {
    _onOpened = std::move(onOpened);
    _motions.cancel();
    // Each opening has its own number, so a late callback from opening 1 is ignored once opening 2
    // has begun and can't reduce its count.
    const auto countDown = [this, opening = ++_openings] {
        if (opening == _openings && --_activeTweens <= 0) {
            completeOpening();
        }
    };
    _activeTweens = 0;
    for (const auto& part : _parts) {
        _activeTweens += tweenPart(*part, OPEN_GROUP, callback(this, countDown));
    }
    if (_activeTweens == 0) {
        completeOpening();
    }
}

void EpisodeContentLocker::reinit() {
    if (_episodeId > 0) {
        clear();
        build(EPISODES_LOCKER, _episodeId);
    }
}

void EpisodeContentLocker::build(const std::string& type, int episodeId) {
    std::optional<MapDecorationsHelper::LockerParts> parts;
    if (episodeId > 0) {
        parts =
            MapDecorationsHelper::getContentLockerAnimation(type + std::to_string(episodeId), context().flags().realm);
    }
    if (!parts) {
        parts = MapDecorationsHelper::getContentLockerAnimation(type, context().flags().realm);
    }
    _parts = parts.value_or(MapDecorationsHelper::LockerParts{});
    // Lower layers are added first and so lie behind; the stable sort keeps the configured order
    // within a layer.
    std::ranges::stable_sort(_parts, {}, [](const auto& part) { return part->layer; });
    for (const auto& part : _parts) {
        if (part->isReady()) {
            show(*part);
        }
    }
}

void EpisodeContentLocker::show(ILockerDecoration& part) {
    addChild(part.angle3dX == 0 ? &part.sprite() : tilted(part.sprite(), part.angle3dX).get());
    if (!part.tweens.empty()) {
        tweenPart(part, IDLE_GROUP, {});
    }
}

/// Gives how many times it will call back.
int EpisodeContentLocker::tweenPart(ILockerDecoration& part, std::string_view group, const Callback<>& onEnded) {
    int started = 0;
    for (const auto& record : part.tweens) {
        started += record && record->groupName == group && startTween(part.sprite(), *record, onEnded);
    }
    // A view runs its group itself and gives only a length in seconds, so one delayed call stands
    // for the whole group and counts as one motion.
    auto* view = as<ContentLockerView>(&part.sprite());
    if (const double seconds = view ? view->startTweensGroup(group) : 0; seconds > 0 && onEnded) {
        _motions.hold(Clock::main().delayCall(onEnded, seconds));
        ++started;
    }
    return started;
}

bool EpisodeContentLocker::startTween(Sprite& sprite, const ContentLockerTweenProperties& record,
                                      const Callback<>& onEnded) {
    // A record without a configured animation is a plain tween. One with no duration starts
    // nothing and reports false, or the opening would wait for an end that never comes.
    if (record.configName.empty()) {
        if (record.duration > 0) {
            _motions.hold(plainTween(sprite, record).setOnComplete(onEnded));
        }
        return record.duration > 0;
    }
    const Ref<TweenPackage> package = TweenPackage::tween(&sprite, record.configName, onEnded, {}, true);
    if (package) {
        _packages.push_back(package);
        package->start();
    }
    return package != nullptr;
}

void EpisodeContentLocker::completeOpening() {
    // Copied because `clear` empties the member, and called last, when the cover has already left
    // its parent.
    if (const Callback<> onOpened = _onOpened) {
        clear();
        removeFromParent();
        onOpened();
    }
}

void EpisodeContentLocker::clear() {
    // Dropped first, so that a motion that reports its end while being stopped finds no opening to
    // complete.
    _onOpened = nullptr;
    _motions.cancel();
    for (const auto& package : std::exchange(_packages, {})) {
        package->stop();
    }
    // A tilted part sits in a holder, so it is taken out of that here; the holders go with the
    // remaining children below. Emptying the list beforehand keeps the loop unaffected by changes
    // made during removal.
    for (const auto& part : std::exchange(_parts, {})) {
        part->sprite().removeFromParent(true);
    }
    removeChildren(0, -1, true);
}

} // namespace skyrowan
