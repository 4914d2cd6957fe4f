/*
 * Runs the reactions of the level screen's heroine and her companion by playing animations whose
 * names come from the settings. The star reaction is a chain: the get-star animation ends in
 * startDropCandy, the drop animation raises ON_ITEM_DROP, which runs the first callback, and its
 * end runs the second. A missing animation shortens the chain but still leads to completeStar. The
 * companion takes no part in this unless asked; his activate only ties his loop to the booster
 * events on the bus.
 */
#include "game/level/personages/GamePersonageMobile.h"

#include "engine/display/input/TouchEvent.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/session/BoosterEvent.h"
#include "game/session/Context.h"
#include "game/shell/sound/Sounds.h"
#include "game/ui/dialogs/DialogMobile.h"

namespace skyrowan {

// The strings are the keys of the settings entry, so renaming one here means renaming it in the
// settings too.
void GamePersonageAnimNamesHelper::describe(Members<GamePersonageAnimNamesHelper>& members) {
    members.field("animIdle", &GamePersonageAnimNamesHelper::animIdle);
    members.field("animUseBooster", &GamePersonageAnimNamesHelper::animUseBooster);
    members.field("animUseBoosterStart", &GamePersonageAnimNamesHelper::animUseBoosterStart);
    members.field("animUseBoosterEnd", &GamePersonageAnimNamesHelper::animUseBoosterEnd);
    members.field("animGetStar", &GamePersonageAnimNamesHelper::animGetStar);
    members.field("animDropCandy", &GamePersonageAnimNamesHelper::animDropCandy);
    members.field("animWinLevel", &GamePersonageAnimNamesHelper::animWinLevel);
    members.field("animStartDecor", &GamePersonageAnimNamesHelper::animStartDecor);
    members.field("animHelperActivate", &GamePersonageAnimNamesHelper::animHelperActivate);
}

// Must run before init, which reads the animation names through _animationNameConfig without a
// check.
void GamePersonageMobile::construct() {
    BaseGamePersonage::construct();
    _animationNameConfig = make<GamePersonageAnimNamesHelper>(_config);
}

void GamePersonageMobile::init(Callback<IBoneAnimation*> onComplete) {
    if (!_hasExternalView || !_view) {
        createView();
    }
    // Touch stays off until addListeners turns it on.
    _view->setTouchable(false);
    if (!_animationNameConfig->animIdle.empty()) {
        _view->setCurrentAnimationName(_animationNameConfig->animIdle);
    }
    BaseGamePersonage::init(std::move(onComplete));
    // The call is virtual: for SecondaryGamePersonage it subscribes to the booster events.
    activate();
}

void GamePersonageMobile::release() {
    // Pending star callbacks are dropped without being called, so whoever waits for them hears
    // nothing after a release.
    _onAnimationPhaseComplete = nullptr;
    _onAnimationComplete = nullptr;
    BaseGamePersonage::release();
}

void GamePersonageMobile::addListeners() {
    if (!_view) {
        return;
    }
    // Removing first keeps a repeated call from registering the handlers twice.
    removeListeners();
    _view->setTouchable(true);
    _view->addListener(ON_ITEM_DROP, callback(this, &GamePersonageMobile::dropCandy));
    _view->addEventListener(TouchEvent::TOUCH, callback(this, &GamePersonageMobile::onTouch));
}

void GamePersonageMobile::removeListeners() {
    if (_view) {
        _view->removeListener(ON_ITEM_DROP, callback(this, &GamePersonageMobile::dropCandy));
        _view->removeEventListener(TouchEvent::TOUCH, callback(this, &GamePersonageMobile::onTouch));
    }
}

void GamePersonageMobile::onTouch(TouchEvent& event) {
    if (DialogMobile::isTouchPhaseValid(event)) {
        starCollected();
    }
}

// False without a view as well, so tryToPlay needs no check of its own.
bool GamePersonageMobile::has(const std::string& animationName) const {
    return _view && _view->hasAnimation(animationName);
}

// On false the callback is dropped uncalled; a caller that depends on it, such as startDropCandy,
// has to finish the work itself.
bool GamePersonageMobile::tryToPlay(const std::string& animationName, Callback<> onComplete) {
    if (!has(animationName)) {
        return false;
    }
    _view->playOnce(animationName, std::move(onComplete));
    return true;
}

// Needs a view, which onWinGame and reset check for before they call it.
void GamePersonageMobile::freeze() {
    if (!_view->currentAnimationName().empty()) {
        _view->gotoAndStop(_view->currentAnimationName());
    }
}

void GamePersonageMobile::helperActivate(Callback<> onComplete) {
    // The sound goes only with an animation that has really started.
    if (tryToPlay(_animationNameConfig->animHelperActivate, std::move(onComplete))) {
        context().get<Sounds>().playSound("sound_helper_action_gamePersonage");
    }
}

void GamePersonageMobile::starCollected(Callback<> onAnimationPhaseComplete, Callback<> onAnimationComplete) {
    _onAnimationPhaseComplete = std::move(onAnimationPhaseComplete);
    _onAnimationComplete = std::move(onAnimationComplete);
    if (has(_animationNameConfig->animGetStar)) {
        // The callbacks wait in the fields while this plays; the first one then depends on the
        // skeleton raising ON_ITEM_DROP.
        return _view->playOnce(_animationNameConfig->animGetStar, callback(this, &GamePersonageMobile::startDropCandy),
                               false);
    }
    // With no get-star animation both callbacks run before this method returns, in their usual
    // order and without the candy sound.
    _onAnimationPhaseComplete.callOnce();
    completeStar();
}

void GamePersonageMobile::startDropCandy() {
    freeze();
    _view->setToSetupPose();
    if (!tryToPlay(_animationNameConfig->animDropCandy, callback(this, &GamePersonageMobile::completeStar))) {
        completeStar();
    }
    // Comes after the pose reset and the start of the drop, and is applied even when there is no
    // drop animation.
    _view->setSkin(_currentSkin);
}

void GamePersonageMobile::dropCandy() {
    _onAnimationPhaseComplete.callOnce();
    context().get<Sounds>().playSound("sound_candy_to_boy");
}

void GamePersonageMobile::onWinGame() {
    if (!_view) {
        return;
    }
    freeze();
    // Without a win animation she stays frozen in her last one.
    if (has(_animationNameConfig->animWinLevel)) {
        loop(_animationNameConfig->animWinLevel);
    }
}

void GamePersonageMobile::reset() {
    if (!_view) {
        return;
    }
    freeze();
    _view->setToSetupPose();
    // After a win the current animation is her cheering.
    loop(_animationNameConfig->animIdle.empty() ? _view->currentAnimationName() : _animationNameConfig->animIdle);
}

void SecondaryGamePersonage::activate() {
    EventDispatcher& bus = context().bus();
    // Cancelling first keeps a second activation from handling each booster event twice.
    _boosterEvents.cancel();
    _boosterEvents.listen(bus, BoosterEvent::BOOSTER_SELECTED,
                          callback(this, &SecondaryGamePersonage::onBoosterSelected));
    _boosterEvents.listen(bus, BoosterEvent::BOOSTER_APPLIED, callback(this, &SecondaryGamePersonage::onBoosterGone));
    _boosterEvents.listen(bus, BoosterEvent::BOOSTER_CANCELED, callback(this, &SecondaryGamePersonage::onBoosterGone));
}

/// Becomes his loop at once: a booster armed or gone does not wait for the end of the last round.
void SecondaryGamePersonage::play(const std::string& animationName) {
    // An empty name leaves the present animation running.
    if (_view && !animationName.empty()) {
        _view->setCurrentAnimationName(animationName);
        _view->playOnce(animationName);
    }
}

} // namespace skyrowan
