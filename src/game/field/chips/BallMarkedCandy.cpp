/*
 * Links marked candies to the board and builds their picture. For the level, it reads the supply
 * settings, registers the board's rule for spawned chips and reports each new turn to the supply.
 * Each candy adds itself to the board's count when built and takes itself off once when destroyed.
 * Its picture is a container with a plain ball below and the marker on top, and its burst and
 * sound come at the end of the removal.
 */
#include "game/field/chips/BallMarkedCandy.h"

#include "engine/display/Image.h"
#include "game/board/MarkedCandies.h"
#include "game/board/SpawnTakers.h"
#include "game/board/Spawns.h"
#include "game/field/effects/GameChipBlowAnimationManager.h"
#include "game/field/effects/GameChipView.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/field/model/CreationCellMobile.h"
#include "game/field/model/FieldConfig.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/assets/ImageManagerMobile.h"
#include "game/shell/assets/SubTexturesConfig.h"
#include "game/shell/sound/Sounds.h"

namespace skyrowan {

// Without a level, or with settings that are not a map, both numbers become 0. Whatever is joined
// and listened to here has to be undone in `deinitialize`.
void BallMarkedCandy::initialize() {
    const auto& level = context().flags().currentLevel;
    const Value settings = level ? level->getSettingsForBlocker(SETTINGS_KEY) : Value();
    const auto setting = [&settings](std::string_view key) { return settings.isMap() ? settings[key].toInt() : 0; };
    Spawns::Supply& supply = MarkedCandies::ofLevel().supply;
    supply.every = setting("spawn");
    supply.most = setting("max");
    SpawnTakers::ofGame().join(&MarkedCandies::takeSpawned);
    context().bus().addEventListener(GameEvents::NEW_TURN_READY, callback(newTurnReady));
}

void BallMarkedCandy::deinitialize() {
    // Resets the count along with the supply.
    MarkedCandies::ofLevel() = {};
    SpawnTakers::ofGame().leave(&MarkedCandies::takeSpawned);
    context().bus().removeEventListener(GameEvents::NEW_TURN_READY, callback(newTurnReady));
}

int BallMarkedCandy::count() {
    return MarkedCandies::ofLevel().count;
}

void BallMarkedCandy::setCount(int value) {
    // Not below 0: a candy destroyed after the teardown's reset would otherwise take the count
    // from 0 to -1.
    MarkedCandies::ofLevel().count = std::max(value, 0);
}

int BallMarkedCandy::maxAmount() {
    return MarkedCandies::ofLevel().supply.most;
}

void BallMarkedCandy::newTurnReady() {
    // Comes with each ready turn, which is how the supply learns that a move was spent.
    Spawns::moveSpent(MarkedCandies::ofLevel().supply);
}

// One candy

void BallMarkedCandy::construct(int colorId, bool) {
    BallMobile::construct(colorId, true);
    setType(ChipTypes::MARKED_CANDY);
    setAnimationType(ANIMATION_TYPE);
    setOriginScale(FieldConfig::ofGame()->ballsScale);
    setCount(count() + 1);
    // Pairs with the count raised above; `destroy` lowers the count only while this is set.
    _isCounted = true;
    // Has to precede `setTaskAvailable`, which does not look at the level's goals while the type
    // id is empty.
    setTypeId(GOAL_KEY);
    setClipName(CLIP_NAME);
    const auto container = make<Sprite>();
    const auto ball = ImageManagerMobile::createImage(SubTexturesConfig::BALL_TEXTURE + std::to_string(colorId));
    ball->alignPivot();
    container->addChild(ball);
    setTaskAvailable();
    showSprite(container);
    // Only after `showSprite`, because the marker is added to the container that is then the
    // chip's sprite.
    initMarker();
    setTaskAvailable();
}

// A view without a size cannot show the mark, so a still image of the clip takes its place.
Ref<DisplayObject> BallMarkedCandy::createMarkerView() const {
    auto view = make<GameChipView>(GameChipView::configOf(MARKER_VIEW));
    if (view->width() > 0 && view->height() > 0) {
        return view;
    }
    return ImageManagerMobile::createImage(std::string(CLIP_NAME));
}

void BallMarkedCandy::initMarker() {
    _marker = createMarkerView();
    _marker->alignPivot();
    // Divides out the text scale: a marker at scale 1 with a text scale of 2 is set to 0.5.
    _marker->setScale(_marker->scaleX() / DisplayManager::textScale());
    if (auto* container = as<Sprite>(sprite())) {
        container->addChild(_marker);
    }
}

void BallMarkedCandy::setTaskAvailable() {
    const auto& level = context().flags().currentLevel;
    if (!isTaskAvailable() && !typeId().empty() && level) {
        setIsTaskAvailable(level->lockerConditions().has(GOAL_KEY) || level->bossModeConditions().has(GOAL_KEY));
    }
    BallMobile::setTaskAvailable();
}

void BallMarkedCandy::blow() {
    strikeOnBoard();
}

void BallMarkedCandy::taskBallBlow() {
    const Ref<FlyingObjectConfig> flight = getFlyChipConfig(ANIMATION_TYPE, true);
    context().level().field->taskBallBlow(this, true, flight.get());
}

Ref<DisplayObject> BallMarkedCandy::compositeView() {
    if (!isTaskAvailable()) {
        return ImageManagerMobile::createImage(SubTexturesConfig::BALL_TEXTURE + std::to_string(colorId()));
    }
    auto marker = createMarkerView();
    // The still image that may stand in for the marker has no flying animation to play.
    if (auto* view = as<GameChipView>(marker)) {
        view->playFlyingTargetAnimation();
    }
    return marker;
}

void BallMarkedCandy::createIdleAnimation(const Value&) {
    if (auto* view = as<GameChipView>(_marker)) {
        view->startIdleAnimation();
    }
}

void BallMarkedCandy::onRemovalEnd() {
    BallMobile::onRemovalEnd();
    animateRemoveMarkerBg();
}

void BallMarkedCandy::playSoundDestroy() {
    context().get<Sounds>().playSound("sound_destroy_marked_candy");
}

void BallMarkedCandy::animateRemoveMarkerBg() {
    // The sound plays even when no burst does. The burst needs a valid colour and a field, and is
    // that of a plain ball of the same colour; the flag is cleared afterwards so that it is not
    // requested again.
    playSoundDestroy();
    if (playBlowAnimation() && ChipTypes::isColorValid(colorId()) && context().level().field) {
        requestBlowAnimation("BallMobile", colorId());
    }
    setPlayBlowAnimation(false);
}

void BallMarkedCandy::destroyMarker() {
    if (_marker) {
        std::exchange(_marker, nullptr)->removeFromParent(true);
    }
}

void BallMarkedCandy::destroy() {
    // Clears the mark as it reads it, so a second `destroy` does not lower the count again.
    if (std::exchange(_isCounted, false)) {
        setCount(count() - 1);
    }
    destroyMarker();
    BallMobile::destroy();
}

} // namespace skyrowan
