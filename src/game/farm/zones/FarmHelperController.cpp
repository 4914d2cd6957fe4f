/*
 * Connects a helper's zone with its buttons, its exclamation mark and its availability bubble, and
 * plays the flights of spent currency. setupElements looks the elements up by their configured
 * names and has to run before the rest has any effect; touches on the buttons then go to the
 * upgrader given there. Methods that find their element missing do nothing. A second controller
 * gathers the particle animations inside one layout element and runs them as a group.
 */
#include "game/farm/zones/FarmHelperController.h"

#include "engine/core/Numbers.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/input/TouchEvent.h"
#include "engine/time/Clock.h"
#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "game/farm/dialogs/HelperTooltipViews.h"
#include "game/farm/zones/IHelperUpgrader.h"
#include "game/player/helpers/GameHelperData.h"
#include "game/player/helpers/GameHelperUpgradesConfig.h"
#include "game/player/helpers/GameHelpersManager.h"
#include "game/session/Context.h"
#include "game/shell/layout/LayoutBlock.h"
#include "game/shell/sound/Sounds.h"
#include "game/shell/texts/Language.h"
#include "game/ui/dialogs/DialogMobile.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/views/UIElement.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {

Ref<SpendCurrencyAnimationConfig> FarmHelperController::spendCurrencyAnimationConfig() {
    const Value entry = Config::getAnimationConfig(SpendCurrencyAnimationConfig::CONFIG_NAME);
    // Null stands for a missing entry, and the caller then plays no animation.
    return entry.isNull() ? nullptr : make<SpendCurrencyAnimationConfig>(entry);
}

// Schedules the flights and returns how long they take together, so that the caller can wait for
// the last one; 0 means that none was started.
double FarmHelperController::runSpendSoftCurrencyAnimation(int amount, DialogView* view) {
    const Ref<SpendCurrencyAnimationConfig> config = spendCurrencyAnimationConfig();
    if (amount <= 0 || !view || !config || amount < config->minCurrencyCount || config->currencyDevider <= 0) {
        return 0;
    }
    // An amount of 250 with a divider of 50 gives 5 flights; an amount of 30 gives 0 and is raised
    // to the minimum. The maximum is applied last and wins if the two limits conflict.
    int count = toInt32(std::trunc(amount / config->currencyDevider));
    count = std::max(count, config->minAnimationsCount);
    count = std::min(count, config->maxAnimationsCount);
    if (count <= 0) {
        return 0;
    }
    // The delayed calls outlive this method, so they hold the view and the config themselves. That
    // keeps the view's memory alive, not its place on screen, which is why each step looks for a
    // parent.
    const Ref<DialogView> target = view;
    for (int i = 0; i < count; ++i) {
        Clock::main().delayCall(callback([config, target] { runSpendStep(*config, target); }),
                                i * config->animationsDelay);
    }
    // The last of 5 flights with a delay of 0.1 starts at 0.4; with a duration of 0.8 the whole
    // takes 1.2.
    return (count - 1) * config->animationsDelay + config->animationDuration;
}

void FarmHelperController::runSpendStep(const SpendCurrencyAnimationConfig& config, DialogView* view) {
    // The flights of a view that has gone, with its dialog or zone, end with it.
    if (!view->parent()) {
        return;
    }
    // The event and the tweens are independent: without a group name the event still goes out, but
    // no sound plays.
    if (!config.eventName.empty()) {
        context().bus().dispatch(EventName::of(config.eventName));
    }
    if (!config.tweensGroupName.empty()) {
        view->startTweensGroup(config.tweensGroupName);
        context().get<Sounds>().playSound(SPEND_SOUND_1, true);
        context().get<Sounds>().playSound(SPEND_SOUND_2, true);
    }
}

