/*
 * Runs the helper's item in a farm zone: the pose for its level, the tap that plays a random
 * animation, and the upgrade and unlock sequences. An upgrade plays a one-off transition on the
 * item, settles it in the pose of the new level and ends with the tooltip, particles and helper
 * call. An unlock waits for the flight of spent currency, then leaves the unlock mode and
 * refreshes the zone. These sequences share the current item animation, the helper data, a playing
 * flag and the two tutorial modes, so the order in which they change them matters.
 */
#include "engine/display/input/TouchEvent.h"
#include "engine/time/Chance.h"
#include "engine/time/Clock.h"
#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "game/animation/bones/AnimationCreateHelper.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/farm/dialogs/HelperUpgradeDialogMobile.h"
#include "game/farm/zones/FarmHelperController.h"
#include "game/farm/zones/FarmZoneView.h"
#include "game/player/helpers/GameHelperData.h"
#include "game/player/helpers/GameHelperUpgradesConfig.h"
#include "game/player/helpers/GameHelpersManager.h"
#include "game/player/helpers/GameHelpersUpgradeConfigWrapper.h"
#include "game/rules/farm/FarmAnimationsConfig.h"
#include "game/rules/farm/FarmEvents.h"
#include "game/rules/farm/FarmManager.h"
#include "game/rules/farm/FarmPanelSettings.h"
#include "game/rules/helpers/GameHelperUpgradeManager.h"
#include "game/server/SoftCurrencyManager.h"
#include "game/session/Context.h"
#include "game/shell/layout/LayoutBlock.h"
#include "game/shell/sound/Sounds.h"
#include "game/tutorial/TutorialMobile.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/DialogMobile.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/PersonageUpdater.h"
#include "game/ui/views/UIElement.h"

#include <cmath>

