/*
 * Runs the two panels that lead into and out of the farm. The way in compares the player's
 * progress with configured levels, and replays its helper animation after a pause whenever the
 * panel is activated, updated, turned or told of a tutorial. A tutorial event also leaves a helper
 * and a mode behind, which the next permitted tap hands to FarmManager. The way out follows bus
 * events while active and remembers whether the first zone was upgraded, which decides what
 * follows the return.
 */
#include "game/map/hud/FarmPanel.h"

#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/player/helpers/GameHelperData.h"
#include "game/player/helpers/GameHelpersManager.h"
#include "game/player/levels/WinProgress.h"
#include "game/records/levels/LevelInfo.h"
#include "game/rules/farm/FarmEvents.h"
#include "game/rules/farm/FarmManager.h"
#include "game/session/Context.h"
#include "game/shell/MobileRoot.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {
namespace {

constexpr double ANIMATION_DELAY = 1.5;

/// Whether the player has come as far as one of the farm's tables of levels asks under the key.
bool hasReached(std::string_view table, std::string_view key) {
    int progress = WinProgress::getLastWinLevelId(context().flags().realm);
    // With no win recorded in the realm, the current level's id stands in: a player without wins
    // who is on level 3 meets a threshold of 3, but not one of 4.
    if (progress == 0 && context().flags().currentLevel) {
        progress = context().flags().currentLevel->idLevel();
    }
    return progress >= Config::getFarmConfig("FarmPanelSettings")[table][key].toInt();
}

} // namespace

bool FarmPanel::isPanelAllowed() const {
    return hasReached("showLevels", context().flags().realm);
}

void FarmPanel::initViewElements() {
    _helperAnimation = _view ? _view->getAnimationByName("interactiveLayer.iconFarmEnter") : nullptr;
    if (_helperAnimation) {
        // The choice between alert and idle is made here; the later stops and restarts reuse
        // whichever name is current.
        _helperAnimation->gotoAndStop(context().one<GameHelpersManager>().isAnyUpgradeAvailable() ? "alert" : "idle");
    }
}

void FarmPanel::updateOrientation(bool isLandscape) {
    PanelController::updateOrientation(isLandscape);
    restartHelperAnimation();
}

void FarmPanel::activate() {
    PanelController::activate();
    for (const EventName mode :
         {FarmEvents::HELPER_UNLOCK_TUTORIAL_MODE_ON, FarmEvents::HELPER_UPGRADE_TUTORIAL_MODE_ON}) {
        _whileActive.listen(context().bus(), mode, callback(this, &FarmPanel::onTutorialMode));
    }
    restartHelperAnimation();
}

void FarmPanel::deactivate() {
    // This also cancels a start that is still waiting, so the delayed play does not run on an
    // inactive panel.
    stopHelperAnimation();
    PanelController::deactivate();
    _whileActive.cancel();
    _tutorialHelper.reset();
    _tutorialMode.clear();
}

void FarmPanel::onTutorialMode(Event& event) {
    // Both values last until deactivation, and a later tutorial event replaces them.
    _tutorialHelper = event.data().toObject<GameHelperData>();
    _tutorialMode = event.name().text();
    restartHelperAnimation();
}

void FarmPanel::restartHelperAnimation() {
    // Stopping first drops the start that was pending, so several calls in quick succession end in
    // one delayed play, counted from the last call.
    stopHelperAnimation();
    if (_helperAnimation) {
        const auto play = [this] { _helperAnimation->playAnimation(_helperAnimation->currentAnimationName()); };
        _pendingStart.hold(Ref(&Clock::main().delayCall(callback(this, play), ANIMATION_DELAY)));
    }
}

void FarmPanel::stopHelperAnimation() {
    _pendingStart.cancel();
    if (_helperAnimation) {
        _helperAnimation->gotoAndStop(_helperAnimation->currentAnimationName());
        _helperAnimation->setToSetupPose();
    }
}

void FarmPanel::viewTouchHandler() {
    // Being allowed is not enough to enter: the tap reads another table, keyed by the current
    // state instead of the realm, and does nothing below its threshold.
    if (hasReached("availableLevels", MobileRoot::currentStateID())) {
        FarmManager::enterFarm(_tutorialHelper, _tutorialMode);
    }
}

void FarmOutPanel::activate() {
    _startsLevelOnReturn = false;
    // Old listeners go first, so a second activation in a row does not handle an event twice.
    _whileActive.cancel();
    EventDispatcher& bus = context().bus();
    _whileActive.listen(bus, FarmEvents::FARM_OUT_PANEL_SHOW, callback(this, [this] { _view->setVisible(true); }));
    _whileActive.listen(bus, FarmEvents::FARM_OUT_PANEL_HIDE, callback(this, [this] { _view->setVisible(false); }));
    _whileActive.listen(bus, FarmEvents::FIRST_ZONE_UPGRADED, callback(this, [this] { _startsLevelOnReturn = true; }));
    PanelController::activate();
}

void FarmOutPanel::deactivate() {
    _whileActive.cancel();
    PanelController::deactivate();
}

void FarmOutPanel::viewTouchHandler() {
    FarmManager::leaveFarm();
    // The exchange clears the flag as it reads it, so one upgrade brings up the popup once and not
    // at later returns.
    if (std::exchange(_startsLevelOnReturn, false)) {
        FarmManager::showStartGamePopupOnReturnFromFarm();
    }
}

} // namespace skyrowan