void FarmHelperController::setupElements(DialogView* view, const FarmAnimationsConfig* config,
                                         const std::string& reachedTooltipName,
                                         const std::string& notReachedTooltipName, IHelperUpgrader* upgrader) {
    // Without a view or config the elements stay as they were, while the names and the upgrader
    // below are still taken over.
    if (view && config) {
        _unlockButton = view->getButtonByName(config->unlockButtonElementName);
        _upgradeButton = view->getButtonByName(config->upgradeButtonElementName);
        _reachedPlaceHolder = view->getElementByName(config->helperAvailabilityReachedTooltipPlaceHolderName);
        _notReachedPlaceHolder = view->getElementByName(config->helperAvailabilityNotReachedTooltipPlaceHolderName);
        _indicator = view->getImageByName(config->exclamationPointElementName);
    }
    _reachedTooltipName = reachedTooltipName;
    _notReachedTooltipName = notReachedTooltipName;
    _upgrader = upgrader;
    const std::string tag = std::string(TAG) + "::setupElements()";
    for (const auto& [missing, text] :
         {std::pair{!_unlockButton, "Unlock button is null"},
          {!_upgradeButton, "Upgrade button is null"},
          {!_indicator, "Exclamation point is null"},
          {!_reachedPlaceHolder, "Availability tooltip placeholder UIElement is null"},
          {_reachedTooltipName.empty(), "Availability tooltip dialog name shoud not be null"}}) {
        // A missing element is logged and the setup goes on, since the methods that use it test
        // for null.
        if (missing) {
            Log::error(tag, text);
        }
    }
}

// Ties the touch listener to the visibility, so a hidden button does not react. Both buttons go
// through here, each with its own handler.
void FarmHelperController::setButtonVisibility(Button* button, bool visible,
                                               void (FarmHelperController::*onTouch)(TouchEvent&)) {
    if (!button) {
        return;
    }
    button->setVisible(visible);
    // A listener added twice counts once.
    if (visible) {
        button->addEventListener(TouchEvent::TOUCH, callback(this, onTouch));
    } else {
        button->removeEventListener(TouchEvent::TOUCH, callback(this, onTouch));
    }
}

void FarmHelperController::setUnlockButtonVisibility(bool visible) {
    setButtonVisibility(_unlockButton, visible, &FarmHelperController::onUnlockTouch);
}

void FarmHelperController::setUpgradeButtonVisibility(bool visible) {
    setButtonVisibility(_upgradeButton, visible, &FarmHelperController::onUpgradeTouch);
}

void FarmHelperController::onUnlockTouch(TouchEvent& event) {
    if (!DialogMobile::isTouchPhaseValid(event) || !_gameHelperData || !_upgrader) {
        return;
    }
    // Taken off at the first valid touch, so that a second one cannot ask for the same unlock
    // again. Showing the button through setUnlockButtonVisibility puts the listener back.
    _unlockButton->removeEventListener(TouchEvent::TOUCH, callback(this, &FarmHelperController::onUnlockTouch));
    _upgrader->unlockHelper(_gameHelperData->id);
}

void FarmHelperController::onUpgradeTouch(TouchEvent& event) {
    // The listener stays on, so the popup can be opened again after it is closed.
    if (DialogMobile::isTouchPhaseValid(event) && _upgrader) {
        _upgrader->showUpgradePopup();
    }
}

void FarmHelperController::setHelperData(GameHelperData* helper, GameHelperUpgradesConfig* upgrades,
                                         bool displayNextUpgrade) {
    HelperTooltipController::setHelperData(helper, upgrades, displayNextUpgrade);
    // The price is written only when the button was found, so setupElements has to come before
    // this call.
    if (_unlockButton && upgrades) {
        _unlockButton->setText(Language::formatNumber(upgrades->unlockPriceSC));
    }
}

void FarmHelperController::updateIndicator() {
    if (!_indicator || !_upgradeButton) {
        return;
    }
    // Reads the upgrade button's current visibility, so this has to be called again after that or
    // the helper data changes. The manager is asked only if the button shows and there is a
    // helper.
    _indicator->setVisible(_upgradeButton->visible() && _gameHelperData &&
                           context().one<GameHelpersManager>().isHelperUpgradeAvailable(_gameHelperData));
}

void FarmHelperController::showReachedTooltip(const std::string& text) {
    showAvailibilityTooltip(text, _reachedPlaceHolder, _reachedTooltipName);
}

void FarmHelperController::showNotReachedTooltip(const std::string& text) {
    showAvailibilityTooltip(text, _notReachedPlaceHolder, _notReachedTooltipName);
}

