/*
 * Acts out a booster's use by following the booster events on the context's bus. Selection brings
 * the view into the layer above the game, use plays the drop and hands the booster on, and
 * application or cancelling puts the view away. The view is either created here or borrowed from a
 * panel, and a borrowed one goes back to its layout block instead of being detached. _skin picks
 * the animation names at every stage, and _isActive marks the time between selection and the way
 * out.
 */
#include "game/level/personages/BoosterPersonage.h"

#include "engine/time/Clock.h"
#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/level/personages/BoosterPersonageProperties.h"
#include "game/level/personages/SecondaryPersonageHelper.h"
#include "game/rules/boosters/BoosterDecoration.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/session/BoosterEvent.h"
#include "game/session/Context.h"
#include "game/session/TutorialGate.h"
#include "game/shell/layout/LayoutBlock.h"

#include <memory>

namespace skyrowan {
namespace {

/// After this, a play that has not started is taken for a missing animation.
constexpr double MISSING_ANIMATION_CHECK = 0.05;
constexpr double PUT_BACK_DELAY = 0.05;
constexpr auto GLOVE_ENTRY = "BoxinGlove";
constexpr auto GLOVE_START_KEY = "startBooster";

/// Where the view acts while a booster is armed: over the dimming, or over a tutorial step that shows.
DisplayObjectContainer* targetLayer() {
    if (DisplayObjectContainer* step = context().get<TutorialGate>().stepLayer()) {
        return step;
    }
    return BoosterMobile::decoration().view();
}

} // namespace

// The external view is taken only if both its atlas and its skeleton match the entry; otherwise
// init creates a view.
void BoosterPersonage::construct(IBoneAnimation* externalView) {
    BaseGamePersonage::construct();
    _properties = make<BoosterPersonageProperties>(_config);
    // Only the record's keys are the personage's settings.
    _config = SerializableObject::copyObject(Value(_properties));
    if (externalView && _properties->externalViewAllowed && externalView->atlasName() == _properties->atlasName() &&
        externalView->skeletonName() == _properties->skeletonName) {
        _externalView = externalView;
    }
}

// A borrowed view is reported at once. For a view created here the callback is kept, and moveIn
// calls it each time the personage comes in.
void BoosterPersonage::init(Callback<IBoneAnimation*> onComplete) {
    if (_externalView) {
        _view = _externalView;
        _hasExternalView = true;
        onComplete(_view);
        return;
    }
    _onInit = std::move(onComplete);
    createView();
    _view->setTouchable(false);
    BaseGamePersonage::init();
}

void BoosterPersonage::viewInitCompleteHandler(IBoneAnimation*) {
    installAsApplyStep();
}

// The hook is static and shared by all boosters, so release has to clear it or they would go on
// being handed to this personage.
void BoosterPersonage::installAsApplyStep() {
    BoosterMobile::setAnimationBehavior(callback(this, &BoosterPersonage::takeBooster));
}

// Nothing is applied here; dropBooster does that when the animation gets there.
void BoosterPersonage::takeBooster(BoosterMobile* booster) {
    _booster = booster;
}

void BoosterPersonage::activate() {
    auto& bus = context().bus();
    _events.listen(bus, BoosterEvent::BOOSTER_SELECTED, callback(this, &BoosterPersonage::onBoosterSelected));
    _events.listen(bus, BoosterEvent::BOOSTER_APPLIED, callback(this, &BoosterPersonage::onBoosterApplied));
    _events.listen(bus, BoosterEvent::BOOSTER_CANCELED, callback(this, &BoosterPersonage::onBoosterCanceled));
    BaseGamePersonage::activate();
}

void BoosterPersonage::deactivate() {
    _events.cancel();
    _useListener.cancel();
    BaseGamePersonage::deactivate();
}

// A borrowed view is let go before the base release, so that the base does not get hold of it.
// _externalView itself is cleared later, as it tells the two cases apart.
void BoosterPersonage::release() {
    deactivate();
    if (_externalView) {
        // Its owner disposes it.
        _view = nullptr;
        _hasExternalView = false;
    }
    BaseGamePersonage::release();
    _waits.cancel();
    _properties = nullptr;
    _onInit = nullptr;
    _skin.clear();
    _booster = nullptr;
    _externalView = nullptr;
    _view = nullptr;
    BoosterMobile::setAnimationBehavior(nullptr);
}

void BoosterPersonage::setVisible(bool visible) {
    _visible = visible;
    if (_view && !_externalView) {
        _view->setVisible(visible);
    }
}

// The first entry with the booster's id wins. Empty file names are filled in on the entry itself,
// so later lookups find them set.
Ref<AnimationBoosterProperties> BoosterPersonage::propertiesOf(const BoosterMobile* booster) const {
    if (!booster || !_properties) {
        return nullptr;
    }
    for (const auto& entry : _properties->boostersProperties) {
        if (entry && entry->boosterId == booster->id()) {
            if (entry->atlasName.empty()) {
                entry->atlasName = _properties->atlasName();
            }
            if (entry->skeletonName.empty()) {
                entry->skeletonName = _properties->skeletonName;
            }
            return entry;
        }
    }
    return nullptr;
}

// A booster without an entry leaves the skin as it is.
void BoosterPersonage::refreshSkin() {
    if (const auto entry = propertiesOf(_booster)) {
        _skin = entry->skinName;
    }
}

void BoosterPersonage::play(const std::string& name, Callback<> onComplete, bool isRestartSame) {
    if (!_view) {
        return;
    }
    _view->setToSetupPose();
    if (!onComplete) {
        _view->playOnce(name, nullptr, isRestartSame);
        return;
    }
    // Whichever comes first, the end of the play or the check for a missing animation, calls back.
    const auto once = std::make_shared<Callback<>>(std::move(onComplete));
    _view->playOnce(name, callback(this, [once] { once->callOnce(); }), isRestartSame);
    const auto check = [this, name, once] {
        // Only a view that is ready and playing can be judged; in other states the check leaves
        // the callback to the end of the play.
        if (_view && _view->isReady() && _view->playing() && !_view->hasAnimation(name)) {
            Log::cherror(Log::CH_SKELVA, "BoosterPersonage | playOnce: " + name + ". Has no such animation.");
            once->callOnce();
        }
    };
    _waits.hold(Clock::main().delayCall(callback(this, check), MISSING_ANIMATION_CHECK));
}

// The booster's way

void BoosterPersonage::onBoosterSelected(BoosterMobile& booster) {
    _booster = &booster;
    // Dropping the former listener first keeps a repeated selection from causing two drops for one
    // use.
    _useListener.cancel();
    _useListener.listen(context().bus(), BoosterEvent::BOOSTER_USED_MANUAL,
                        callback(this, &BoosterPersonage::onBoosterUsed));
    installAsApplyStep();
    _skin = INITIAL_SKIN;
    if (!_view) {
        return;
    }
    // This resets the skin to RESTING_SKIN and, if the personage was inactive, detaches its own
    // view, so it must come before _isActive and the entry's skin are set.
    onMovedOut();
    _isActive = true;
    if (const auto entry = propertiesOf(_booster)) {
        _skin = entry->skinName;
        _view->setToSetupPose();
        moveIn();
    }
}

void BoosterPersonage::moveIn() {
    if (!_isActive || !isViewReady()) {
        return;
    }
    // Runs before the parent is read, because onMovedOut may have detached the view and the
    // callback is the chance to attach it again.
    if (!_externalView && _onInit) {
        _onInit(_view);
    }
    DisplayObjectContainer* layer = targetLayer();
    if (DisplayObjectContainer* parent = _view->parent(); layer && parent) {
        if (auto* block = as<LayoutBlock>(parent)) {
            _rememberedBlock = block;
        }
        // The position is taken before addChild changes the parent. It is then used unchanged in
        // the layer, which keeps the view in place as long as the layer's coordinates are those of
        // the stage.
        const Point onStage = parent->localToGlobal({_view->x(), _view->y()});
        layer->addChild(_view);
        _view->moveTo(onStage.x, onStage.y);
    }
    setVisible(true);
    play(SecondaryPersonageHelper::getMoveInBoosterAnimaName(_skin), callback(this, [this] {
             if (_view) {
                 _view->setToSetupPose();
                 _view->playAnimation(SecondaryPersonageHelper::getWaitBoosterAnimaName(_skin));
             }
         }));
}

// Listens for one use per selection. If the view is not ready, the booster is dropped at once
// instead of waiting for an animation.
void BoosterPersonage::onBoosterUsed() {
    _useListener.cancel();
    if (!isViewReady()) {
        dropBooster();
        return;
    }
    _view->setToSetupPose();
    _view->setCurrentAnimationName({});
    refreshSkin();
    const std::string start = SecondaryPersonageHelper::getStartBoosterAnimaName(_skin);
    if (_skin != PUNCH_SKIN) {
        play(start, callback(this, &BoosterPersonage::dropBooster), false);
        return;
    }
    // For this skin the configured "startBooster" seconds time the drop, not the end of the
    // animation; without that setting the wait is 0.
    play(start, nullptr, false);
    const double wait = Config::getAnimationConfig(GLOVE_ENTRY)[GLOVE_START_KEY].valueOr(0).toNumber();
    _waits.hold(Clock::main().delayCall(callback(this, &BoosterPersonage::dropBooster), wait));
}

void BoosterPersonage::dropBooster() {
    // It has taken the booster's apply step over, so the booster goes on even without a view or a receiver.
    if (_animationCompleteHandler) {
        _animationCompleteHandler(_booster.get());
    } else if (_booster) {
        _booster->apply();
    }
    if (!isViewReady()) {
        return;
    }
    // Read again, since the skin may have been set to the resting one after the start animation
    // was chosen.
    refreshSkin();
    if (_skin != PUNCH_SKIN) {
        play(SecondaryPersonageHelper::getFinishBoosterAnimaName(_skin));
    } else if (_view) {
        _view->setToSetupPose();
    }
}

// Events of other boosters are ignored. When the personage is no longer active, it only puts the
// view away.
void BoosterPersonage::onBoosterApplied(BoosterMobile& booster) {
    if (&booster != _booster) {
        return;
    }
    if (!_isActive) {
        onMovedOut();
        return;
    }
    // Cleared before the animation, because onMovedOut detaches the personage's own view only
    // while inactive. A booster selected during the way out sets it again and so keeps that view
    // attached.
    _isActive = false;
    if (!isViewReady()) {
        return;
    }
    play(SecondaryPersonageHelper::getMoveOutBoosterAnimaName(_skin), callback(this, [this] {
             context().bus().dispatch(PersonageEvent::MOVE_OUT_COMPLETE);
             _waits.hold(Clock::main().delayCall(callback(this, &BoosterPersonage::onMovedOut), PUT_BACK_DELAY));
         }));
}

void BoosterPersonage::onBoosterCanceled() {
    if (_isActive && _view) {
        // Cancelling plays no way out; the mark is cleared first so that onMovedOut may detach the
        // view.
        _isActive = false;
        onMovedOut();
    }
}

void BoosterPersonage::onMovedOut() {
    if (!_view) {
        return;
    }
    _skin = RESTING_SKIN;
    if (_externalView) {
        if (LayoutBlock* block = _rememberedBlock.get()) {
            block->setElement(_view);
        }
    } else if (!_isActive) {
        // Detached without being disposed, since the next selection uses the same view.
        _view->removeFromParent(false);
    }
}

} // namespace skyrowan
