/*
 * Dresses the level screen while a booster is armed: a mask with the field left open, the
 * booster's slot lifted above it, particles around both, and lights. show() first undoes what the
 * last call built, except for the mask and lights on a switch of boosters, and then builds on a
 * layer that it keeps between calls. hide() clears the layer, and the stop of the state removes
 * it. _motions holds the tweens and delayed calls, whose callbacks carry places in _emitters, so
 * the two are dropped together.
 */
#include "game/rules/boosters/BoosterDecoration.h"

#include "engine/time/Clock.h"
#include "engine/time/Tween.h"
#include "foundation/config/Config.h"
#include "game/animation/particles/ParticleBasedAnimation.h"
#include "game/field/effects/LightAnimation.h"
#include "game/field/features/FieldFrame.h"
#include "game/field/match/FieldMobile.h"
#include "game/rules/boosters/BoosterDecorationConfig.h"
#include "game/rules/boosters/BoosterSlotView.h"
#include "game/session/BoosterEvent.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/session/TutorialGate.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/layout/stageSize.h"
#include "game/shell/states/StateMachine.h"
#include "game/shell/states/StateView.h"
#include "game/ui/panels/StatePanels.h"
#include "game/ui/widgets/Spotlight.h"

#include <cmath>
#include <numbers>