void FarmHelperController::showAvailibilityTooltip(const std::string& text, UIElement* placeHolder,
                                                   const std::string& tooltipName) {
    if (!placeHolder || tooltipName.empty()) {
        return;
    }
    const Value config = Config::getPopupsConfig(tooltipName);
    if (config.isNull()) {
        Log::error(std::string(TAG) + "::showAvailibilityTooltil()",
                   "Can't get tooltip dialog config. Name: " + tooltipName);
        return;
    }
    // The old bubble goes only now: the early returns above leave it on screen.
    hideAvailibilityTooltip();
    DisplayObject* holder = placeHolder->display();
    _availabilityTooltip = make<HelperAvailabilityTooltipDialogView>(config);
    // The smaller ratio keeps the proportions and makes the bubble fit both ways: 400 by 100 in a
    // placeholder of 200 by 100 gives 0.5. The limit of 1 avoids dividing by zero for a bubble
    // without size.
    const double fit = std::min(holder->width() / std::max(_availabilityTooltip->width(), 1.0),
                                holder->height() / std::max(_availabilityTooltip->height(), 1.0));
    _availabilityTooltip->setScaleX(_availabilityTooltip->scaleX() * fit);
    _availabilityTooltip->setScaleY(_availabilityTooltip->scaleY() * fit);
    _availabilityTooltip->alignPivot();
    // Measured in the space of the placeholder's parent, because the bubble becomes a child of
    // that same parent.
    const Rectangle place = holder->getBounds(holder->parent());
    _availabilityTooltip->moveTo(place.center().x, place.center().y);
    if (DisplayObjectContainer* parent = holder->parent()) {
        parent->addChild(_availabilityTooltip);
    }
    // Set after the scaling, so the length of the text has no part in the fit.
    _availabilityTooltip->setDescription(text);
}

void FarmHelperController::hideAvailibilityTooltip() {
    // The member is emptied before the removal, so a second call does nothing.
    if (const auto tooltip = std::exchange(_availabilityTooltip, nullptr)) {
        tooltip->removeFromParent(true);
    }
}

void FarmHelperController::dispose() {
    // The buttons are hidden while their pointers are still set, as this is what removes the touch
    // listeners.
    setUnlockButtonVisibility(false);
    setUpgradeButtonVisibility(false);
    hideAvailibilityTooltip();
    HelperTooltipController::dispose();
    _unlockButton = nullptr;
    _upgradeButton = nullptr;
    _indicator = nullptr;
    _reachedPlaceHolder = nullptr;
    _notReachedPlaceHolder = nullptr;
    _upgrader = nullptr;
}

void FarmZoneHelperItemParticleController::construct(UIElement* container) {
    // If the element is missing or holds no children, the list stays empty and the other methods
    // have nothing to do.
    auto* holder = container ? as<DisplayObjectContainer>(container->display().get()) : nullptr;
    if (!holder) {
        return;
    }
    for (int i = 0; i < holder->numChildren(); ++i) {
        // Only direct children that are layout blocks are looked at, and from those only elements
        // that are particle animations are kept.
        const auto* block = as<LayoutBlock>(holder->getChildAt(i));
        if (auto* particles = block ? dynamic_cast<IParticleAnimation*>(block->element()) : nullptr) {
            _particles.push_back(particles);
        }
    }
}

void FarmZoneHelperItemParticleController::play() {
    for (const auto& particles : _particles) {
        particles->play();
    }
}

void FarmZoneHelperItemParticleController::stop() {
    for (const auto& particles : _particles) {
        particles->stop();
    }
}

void FarmZoneHelperItemParticleController::dispose() {
    for (const auto& particles : _particles) {
        particles->dispose();
    }
    _particles.clear();
}

bool FarmZoneHelperItemParticleController::playing() const {
    // The first animation stands for the whole group, here and in duration: with lengths of 1.0
    // and 2.5 in that order, duration gives 1.0. An empty group is not playing and lasts 0.
    return !_particles.empty() && _particles.front()->playing();
}

double FarmZoneHelperItemParticleController::duration() const {
    return _particles.empty() ? 0 : _particles.front()->duration();
}

} // namespace skyrowan
