/*
 * Shows a lost bonus level and, once hidden, runs at most one of two callbacks. The parameters are
 * stored first, because the stars line is then built from the stored goals and score. Activation
 * feeds the score to that line and binds the buttons. The retry button just sets a flag and hides;
 * the callback is picked after hiding, when both helper views are released.
 */
#include "game/realms/dialogs/BonusLevelFailed.h"

#include "foundation/config/Config.h"
#include "game/level/dialogs/ViewElements.h"
#include "game/level/dialogs/goals/GameTasksContainer.h"
#include "game/realms/dialogs/LineStarsComplete.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {

namespace {

constexpr auto GOALS = "interactiveLayer.goalContainer";
constexpr auto GOALS_BACKGROUND = "interactiveLayer.tasksBackground";
constexpr auto GOAL_SLOT = "interactiveLayer.goalContainer.task0";

} // namespace

void BonusLevelFailed::prepare(const Value& params) {
    if (params[0].isCallback()) {
        _onRetry = params[0].to<Callback<>>();
    }
    if (params[1].isCallback()) {
        _onClose = params[1].to<Callback<>>();
    }
    if (params[2].isList()) {
        _goals = params[2].to<std::vector<int>>();
    }
    // An absent parameter leaves the value from an earlier prepare in place.
    if (!params[3].isAbsent()) {
        _jackpot = params[3].toNumber();
    }
    if (!params[4].isAbsent()) {
        _score = params[4].toNumber();
    }
    if (_view) {
        buildStars();
        buildGoals();
        if (_jackpot != 0) {
            _view->setElementText(BonusLevelFailureParts::JACKPOT_TEXT, fmt::format("{}", toInt32(_jackpot)));
        }
    }
    DialogMobile::prepare(params);
}

void BonusLevelFailed::buildStars() {
    // A repeated prepare disposes of the old line first; without a holder the member stays null,
    // which activate checks.
    if (const auto old = std::exchange(_starsLine, nullptr)) {
        old->dispose();
    }
    const auto holder = ViewElements::container(*_view, BonusLevelFailureParts::STARS_HOLDER);
    if (!holder) {
        return;
    }
    _starsLine = make<LineStarsComplete>(_isLandscapeOrientation);
    _starsLine->fitInto(holder);
    if (!_goals.empty()) {
        _starsLine->setTargets(_goals);
    }
    // While the dialog is active, activate() skips the line, so a rebuilt one gets its score here.
    if (_isActive) {
        _starsLine->activate();
        _starsLine->setPlayerScore(_score);
    }
}

void BonusLevelFailed::buildGoals() {
    const auto holder = ViewElements::container(*_view, GOALS);
    if (!holder) {
        return;
    }
    // The container is made and configured once, then bound to the current view on each prepare.
    if (!_goalsContainer) {
        _goalsContainer = make<GameTasksContainer>();
        _goalsContainer->setIsBonusLevel(true);
        if (const Value align = Config::getDisplayConfig(name())["tasksAlign"]; !align.isNull()) {
            _goalsContainer->setItemsAlign(align.toString());
        }
    }
    if (_view->getElementByName(GOAL_SLOT)) {
        _goalsContainer->setCustomSlotView(_currentViewConfigName, GOAL_SLOT);
    }
    _goalsContainer->initView(holder, _view->getDisplayByName(GOALS_BACKGROUND));
    _goalsContainer->updateView();
}

void BonusLevelFailed::activate() {
    // This runs before the base's activate, while _isActive still tells a first activation from a
    // repeated one.
    if (!_isActive && _starsLine) {
        _starsLine->activate();
        _starsLine->setPlayerScore(0);
        _starsLine->setPlayerScore(_score, true);
    }
    if (_view) {
        closeOnTap(CLOSE_BUTTON);
        onTap(RETRY_BUTTON, callback(this, &BonusLevelFailed::onRetry));
    }
    DialogMobile::activate();
}

void BonusLevelFailed::onRetry() {
    // Set before hide(), since onHideComplete() chooses the callback by it.
    _isRetry = true;
    hide();
}

void BonusLevelFailed::onHideComplete() {
    if (const auto goals = std::exchange(_goalsContainer, nullptr)) {
        goals->remove();
    }
    if (const auto line = std::exchange(_starsLine, nullptr)) {
        line->dispose();
    }
    // The callbacks come last, after the helper views are gone and the base has finished.
    DialogMobile::onHideComplete();
    // Only the player's choice leads on; a dialog that the manager hides calls nothing.
    if (_isRetry && _onRetry) {
        _onRetry.callOnce();
    } else if (!_isRetry && _closeOnHide && _onClose) {
        _onClose.callOnce();
    }
}

} // namespace skyrowan
