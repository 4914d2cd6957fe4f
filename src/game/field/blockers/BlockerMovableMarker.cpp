/*
 * Runs a target that rides on a carrier blocker and leaps from carrier to carrier, together with
 * the view that shows it. Constructing a marker enrols it with the level's manager, which later
 * gives it a carrier and tells it when to leap; the marker passes these cues on to its view.
 * Whether a hit counts, and what follows when a blocker is destroyed, is asked of the board's
 * `Markers` through the marker's record, so the record and `_targetBlocker` have to change
 * together. The view's particle is moved into a field layer and therefore needs its own placing
 * and disposal.
 */
#include "game/field/blockers/BlockerMovableMarker.h"

#include "engine/display/Image.h"
#include "foundation/config/Config.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/animation/bones/SkeletalAnimation.h"
#include "game/animation/particles/IParticleAnimation.h"
#include "game/field/blockers/BlockerMovableMarkerManager.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/assets/ImageManagerMobile.h"
#include "game/shell/sound/Sounds.h"
#include "game/shell/views/records/AnimationUIProperties.h"
#include "game/ui/views/builder/DialogUIBuilder.h"

namespace skyrowan {

namespace {

constexpr auto CLASS_ENTRY = "BlockerMovableMarker";
constexpr auto PICTURE = "blockerMovableMarker";

EventDispatcher& bus() {
    return context().bus();
}

/// The markers' settings as this game read them first.
struct ReadSettings {
    Ref<BlockerMovableMarkerConfig> entry;
};

} // namespace

void BlockerMovableMarkerConfig::describe(Members<BlockerMovableMarkerConfig>& members) {
    members.field("viewName", &BlockerMovableMarkerConfig::viewName);
    members.field("particlePath", &BlockerMovableMarkerConfig::particlePath);
    members.field("animationPath", &BlockerMovableMarkerConfig::animationPath);
    members.field("blowAnimName", &BlockerMovableMarkerConfig::blowAnimName);
    members.field("startMoveAnimName", &BlockerMovableMarkerConfig::startMoveAnimName);
    members.field("scale", &BlockerMovableMarkerConfig::scale);
}

// The settings are stored first because the lookups below, and the later methods, take their
// element names from `_config`. Either lookup may come back empty, so every use of the animation
// or the particle tests for it.
void BlockerMovableMarkerView::construct(Ref<BlockerMovableMarkerConfig> config) {
    _config = std::move(config);
    DialogView::construct(DialogView::configOf(_config->viewName));
    _animation = getAnimationByName(_config->animationPath);
    _particle = getParticleByName(_config->particlePath);
    // The particle stays still until a leap starts it.
    if (_particle) {
        _particle->stop();
    }
}

void BlockerMovableMarkerView::setParticleParent(DisplayObjectContainer* container) {
    if (const auto particle = getDisplayByName(_config->particlePath); particle && container) {
        container->addChild(particle);
    }
}

// The particle is placed before it plays, while the view still stands where the leap begins.
void BlockerMovableMarkerView::startMoveAnimation() {
    placeParticle();
    if (_particle) {
        _particle->play();
    }
    // `startMoveAnimName` is empty by default. The particle then runs until `stopMoveAnimation`,
    // which the manager hands over as the callback of the flight.
    if (_animation && _animation->isReady() && !_config->startMoveAnimName.empty()) {
        _animation->playOnce(_config->startMoveAnimName, callback(this, [this] {
                                 if (_particle) {
                                     _particle->stop();
                                 }
                             }));
    }
}

void BlockerMovableMarkerView::placeParticle() {
    // The particle lives in the field's decorations layer, so it stays where the marker leaps from.
    const auto particle = getDisplayByName(_config->particlePath);
    DisplayObjectContainer* layer = particle ? particle->parent() : nullptr;
    // There is nothing to place while the particle is still a direct child of this view, and no
    // common global space to convert through while the view is off the stage.
    if (!layer || layer == this || !stage()) {
        return;
    }
    // The middle is taken in the view's own coordinates, whose bounds need not start at 0: an x of
    // -10 and a width of 40 give 10. It then goes through global coordinates into those of the
    // layer.
    const Rectangle own = getBounds(this);
    const Point place = layer->globalToLocal(localToGlobal({own.x + own.width / 2, own.y + own.height / 2}));
    particle->moveTo(place.x, place.y);
}

void BlockerMovableMarkerView::stopMoveAnimation() {
    if (_particle) {
        _particle->stop();
    }
    if (_animation && _animation->isReady() && !_config->startMoveAnimName.empty()) {
        _animation->playOnce(_config->startMoveAnimName);
    }
}

void BlockerMovableMarkerView::doBlowAnimation() {
    if (_animation && _animation->isReady()) {
        _animation->playOnce(_config->blowAnimName);
    }
}

double BlockerMovableMarkerView::blowSeconds(const BlockerMovableMarkerConfig& config) {
    // The name is resolved for the orientation at the time of the call, so the length comes from
    // the record of that layout and needs no live view.
    const std::string name = getCorrectConfigName(config.viewName, DisplayManager::isLandscapeOrientation());
    const Ref<BaseUIProperties> record = UICreateHelper::elementRecord(name, config.animationPath);
    const auto* animation = as<AnimationUIProperties>(record.get());
    return animation ? SkeletalAnimation::lengthOf(animation->skeletonName, config.blowAnimName) : 0;
}

// Once it has moved to the field's layer, the particle is no longer among this view's children, so
// it is disposed of here. The exchange empties the field first, so a second call finds nothing to
// dispose of.
void BlockerMovableMarkerView::dispose() {
    if (const auto particle = std::exchange(_particle, nullptr)) {
        particle->dispose();
    }
    _animation = nullptr;
    DialogView::dispose();
}

const Ref<BlockerMovableMarkerConfig>& BlockerMovableMarker::config() {
    // `read` refers to the stored entry itself, so filling it once serves the later calls, and the
    // markers share one settings object.
    Ref<BlockerMovableMarkerConfig>& read = context().one<ReadSettings>().entry;
    if (!read) {
        read = make<BlockerMovableMarkerConfig>(Config::getAnimationConfig(CLASS_ENTRY));
    }
    return read;
}

void BlockerMovableMarker::construct(bool fromChild, int data) {
    BlockerTarget::construct(fromChild, data);
    // The manager holds the marker by `Ref` from here until `removeMarker` or the manager's own
    // end. Enrolment has to come before the game starts, when the manager looks for carriers.
    BlockerMovableMarkerManager::ofLevel()->addMarker(this);
}

void BlockerMovableMarker::initAssets(int) {
    setType(ChipTypes::MOVABLE_MARKER);
    setTypeId("tbmm");
    setMap("bmm");
    setAnimationType(CLASS_ENTRY);
    initSprite();
    setTaskAvailable();
}

void BlockerMovableMarker::initSprite() {
    const auto view = make<BlockerMovableMarkerView>(config());
    // A view without a size cannot be shown, so a plain picture stands in. `_markerView` then
    // stays null, which the animation methods read as having no animation.
    if (view->width() == 0 || view->height() == 0) {
        view->dispose();
        showSprite(ImageManagerMobile::createImage(PICTURE), 0);
        return;
    }
    _markerView = view;
    showSprite(view, 0);
    if (const auto& field = context().level().field) {
        view->setParticleParent(field->layerBallsDecorations);
    }
    // The configured scale multiplies the present one: 0.8 and 0.5 give 0.4.
    setOriginScale(originScale() * view->animScale());
    reset();
}

void BlockerMovableMarker::addListeners() {
    BlockerTarget::addListeners();
    bus().addEventListener(GameEvents::BLOCKER_DESTROYED, callback(this, &BlockerMovableMarker::onBlockerDestroyed));
}

void BlockerMovableMarker::removeListeners() {
    BlockerTarget::removeListeners();
    bus().removeEventListener(GameEvents::BLOCKER_DESTROYED, callback(this, &BlockerMovableMarker::onBlockerDestroyed));
    // This listener is added in `takeCarrierCell`, not in `addListeners`. It is removed here too,
    // for a marker that goes before the falls have ended.
    bus().removeEventListener(GameEvents::ALL_BALLS_FELLDOWN, callback(this, &BlockerMovableMarker::onFallsEnded));
}

// Changes the carrier in the view and in the board's record together; null clears both and makes
// the marker touchable again.
void BlockerMovableMarker::setTargetBlocker(Ref<BlockerMobile> carrier) {
    _targetBlocker = std::move(carrier);
    Markers::ride(record(), _targetBlocker ? &_targetBlocker->record() : nullptr);
    // A rider lets touches through to the chips around.
    setTouchable(!_targetBlocker);
}

void BlockerMovableMarker::onBlockerDestroyed(GameChip* blocker) {
    if (blocker) {
        // The event may concern a blocker elsewhere, so the board gets both records to compare,
        // and answers through `takeCarrierCell`.
        Markers::carrierLeaves(record(), blocker->record(), *this);
    }
}

void BlockerMovableMarker::takeCarrierCell(GridPoint cell) {
    bus().removeEventListener(GameEvents::BLOCKER_DESTROYED, callback(this, &BlockerMovableMarker::onBlockerDestroyed));
    // The carrier has left the blockers' grid, so the marker takes its place there.
    context().level().field->moveMarker(this, cell);
    // `_targetBlocker` stays set while the balls fall; `onFallsEnded` clears it, once.
    bus().addEventListener(GameEvents::ALL_BALLS_FELLDOWN, callback(this, &BlockerMovableMarker::onFallsEnded));
}

void BlockerMovableMarker::onFallsEnded() {
    bus().removeEventListener(GameEvents::ALL_BALLS_FELLDOWN, callback(this, &BlockerMovableMarker::onFallsEnded));
    setTargetBlocker(nullptr);
}

void BlockerMovableMarker::onBallBlow(BallMobile* ball) {
    // The board is asked here and again in `blow`, since `blow` can also be called without a blown
    // ball.
    if (Markers::takesHit(record())) {
        BlockerMobile::onBallBlow(ball);
    }
}

void BlockerMovableMarker::blow() {
    if (Markers::takesHit(record())) {
        BlockerTarget::blow();
    }
}

double BlockerMovableMarker::blowAnimation() {
    playSoundDie();
    // The blow takes what it lasts in its skeleton's file, on the board's clock, whatever the view does; a marker
    // shown as a plain picture has none.
    if (!playBlowAnimation() || !_markerView) {
        return 0;
    }
    _markerView->doBlowAnimation();
    return BlockerMovableMarkerView::blowSeconds(*config());
}

void BlockerMovableMarker::playSoundDie() {
    context().get<Sounds>().playSound("sound_target_movable_marker");
}

void BlockerMovableMarker::playSoundMove() {
    context().get<Sounds>().playSound("sound_target_movable_marker_move");
}

void BlockerMovableMarker::playStartMoveAnimation() {
    playSoundMove();
    if (_markerView) {
        _markerView->startMoveAnimation();
    }
}

void BlockerMovableMarker::playStopMoveAnimation() {
    if (_markerView) {
        _markerView->stopMoveAnimation();
    }
}

void BlockerMovableMarker::destroy() {
    // The cell is cleared only if it still holds this marker, so another one that has taken it is
    // left alone.
    if (const auto& field = context().level().field; field && field->markers[position()] == this) {
        field->removeMarker(this);
    }
    _targetBlocker = nullptr;
    BlockerTarget::destroy();
    if (const auto view = std::exchange(_markerView, nullptr)) {
        view->dispose();
    }
    // This comes last because the manager's `Ref` may be the one that keeps this object alive.
    BlockerMovableMarkerManager::removeMarker(this);
}

} // namespace skyrowan
