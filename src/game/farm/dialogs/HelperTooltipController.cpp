/*
 * Shows a skill tooltip beside an animated helper, either permanently or for a moment after a
 * touch. construct() must come first, as it finds the helper's animation that setUp() needs. The
 * tooltip's icon and text are read from the helper data each time it is shown, so in always-show
 * mode setHelperData() belongs before setUp(), and later data appears only at the next showing.
 * One tween member serves both showing and hiding, and while it is set, touches are ignored.
 * dispose() undoes all of this, and construct() is needed again after it.
 */
#include "game/farm/dialogs/HelperTooltipController.h"

#include "engine/display/input/TouchEvent.h"
#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "game/animation/actions/TweenPackage.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/farm/dialogs/HelperTooltipViews.h"
#include "game/player/helpers/GameHelperData.h"
#include "game/player/helpers/GameHelperUpgradesConfig.h"
#include "game/player/helpers/GameHelpersUpgradeConfigWrapper.h"
#include "game/rules/helpers/GameHelperActions.h"
#include "game/rules/helpers/GameHelperAnimationsConfig.h"
#include "game/rules/helpers/GameHelperUpgradeManager.h"
#include "game/session/Context.h"
#include "game/shell/sound/Sounds.h"
#include "game/shell/texts/Language.h"
#include "game/ui/dialogs/DialogMobile.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/views/PersonageUpdater.h"
#include "game/ui/views/UIElement.h"

#include <algorithm>