namespace skyrowan {
namespace {

constexpr auto CONFIG_NAME = "BoostersFieldDecoration";

// Gives null for an id that is not positive, outside the game state, or when the screen has no
// such panel.
BoosterSlotView* slotOf(int boosterId) {
    if (boosterId <= 0 || !MobileRoot::isInGameState()) {
        return nullptr;
    }
    StateView* screen = MobileRoot::instance().getCurrentStateView();
    auto* panel = screen ? as<BoosterSlots>(screen->panels()->getPanelController(BoosterSlots::PANEL_NAME)) : nullptr;
    return panel ? panel->getSlotByBoosterId(boosterId) : nullptr;
}

Clock* fieldClock() {
    return context().level().field ? &context().level().field->animationClock() : nullptr;
}

} // namespace

void BoosterDecoration::construct() {
    const Value entry = Config::getDisplayConfig(CONFIG_NAME);
    _config = make<BoosterDecorationConfig>(entry);
    // A missing entry turns the decoration off, whatever the record's default says.
    _enabled = !entry.isNull() && _config->enabled;
}

bool BoosterDecoration::isBlockedByTutorial() const {
    return context().get<TutorialGate>().isStepShowing();
}

/// A switch from one armed booster to another keeps the mask, and the cancel of the first that follows it must not
/// take it away.
void BoosterDecoration::show(int boosterId) {
    // Shown for 122 and then called for 123, this is false and the mask stays. Called for 122
    // again, it is true and all is rebuilt.
    _hideEnabled = !(_isShown && boosterId != _boosterId);
    // The slot goes back even on a switch, since only one lifted slot can be remembered.
    returnSlot();
    removeEmitters();
    if (_hideEnabled) {
        removeMask();
        LightAnimation::ofLevel().hide(false);
    }
    _boosterId = boosterId;
    if (!_enabled || isBlockedByTutorial()) {
        return;
    }
    listen();
    createLayer();
    if (_view) {
        // The layer may be older than other children of the screen, so it is moved to the top
        // again.
        _view->parent()->setChildIndex(_view, _view->parent()->numChildren() - 1);
        // The slot is lifted before its emitters are made, as createSlotEmitters() measures the
        // lifted view and does nothing without one.
        liftSlot();
        createMask();
        createFieldEmitters();
        createSlotEmitters();
    }
    if (!_config->lightsConfigName.empty()) {
        LightAnimation::ofLevel().show(_config->lightsConfigName);
    }
    _isShown = true;
}

/// A cancel that a switch of boosters has held back lets the next one through.
void BoosterDecoration::hide(int boosterId) {
    // An id above zero is not held back and hides at once.
    if (!_hideEnabled && boosterId <= 0) {
        _hideEnabled = true;
        return;
    }
    _listeners.cancel();
    clear();
    _isShown = false;
}

void BoosterDecoration::clear() {
    returnSlot();
    removeEmitters();
    removeMask();
    LightAnimation::ofLevel().hide(false);
}

void BoosterDecoration::listen() {
    // show() can run many times, so the earlier listeners go first and none is called twice.
    _listeners.cancel();
    EventDispatcher& bus = context().bus();
    _listeners.listen(bus, BoosterEvent::BOOSTER_CANCELED, callback(this, &BoosterDecoration::onCanceled));
    _listeners.listen(bus, GameEvents::ORIENTATION_CHANGED, callback(this, &BoosterDecoration::onOrientationChanged));
    if (MobileRoot::hasInstance()) {
        // Held apart from the other listeners, which hide() cancels: the layer outlives hide() and
        // still has to be removed when the state stops.
        _rootListener.cancel();
        _rootListener.listen(MobileRoot::instance(), StateMachine::STATE_STOPPED,
                             callback(this, &BoosterDecoration::onStateStopped));
    }
}

void BoosterDecoration::createLayer() {
    StateView* screen = MobileRoot::hasInstance() ? MobileRoot::instance().getCurrentStateView() : nullptr;
    if (_view || !screen) {
        return;
    }
    _view = make<Sprite>();
    screen->addChild(_view);
}

void BoosterDecoration::liftSlot() {
    BoosterSlotView* slot = slotOf(_boosterId);
    DisplayObjectContainer* lifted = slot ? slot->view() : nullptr;
    if (!lifted || !lifted->parent() || lifted->parent() == _view) {
        return;
    }
    _slot = slot;
    _liftedView = lifted;
    _slotParent = lifted->parent();
    _slotIndex = lifted->parent()->getChildIndex(lifted);
    // Measured before the view changes parent, since its place and scale on the stage depend on
    // the old one.
    const Point pivot = lifted->localToGlobal({lifted->pivotX(), lifted->pivotY()});
    const Matrix own = lifted->getTransformationMatrix(nullptr);
    const Matrix layer = _view->getTransformationMatrix(nullptr);
    slot->removeTween();
    // Keeps the size on the stage: a view drawn at 1.5 on a layer at 0.5 gets scale 3, and 3 × 0.5
    // is 1.5 again. The matrix fields equal the scales only while nothing is rotated.
    lifted->setScaleX(own.a / layer.a);
    lifted->setScaleY(own.d / layer.d);
    if (!_carrier) {
        _carrier = make<Sprite>();
    }
    _carrier->addChild(lifted);
    _view->addChild(_carrier);
    const Point inLayer = _view->globalToLocal(pivot);
    // The view keeps its own x and y, so the carrier makes up the difference: for a pivot at 300
    // and a view at x 40, the carrier goes to 260.
    _carrier->moveTo(inLayer.x - lifted->x(), inLayer.y - lifted->y());
    slot->tweenBoosterIcon();
}

void BoosterDecoration::returnSlot() {
    // The members are emptied first, so a repeated call finds nothing to return.
    const Ref<DisplayObjectContainer> lifted = std::exchange(_liftedView, nullptr);
    const Ref<DisplayObjectContainer> parent = _slotParent.get();
    const Ref<BoosterSlotView> slot = std::exchange(_slot, nullptr);
    _slotParent = nullptr;
    // The panel may have changed meanwhile. With index 4, a parent of three children is refused,
    // while one of four takes the view back as its last child.
    if (!lifted || !parent || parent->numChildren() < _slotIndex || !slot || slot->view() != lifted) {
        return;
    }
    slot->removeTween();
    const Matrix parentMatrix = parent->getTransformationMatrix(nullptr);
    const Matrix layer = _view ? _view->getTransformationMatrix(nullptr) : parentMatrix;
    // Reverses the scaling of liftSlot(): 3 on a layer at 0.5 under a parent at 0.75 becomes 3 ×
    // 0.5 / 0.75 = 2. Without a layer the factor is 1.
    lifted->setScaleX(lifted->scaleX() * layer.a / parentMatrix.a);
    lifted->setScaleY(lifted->scaleY() * layer.d / parentMatrix.d);
    lifted->moveTo(slot->viewPosition().x, slot->viewPosition().y);
    parent->addChildAt(lifted, _slotIndex);
    if (slot->selected()) {
        slot->tweenBoosterIcon();
    }
}

void BoosterDecoration::createMask() {
    FieldMobile* field = context().level().field;
    if (!_config->mask || !field || !_view) {
        return;
    }
    // A mask kept through a switch only returns to the bottom of the layer, below the newly lifted
    // slot.
    if (_mask) {
        _view->addChildAt(_mask, 0);
        return;
    }
    const SubstrateConfig& look = *_config->mask;
    const Point size = stageSize();
    _mask = make<Spotlight>(size.x, size.y, look.color, look.alpha);
    _mask->setTouchable(look.touchable);
    _view->addChildAt(_mask, 0);
    FieldFrame* frame = field->layerFieldFrame;
    if (frame) {
        // The substrate is visible just while update() works from the frame, and is hidden again
        // right after.
        frame->setSubstrateVisible(true);
    }
    _mask->update({frame ? static_cast<DisplayObject*>(frame) : field}, _view);
    if (frame) {
        frame->setSubstrateVisible(false);
    }
    // Only the first mask fades in. The exchange runs before the delay is looked at, so a first
    // mask without a delay uses up the fade too.
    if (!std::exchange(_hasFaded, true) && look.delay > 0) {
        _mask->setAlpha(0);
        _motions.hold(field->animationClock().tween(_mask, look.delay).fadeTo(1));
    }
}

void BoosterDecoration::removeMask() {
    if (const auto mask = std::exchange(_mask, nullptr)) {
        mask->removeFromParent(true);
    }
}

// Needs the layer, which both callers test for.
Ref<ParticleBasedAnimation> BoosterDecoration::createEmitter(const FieldFrameParticlesConfig& config) const {
    const auto emitter = make<ParticleBasedAnimation>();
    emitter->setTextureScale(config.textureScale);
    emitter->init(config.pex, config.texture);
    emitter->play();
    emitter->setScaleX(config.scaleX * DisplayManager::textScale());
    emitter->setScaleY(config.scaleY * DisplayManager::textScale());
    emitter->setTouchable(false);
    emitter->alignPivot();
    _view->addChild(emitter);
    return emitter;
}

void BoosterDecoration::createFieldEmitters() {
    FieldMobile* field = context().level().field;
    if (!field || !_view || _config->particlesField.empty()) {
        return;
    }
    _corners = FieldFrameHelper::getCornerPoints();
    if (_corners.size() < 3) {
        return;
    }
    for (const auto& config : _config->particlesField) {
        if (config->pex.empty() || config->texture.empty()) {
            continue;
        }
        const auto emitter = createEmitter(*config);
        const Rectangle area = field->layerCells->getBounds(_view);
        emitter->moveTo(area.x + _corners[0].x, area.y + _corners[0].y);
        // The callbacks know the emitter by its place in the list, so entries must not be removed
        // singly while motions run.
        const std::size_t index = _emitters.size();
        _emitters.push_back({emitter, config});
        if (Clock* clock = fieldClock()) {
            _motions.hold(
                clock->delayCall(callback(this, [this, index] { moveAlongOutline(index, 0, 0); }), config->delay));
        }
    }
}

/// The number of cells between two corners sets the pace, so the emitter runs the outline evenly.
void BoosterDecoration::moveAlongOutline(std::size_t index, int corner, int previous) {
    FieldMobile* field = context().level().field;
    Clock* clock = fieldClock();
    if (!field || !clock || index >= _emitters.size()) {
        return;
    }
    const Emitter& emitter = _emitters[index];
    const FieldConfig& cells = *FieldMobile::config();
    const Point step = _corners[corner] - _corners[previous];
    // Corners 240 apart with cells 60 wide give 4, and at a speed of 0.5 the leg takes 2 seconds.
    // The first call has the same corner twice, so its count is 0 and it leads straight on to the
    // next corner.
    const double count =
        std::max(std::round(std::abs(step.x) / cells.cellSizeX), std::round(std::abs(step.y) / cells.cellSizeY));
    // Read afresh for each leg, so the emitter follows a field that has moved.
    const Rectangle area = field->layerCells->getBounds(_view);
    const Point to{area.x + _corners[corner].x * field->scaleX(), area.y + _corners[corner].y * field->scaleY()};
    const int corners = static_cast<int>(_corners.size());
    // Adding the number of corners keeps the backward step from going negative: with four, 0 leads
    // to (0 - 1 + 4) % 4 = 3.
    const int next = (corner + (emitter.config->moveClockwise ? 1 : -1) + corners) % corners;
    _motions.hold(
        clock->tween(emitter.animation, emitter.config->speed * count)
            .moveTo(to.x, to.y)
            .setOnComplete(callback(this, [this, index, next, corner] { moveAlongOutline(index, next, corner); })));
}

void BoosterDecoration::createSlotEmitters() {
    if (!_liftedView || !_view || _config->particlesBooster.empty()) {
        return;
    }
    for (const auto& config : _config->particlesBooster) {
        if (config->pex.empty() || config->texture.empty()) {
            continue;
        }
        const auto emitter = createEmitter(*config);
        const Rectangle slot = _liftedView->getBounds(_view);
        // Offsets count from the slot's middle in parts of its size: for a slot at x 100 that is
        // 80 wide, 0 gives 140 and 0.5 gives 180.
        emitter->moveTo(slot.x + slot.width * (0.5 + config->startX), slot.y + slot.height * (0.5 + config->startY));
        const std::size_t index = _emitters.size();
        _emitters.push_back({emitter, config});
        if (config->moveRadius > 0) {
            // A pivot off the emitter's middle makes its rotation a circle about the slot. A
            // radius of 0.5, a width of 80 and a scale of 2 move the pivot by 20, which is drawn
            // as 40.
            emitter->setPivotX(emitter->pivotX() + config->moveRadius * slot.width / emitter->scaleX());
            turnAboutSlot(index);
        }
    }
}

void BoosterDecoration::turnAboutSlot(std::size_t index) {
    Clock* clock = fieldClock();
    if (!clock || index >= _emitters.size()) {
        return;
    }
    const Emitter& emitter = _emitters[index];
    // The speed is the time of half a turn, so a value of 2 makes a full circle in 4 seconds. Each
    // half starts from the rotation reached.
    const double halfTurn = emitter.config->moveClockwise ? std::numbers::pi : -std::numbers::pi;
    _motions.hold(clock->tween(emitter.animation, emitter.config->speed)
                      .animate("rotation", emitter.animation->rotation() + halfTurn)
                      .setOnComplete(callback(this, [this, index] { turnAboutSlot(index); })));
}

void BoosterDecoration::removeEmitters() {
    // Cancelled before the list is emptied, so no callback arrives for an emitter that is gone.
    _motions.cancel();
    for (const Emitter& emitter : std::exchange(_emitters, {})) {
        emitter.animation->removeFromParent(true);
    }
    // The cancel also stops the mask's fade, and a mask kept through a switch would otherwise stay
    // half transparent.
    if (_mask && _mask->alpha() < 1) {
        _mask->setAlpha(1);
    }
}

void BoosterDecoration::onOrientationChanged() {
    removeMask();
    // The same id is no switch, so the slot, mask and emitters are all measured anew for the
    // turned screen.
    show(_boosterId);
}

void BoosterDecoration::onStateStopped() {
    _rootListener.cancel();
    // After a switch of boosters this hide may be held back, so the teardown is repeated below in
    // full.
    hide(CANCEL);
    _listeners.cancel();
    clear();
    _isShown = false;
    // The layer goes last, once clear() has returned the slot to its panel; otherwise the slot
    // would be removed along with it.
    if (const auto layer = std::exchange(_view, nullptr)) {
        layer->removeFromParent(true);
    }
}

} // namespace skyrowan
