/*
 * Lays friends' pictures out in a row and moves or scales that row as one. Every move ends in
 * complete(), which stores the new level id before calling back; an animated one gets there by a
 * delayed call that lasts as long as its tween. Tweens and delayed calls are held in _pending,
 * which dispose() cancels before the base class is disposed of.
 */
#include "game/map/markers/LevelViewFriends.h"

#include "engine/time/Clock.h"
#include "game/map/markers/LevelViewFriend.h"

namespace skyrowan {

void LevelViewFriends::construct(int levelId) {
    Sprite::construct();
    _levelId = levelId;
}

void LevelViewFriends::dispose() {
    _pending.cancel();
    Clock::main().removeTweens(this);
    Sprite::dispose();
}

void LevelViewFriends::setViews(const std::vector<std::string>& urls) {
    for (std::size_t index = 0; index < urls.size(); ++index) {
        const auto picture = make<LevelViewFriend>();
        picture->setPhoto(urls[index]);
        picture->alignPivot();
        // Pictures 50 wide are 50 + 10 = 60 apart, so they stand at 0, 60 and 120.
        picture->moveTo((picture->width() + picture->width() / 5) * static_cast<double>(index), 0);
        addChild(picture);
    }
}

// During an animated move levelId() still gives the old level; it changes on completion.
void LevelViewFriends::moveTo(std::optional<Point> target, int levelId, Callback<> onComplete, bool isAnimate) {
    if (!target) {
        complete(levelId, onComplete);
        return;
    }
    if (!isAnimate) {
        Sprite::moveTo(target->x, target->y);
        complete(levelId, onComplete);
        return;
    }
    // A second move replaces the first one's tween, but each completes on its own time.
    Clock::main().removeTweens(this);
    _pending.hold(Clock::main().tween(this, MOVE_SECONDS, MOVE_EASING)).moveTo(target->x, target->y);
    _pending.hold(Clock::main().delayCall(
        callback(this, [this, levelId, onComplete] { complete(levelId, onComplete); }), MOVE_SECONDS));
}

void LevelViewFriends::complete(int levelId, const Callback<>& onComplete) {
    _levelId = levelId;
    if (onComplete) {
        onComplete();
    }
}

void LevelViewFriends::setGroupScale(double scale) {
    _scaleOverride = scale;
    applyScale();
    // The repeats read _scaleOverride when they run, so those left from an earlier call apply the
    // newest scale.
    for (const double seconds : SCALE_REPEATS) {
        _pending.hold(Clock::main().delayCall(callback(this, &LevelViewFriends::applyScale), seconds));
    }
}

/// Pictures that arrive later change the unscaled size, so the size is taken afresh each time.
void LevelViewFriends::applyScale() {
    const double scale = *_scaleOverride;
    // At scale 0.5 a width of 100 is 200 unscaled, so a new scale of 0.8 makes it 160.
    const Point unscaled{width() / scaleX(), height() / scaleY()};
    setWidth(unscaled.x * scale);
    setHeight(unscaled.y * scale);
    setScale(scale);
}

} // namespace skyrowan