namespace skyrowan {

namespace {

std::string tagOf(std::string_view operation) {
    return std::string(FarmZoneView::TAG) + "::" + std::string(operation) + "()";
}

FarmTutorial& farmTutorial() {
    return context().one<FarmManager>().tutorial();
}

} // namespace

// The item.

void FarmZoneView::findItem() {
    // Both fields stay null when the layout has no such element, so the methods that work on the
    // item check for it first.
    _itemElement = getElementByName(_animationsConfig->helperItemAnimationName);
    _item = _itemElement ? _itemElement->animation() : nullptr;
}

// Level 0 and a helper that is not there both mean that no item is shown. The level comes from
// _gameHelperData, so refresh() has to fill that first.
void FarmZoneView::setHelperItem() {
    if (_gameHelperData && _gameHelperData->itemLevel > 0) {
        setHelperItemLevel(_gameHelperData->itemLevel);
    } else if (_item) {
        _item->setVisible(false);
    }
}

// Puts the item in the still pose of a level, first rebuilding the animation if its skeleton
// belongs to another level or helper. With the template "item_", level 3 and helper 2 the expected
// skeleton is "item_3_2"; an item that still has "item_2_2" is replaced.
void FarmZoneView::setHelperItemLevel(int level) {
    if (!_item || !_gameHelperData) {
        return;
    }
    const std::string expected = _animationsConfig->helperItemResoursesNameTemplate + std::to_string(level) + "_" +
                                 std::to_string(_gameHelperData->id);
    if (_item->skeletonName() != expected) {
        reInitHelperItemAnimation();
    }
    // Taken after the possible rebuild, so the step waits for the new animation. If yet another
    // rebuild replaces _item before this one is ready, the comparison inside drops the outdated
    // step.
    const Ref<IBoneAnimation> item = _item;
    whenReady(item, [this, item, level] {
        if (item != _item) {
            return;
        }
        listenToItem(true);
        // Variety 0 names the resting pose of the level; playRandomHelperItemAnimation asks for
        // varieties from 1 up when the level is above 0.
        const std::string name = _animationsConfig->getLevelAnimationName(level, 0);
        if (name.empty()) {
            Log::error(tagOf("setHelperItemLevel"), "Can't get pet item level animation name. Zone id: " +
                                                        std::to_string(_zoneData ? _zoneData->zoneId : 0) +
                                                        " Level: " + std::to_string(level));
            return;
        }
        _item->setVisible(true);
        _item->setToSetupPose();
        _item->gotoAndStop(name);
        // With the name cleared, onShow finds nothing to loop and the item keeps its still pose
        // when the zone is shown again.
        _item->setCurrentAnimationName({});
        Log::info(tagOf("setHelperItemLevel"), "Play animation: " + name);
    });
}

void FarmZoneView::reInitHelperItemAnimation() {
    if (_isDisposed || !_itemElement || !_item || !_gameHelperData) {
        return;
    }
    // Read again so that the skeleton name below is built from the current level. If the helper is
    // no longer found, the field stays null and the existing animation is kept.
    _gameHelperData = context().one<GameHelpersManager>().getHelperById(_gameHelperData->id);
    if (!_gameHelperData) {
        return;
    }
    const Value entry = Config::getAnimationConfig(ITEM_PERSONAGE);
    if (entry.has("atlasName") && entry.has("skeletonName")) {
        // The entry is shared, and is changed in place.
        entry.set("skeletonName", _animationsConfig->helperItemResoursesNameTemplate +
                                      std::to_string(_gameHelperData->itemLevel) + "_");
    }
    // listenToItem works on whatever _item holds, so the tap has to come off before the field is
    // given the new animation. setHelperItemLevel puts it on the new one once that is ready.
    listenToItem(false);
    if (_previousItem && _previousItem != _item) {
        // One that still waits for a transition stays in the block until the view goes.
        _previousItem->setVisible(false);
    }
    // The outgoing animation is held here instead of being removed at once. The delayed call in
    // helperItemlUp takes it away, and dispose() does so for one that is still held then.
    _previousItem = _item;
    const Ref<IBoneAnimation> item = AnimationCreateHelper::createAnimation(Value(_itemElement->properties()));
    item->setVisible(false);
    if (auto* block = as<LayoutBlock>(_itemElement->display().get())) {
        block->setElement(item);
    }
    _item = item;
    PersonageUpdater::update(_itemElement, entry, _gameHelperData->id + 1);
    // Started last, when the new animation already sits in the block and in _item and the updater
    // has handled the element. It was hidden above and is made visible by setHelperItemLevel or
    // helperItemlUp.
    item->init();
}

void FarmZoneView::listenToItem(bool listen) {
    if (!_item) {
        return;
    }
    if (listen) {
        _item->addEventListener(TouchEvent::TOUCH, callback(this, &FarmZoneView::onItemTouch));
    } else {
        _item->removeEventListener(TouchEvent::TOUCH, callback(this, &FarmZoneView::onItemTouch));
    }
}

void FarmZoneView::onItemTouch(TouchEvent& event) {
    if (DialogMobile::isTouchPhaseValid(event)) {
        playRandomHelperItemAnimation();
    }
}

// Plays one random animation of the current level. Taps are off while it runs, so a second tap
// cannot restart it, and the completion turns them on again. Meanwhile _isItemPlaying keeps
// showUpgradePopup from opening the dialog.
void FarmZoneView::playRandomHelperItemAnimation() {
    if (!_item || !_gameHelperData) {
        return;
    }
    listenToItem(false);
    const int level = _gameHelperData->itemLevel;
    const int amount = _nuances->itemLevelAnimationsAmount;
    // Above level 0 the result lies between 1 and amount, as the random value stays below 1. With
    // an amount of 3, a random 0.5 gives floor(1.5) + 1 = 2 and 0.9 gives floor(2.7) + 1 = 3.
    // Level 0 has just variety 0.
    const int variety = level == 0 ? 0 : static_cast<int>(std::floor(ShowChance::random() * amount)) + 1;
    const std::string name = _animationsConfig->getLevelAnimationName(level, variety);
    Log::info(tagOf("playRandomHelperItemAnimation"), "Play once animation: " + name);
    _item->setToSetupPose();
    _isItemPlaying = true;
    _item->playOnce(name, callback(this, [this] {
                        _isItemPlaying = false;
                        listenToItem(true);
                    }));
}

// Plays the transition into the given level on the current item and then settles it in that
// level's pose. When a check fails, be it level 0, an item not ready, a level above the maximum or
// a missing name, it returns without calling onComplete.
void FarmZoneView::helperItemlUp(int level, Step onComplete) {
    if (level == 0 || !_item || !_zoneData || !_gameHelperData) {
        return;
    }
    if (!_item->isReady() ||
        level > context().one<GameHelperUpgradeManager>().getMaxHelperItemLevel(_gameHelperData->id)) {
        return;
    }
    const std::string name = _animationsConfig->getTransitionAnimationName(level);
    if (name.empty()) {
        Log::error(tagOf("helperItemlUp"), "Can't get helper item transition animation name. Zone id: " +
                                               std::to_string(_zoneData->zoneId) + " Level: " + std::to_string(level));
        return;
    }
    Log::info(tagOf("helperItemlUp"), "Play once animation: " + name);
    _item->setToSetupPose();
    _isItemPlaying = true;
    _item->playOnce(name, callback(this, [this, level, onComplete] {
                        // The pose is set first, so the follow-up meets the item at its new level.
                        // The flag falls last: a popup asked for directly inside onComplete would
                        // be refused, which is why showTutorialFollowUp asks for it through a
                        // delayed call.
                        setHelperItemLevel(level);
                        onComplete();
                        _isItemPlaying = false;
                    }));
    // The new item is made visible before the held one is removed, so the place is not left empty
    // between the two.
    _whileAlive.hold(Clock::main().delayCall(callback(this,
                                                      [this] {
                                                          if (_item) {
                                                              _item->setVisible(true);
                                                          }
                                                          removePreviousItem();
                                                      }),
                                             0));
}

void FarmZoneView::removePreviousItem() {
    // The field is emptied before the removal, and the comparison with _item keeps the animation
    // in use from being removed.
    if (const auto previous = std::exchange(_previousItem, nullptr); previous && previous != _item) {
        previous->removeFromParent(true);
    }
}

// The upgrade.

void FarmZoneView::upgradeHelper(int helperId, Callback<bool> onComplete, bool isLvlUp) {
    // After dispose() the request is dropped and onComplete is not called.
    if (_isDisposed) {
        return;
    }
    auto& upgrades = context().one<GameHelperUpgradeManager>();
    if (isLvlUp) {
        upgrades.upgradeHelperItemToLvlUp(helperId, std::move(onComplete));
    } else {
        upgrades.upgradeHelperItemOnce(helperId, std::move(onComplete));
    }
}

// True just for helper 0 and only while the upgrade tutorial runs; outside it the manager is not
// even asked.
bool FarmZoneView::isLvLUpUpgradeAvailable() const {
    return _gameHelperData && _gameHelperData->id == 0 && _isUpgradeMode &&
           context().one<GameHelpersManager>().isHelperLvlUpAvailable(_gameHelperData);
}

void FarmZoneView::showUpgradePopup() {
    if (_isItemPlaying || _isDisposed) {
        return;
    }
    context().get<Dialogs>().showDialog(make<HelperUpgradeDialogMobile>(), _gameHelperData, _gameHelperUpgradesConfig,
                                        Ref<Object>(this));
    if (!_isUpgradeMode) {
        return;
    }
    // Any earlier wait is cancelled, so at most one listener is active. Other dialogs may be
    // activated first; they are passed over until a helper upgrade dialog comes, which ends the
    // wait and starts the tutorial step once.
    _dialogWait.cancel();
    _dialogWait.listen(context().one<DialogManager>(), DialogManager::DIALOG_ACTIVATE,
                       callback(this, [this](DialogMobile* dialog) {
                           if (!as<HelperUpgradeDialogMobile>(dialog)) {
                               return;
                           }
                           _dialogWait.cancel();
                           farmTutorial().upgradeTutorialPopupShowFirstTime(_gameHelperData);
                       }));
}

void FarmZoneView::showItemUpgrade() {
    if (_isDisposed || !_gameHelperData || !_nuances) {
        return;
    }
    Event scroll(FarmEvents::SCROLL_TO_ITEM, Value::map({{"zoneId", _gameHelperData->id}}), true);
    dispatchEvent(scroll);
    context().get<Sounds>().playSound(UPGRADE_SOUND);
    // Both values are read before the transition starts, because the completion runs later and
    // hideTutorials clears _isUpgradeMode. The captured copy still picks the right follow-up after
    // that.
    const bool isTutorial = _isUpgradeMode;
    const bool wasOverlayVisible = context().one<TutorialMobile>().isActive();
    helperItemlUp(_gameHelperData->itemLevel, [this, isTutorial, wasOverlayVisible] {
        if (wasOverlayVisible) {
            hideTutorials();
        }
        isTutorial ? showTutorialFollowUp() : showLevelUpFollowUp();
    });
}

void FarmZoneView::showLevelUpFollowUp() {
    if (!_gameHelperData || !_helperController) {
        return;
    }
    const int position = context().one<GameHelperUpgradeManager>().getItemLevelInsideHelpersLevel(
        _gameHelperData->id, _gameHelperData->itemLevel);
    // The tooltip appears only when the new item level is at position 0 inside the helper's level.
    // At other positions the particles and the helper call are the whole follow-up.
    if (position == 0) {
        _helperController->showTooltip(true, true);
    }
    playUpgradeParticles();
    _helperController->helperCall();
}

void FarmZoneView::showTutorialFollowUp() {
    _whileAlive.hold(Clock::main().delayCall(callback(this,
                                                      [this] {
                                                          if (!_isUpgradeMode || !_gameHelperData) {
                                                              return;
                                                          }
                                                          // Cleared before the popup is opened, so
                                                          // showUpgradePopup returns without arming the wait
                                                          // for the first-time tutorial step. The second-time
                                                          // step is then called directly.
                                                          _isUpgradeMode = false;
                                                          showUpgradePopup();
                                                          farmTutorial().upgradeTutorialPopupShowSecondTime(
                                                              _gameHelperData);
                                                      }),
                                             SECOND_POPUP_DELAY));
    farmTutorial().upgradeTutorialHideStepsInZone(_gameHelperData);
    showLevelUpFollowUp();
}

// Only the flags and the tutorial steps change here. The buttons and the grey parts stay as they
// are until the next refresh().
void FarmZoneView::hideTutorials() {
    if (_isDisposed) {
        return;
    }
    farmTutorial().upgradeTutorialHideStepsInZone(_gameHelperData);
    _isUnlockMode = false;
    _isUpgradeMode = false;
}

void FarmZoneView::playUpgradeParticles() {
    if (!_particles) {
        return;
    }
    _particles->play();
    // The captured reference keeps the controller alive until the delayed stop. The duration is
    // that of the first effect, so the others are stopped at that moment as well.
    const Ref<FarmZoneHelperItemParticleController> particles = _particles;
    _whileAlive.hold(Clock::main().delayCall(callback([particles] { particles->stop(); }), particles->duration()));
}

// The unlock.

void FarmZoneView::unlockHelper(int helperId) {
    if (_isDisposed) {
        return;
    }
    const auto table = context().one<GameHelpersUpgradeConfigWrapper>().getHelperUpgradesConfig(helperId);
    const int price = table ? static_cast<int>(table->unlockPriceSC) : 0;
    const double seconds = FarmHelperController::runSpendSoftCurrencyAnimation(price, this);
    // Without a flight the unlock runs at once. Otherwise it waits until the last flight has
    // ended: for 1.5 seconds the zone changes after 1.5 seconds.
    if (seconds <= 0) {
        runUnlockAction(price);
        return;
    }
    _whileAlive.hold(Clock::main().delayCall(callback(this, [this, price] { runUnlockAction(price); }), seconds));
}

void FarmZoneView::runUnlockAction(int price) {
    farmTutorial().unlockTutorialZoneUnlockHandler(_gameHelperData);
    if (_isUnlockMode) {
        _whileAlive.listen(this, TouchEvent::TOUCH, callback(this, &FarmZoneView::onFirstTouchAfterUnlock));
        context().bus().dispatch(FarmEvents::FARM_OUT_PANEL_SHOW);
        // Has to be cleared before refresh() below. With the mode still on and the item at level
        // 0, applyState would show the unlock button and start the unlock tutorial again.
        _isUnlockMode = false;
    }
    playUpgradeParticles();
    refresh();
    if (price > 0) {
        context().one<SoftCurrencyManager>().spendFakeSoftCurrency(price);
    }
    if (_helperController) {
        _helperController->helperCall();
    }
}

void FarmZoneView::onFirstTouchAfterUnlock(TouchEvent& event) {
    // Only the start of a touch counts; the listener stays on through other phases and is removed
    // at the first one that begins.
    if (!event.getTouch(this, TouchPhase::Began)) {
        return;
    }
    removeEventListener(TouchEvent::TOUCH, callback(this, &FarmZoneView::onFirstTouchAfterUnlock));
    farmTutorial().unlockTutorialZoneButHelperTouched(_gameHelperData);
}

} // namespace skyrowan