namespace skyrowan {

void HelperTooltipController::construct(UIElement* helperUIElement, UIElement* skillTooltipPlaceHolder) {
    _helperUIElement = helperUIElement;
    _skillTooltipPlaceHolder = skillTooltipPlaceHolder;
    // With either element missing, the animation is not looked up, and setUp() then stops at its
    // own check for it.
    if (!helperUIElement || !skillTooltipPlaceHolder) {
        Log::error(TAG, "The helper or the tooltip's place holder is null");
        return;
    }
    _helper = helperUIElement->animation();
    if (!_helper) {
        Log::error(TAG, "The helper element holds no animation");
    }
}

void HelperTooltipController::setUp(const std::string& idleAnimationName, const std::string& callAnimationName,
                                    const std::string& tooltipDialogName, bool alwaysShow,
                                    const std::string& showTweenName, const std::string& hideTweenName) {
    if (!_helper) {
        Log::error(TAG, "setUp() without a helper animation");
        return;
    }
    _skillTooltipDialogName = tooltipDialogName;
    _tooltipShowTweenName = showTweenName;
    _tooltipHideTweenName = hideTweenName;
    _callAnimationName = callAnimationName;
    if (idleAnimationName.empty() || callAnimationName.empty()) {
        Log::error(TAG, "Helper animations names should not be null");
        return;
    }
    _helper->setCurrentAnimationName(idleAnimationName);
    _helper->playAnimation(idleAnimationName);
    // A permanent tooltip needs no touch listener and no tweens, so the tween names are required
    // only in the other mode.
    if (alwaysShow) {
        showTooltip(false);
    } else if (showTweenName.empty() || hideTweenName.empty()) {
        Log::error(TAG,
                   "Tooltip show/hide tweens should not be null if dialog is not in 'always-show' mode. Dialog name: " +
                       tooltipDialogName);
        return;
    } else {
        _helper->addEventListener(TouchEvent::TOUCH, callback(this, &HelperTooltipController::onHelperTouch));
    }
    _isReady = true;
}

void HelperTooltipController::onHelperTouch(TouchEvent& event) {
    // The tween stays set from the start of showing to the end of hiding, so a second touch in
    // that time cannot restart the tooltip.
    if (!_isReady || _tooltipTween || !DialogMobile::isTouchPhaseValid(event)) {
        return;
    }
    showTooltip(true, true);
}

bool HelperTooltipController::buildTooltip() {
    // Built once and then reused: a new dialog name given to setUp() takes effect only after
    // dispose().
    if (_helperSkillTooltip) {
        return true;
    }
    const Value config = Config::getPopupsConfig(_skillTooltipDialogName);
    if (config.isNull()) {
        Log::error(TAG, "Can't get tooltip Dialog config. Name: " + _skillTooltipDialogName);
        return false;
    }
    _helperSkillTooltip = make<HelperSkillTooltipDialogView>(config);
    DisplayObject* holder = _skillTooltipPlaceHolder->display();
    // The smaller ratio makes the tooltip fit both ways and keeps its proportions. A 400x100
    // tooltip in a 200x100 holder gets min(0.5, 1) = 0.5 and becomes 200x50. The lower limit of
    // 1.0 prevents a division by zero for a view without size.
    const double fit = std::min(holder->width() / std::max(_helperSkillTooltip->width(), 1.0),
                                holder->height() / std::max(_helperSkillTooltip->height(), 1.0));
    _helperSkillTooltip->setScaleX(_helperSkillTooltip->scaleX() * fit);
    _helperSkillTooltip->setScaleY(_helperSkillTooltip->scaleY() * fit);
    _helperSkillTooltip->alignPivot();
    // Measured in the space of the holder's parent, because showTooltip() adds the tooltip to that
    // parent.
    const Rectangle place = holder->getBounds(holder->parent());
    _helperSkillTooltip->moveTo(place.center().x, place.center().y);
    // Starts invisible; the show tween or showTooltip() without animation reveals it.
    _helperSkillTooltip->setAlpha(0);
    return true;
}

void HelperTooltipController::fillTooltip() {
    const Ref<GameHelperAnimationConfig> skill =
        GameHelperActions::getHelperAnimationsConfigByParams(helperId(), helperLevel());
    // Without settings for this helper and level, the tooltip keeps the icon and text it had.
    if (!skill) {
        return;
    }
    _helperSkillTooltip->setSkillItemIconTextureName(skill->skillIconTexture);
    // The settings name the text by its key, as the helpers' side panel reads them.
    _helperSkillTooltip->setDescription(Language::getText(skill->skillDescription));
}

void HelperTooltipController::showTooltip(bool animate, bool hideAfterComplete) {
    if (_skillTooltipDialogName.empty() || !_skillTooltipPlaceHolder || !_tooltipShowAvailable) {
        return;
    }
    DisplayObject* holder = _skillTooltipPlaceHolder->display();
    if (!holder || !buildTooltip()) {
        return;
    }
    fillTooltip();
    if (DisplayObjectContainer* parent = holder->parent()) {
        parent->addChild(_helperSkillTooltip);
    }
    if (animate) {
        stopTooltipTween();
        Callback<> onShown = callback(this, [this] { _tooltipTween = nullptr; });
        if (hideAfterComplete) {
            // Chains the hiding to the end of the showing. hideTooltip() replaces the finished
            // tween with the hiding one, so the tooltip goes away without another touch.
            onShown = callback(this, [this] { hideTooltip(true); });
        }
        _tooltipTween = TweenPackage::tween(_helperSkillTooltip, _tooltipShowTweenName, onShown);
    } else {
        _helperSkillTooltip->setAlpha(1);
    }
    context().get<Sounds>().playSound(CLICK_SOUND);
    helperCall();
}

void HelperTooltipController::hideTooltip(bool animate) {
    if (!_helperSkillTooltip) {
        return;
    }
    if (!animate) {
        _helperSkillTooltip->setAlpha(0);
        return;
    }
    stopTooltipTween();
    // Clearing the member when the hiding ends is what lets the next touch through.
    _tooltipTween =
        TweenPackage::tween(_helperSkillTooltip, _tooltipHideTweenName, callback(this, [this] { stopTooltipTween(); }));
}

void HelperTooltipController::stopTooltipTween() {
    // The member is emptied before stop() runs, so code called from there finds no tween to stop
    // again, while the local reference keeps the tween alive until it has stopped.
    if (const Ref<TweenPackage> tween = std::exchange(_tooltipTween, nullptr)) {
        tween->stop();
    }
}

void HelperTooltipController::setHelperData(GameHelperData* helper, GameHelperUpgradesConfig* upgrades,
                                            bool displayNextUpgrade) {
    _gameHelperData = helper;
    _gameHelperUpgradesConfig = upgrades;
    _displayNextUpgrade = displayNextUpgrade;
    if (!_helperUIElement || !upgrades) {
        return;
    }
    // Absent means not loaded yet; the configuration is read once and kept until dispose().
    if (_personageAnimationConfig.isAbsent()) {
        _personageAnimationConfig = Config::getAnimationConfig(PERSONAGE_CONFIG);
    }
    if (_personageAnimationConfig.isNull()) {
        Log::error(TAG, "Can't get helper animation config");
        return;
    }
    PersonageUpdater::update(_helperUIElement, _personageAnimationConfig, helperId() + 1);
}

void HelperTooltipController::helperCall() {
    if (_helper && !_callAnimationName.empty()) {
        _helper->playOnce(_callAnimationName);
    }
}

// The helper's own id goes first, then the one derived from the upgrade settings; -1 means that
// neither is set.
int HelperTooltipController::helperId() const {
    if (_gameHelperData) {
        return _gameHelperData->id;
    }
    return _gameHelperUpgradesConfig
               ? GameHelpersUpgradeConfigWrapper::convertExtendedIdToId(_gameHelperUpgradesConfig->helperExtendedId)
               : -1;
}

int HelperTooltipController::helperLevel() const {
    if (!_gameHelperData) {
        return 1;
    }
    if (!_displayNextUpgrade) {
        return _gameHelperData->helperSkillLevel;
    }
    // The next level is capped at the highest: with a highest level of 3, level 2 shows 3, and
    // level 3 gives min(4, 3) = 3. An answer of -1 sets no cap to go by, so the current level is
    // shown.
    const int highest = context().one<GameHelperUpgradeManager>().getMaxHelperLevel(helperId());
    if (highest == -1) {
        return _gameHelperData->helperSkillLevel;
    }
    return std::min(_gameHelperData->helperSkillLevel + 1, highest);
}

void HelperTooltipController::dispose() {
    // Stopped first, while the tooltip that the tween moves still exists.
    stopTooltipTween();
    if (_helper) {
        // Names the same object and method as the registration in setUp(); the two must stay
        // alike.
        _helper->removeEventListener(TouchEvent::TOUCH, callback(this, &HelperTooltipController::onHelperTouch));
    }
    if (const auto tooltip = std::exchange(_helperSkillTooltip, nullptr)) {
        tooltip->removeFromParent(true);
    }
    _helper = nullptr;
    _helperUIElement = nullptr;
    _skillTooltipPlaceHolder = nullptr;
    // Back to absent, so that the next setHelperData() loads the configuration again.
    _personageAnimationConfig = Value();
    _gameHelperData = nullptr;
    _gameHelperUpgradesConfig = nullptr;
    _isReady = false;
}

} // namespace skyrowan
