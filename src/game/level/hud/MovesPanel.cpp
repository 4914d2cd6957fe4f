/*
 * Writes the number of moves left into the view and runs a warning, made of a decoration and a
 * tween group, when few remain. Between activate and deactivate the event bus brings each change
 * to onMovesCountChange, which writes the text and then switches the warning on or off.
 * _currentTweenGroup names the running group and keeps a second one from starting; the group's end
 * callback empties it. The text field is bound in initViewElements and bound again once it is
 * found to have left the view.
 */
#include "game/level/hud/MovesPanel.h"

#include "engine/display/text/TextField.h"
#include "game/field/match/FieldMobile.h"
#include "game/player/AppUserModel.h"
#include "game/records/levels/LevelInfo.h"
#include "game/rules/boosters/AddMovesBoosters.h"
#include "game/session/BoosterEvent.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/Main.h"
#include "game/shell/texts/Language.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {
namespace {

constexpr std::string_view COUNTER = "interactiveLayer.movesCount";
constexpr std::string_view ALERT = "interactiveLayer.movesCountAlert";
constexpr std::string_view LEVEL_TITLE = "background.levelTitle";
constexpr const char* ALERT_TWEENS = "MovesTweens";
constexpr const char* BOOSTER_TWEENS = "MovesTweenBooster";

} // namespace

void MovesPanel::initViewElements() {
    _movesCountTF.reset();
    // A view without width or height is dropped, and the panel goes on as if it had none.
    if (_view && (_view->width() == 0 || _view->height() == 0)) {
        _view.reset();
    }
    // This comes before the early return, so the field is handed a place even when the panel has
    // no view.
    if (FieldMobile* field = context().level().field) {
        field->movesCounter = counterPlace();
    }
    if (!_view) {
        return;
    }
    _movesCountTF = _view->getTextFieldByName(COUNTER);
    _view->setElementVisible(ALERT, _isDecorationActive);
    if (_isDecorationActive) {
        activateTweens();
    }
    if (context().flags().isBonusLevel) {
        // A wager's level has no place on the map: its number would name another level there.
        _view->setElementText(LEVEL_TITLE, Language::getText("hud_bonus_level"));
    } else if (context().flags().currentLevel) {
        _view->updateElementText(LEVEL_TITLE, Language::levelNumber(context().flags().currentLevel->idLevel()));
    }
    if (_movesCountTF) {
        _movesCountTF->setText(std::to_string(Main::userModel()->moves()));
    }
}

bool MovesPanel::isCounterStale() const {
    return _movesCountTF && _view && !_view->contains(_movesCountTF);
}

void MovesPanel::setMovesCount(int moves) {
    // A rebuild takes the number from the user model, so the argument is not written in that case.
    if (isCounterStale()) {
        initViewElements();
    } else if (_movesCountTF) {
        _movesCountTF->setText(std::to_string(moves));
    }
}

Rectangle MovesPanel::getMovesCountTFPosition() {
    if (isCounterStale()) {
        initViewElements();
    }
    return counterPlace().bounds();
}

ElementPlace MovesPanel::counterPlace() const {
    return {_view, std::string(COUNTER)};
}

void MovesPanel::onMovesCountChange(int moves) {
    // A negative count leaves the text alone but still passes the test below: -1 only warns, 5 is
    // written and warns, 6 is written and ends the warning.
    if (moves >= 0) {
        setMovesCount(moves);
    }
    if (moves <= ALERT_MOVES && !context().level().endGameInitialized) {
        activateDecoration();
        activateTweens();
        return;
    }
    deactivateDecoration();
    // A running booster group is left to finish by itself; only the warning's own tweens are cut
    // short.
    if (_currentTweenGroup != BOOSTER_TWEENS) {
        deactivateTweens();
    }
}

void MovesPanel::onBoosterApplied(BoosterMobile* booster) {
    if (is<BoosterAddMovesByHelper>(booster)) {
        activateTweens(BOOSTER_TWEENS);
    }
}

void MovesPanel::activateDecoration(bool needShowDecoration) {
    // The view is tested first, so without one the flag keeps its value. With needShowDecoration
    // false the flag is still set, and the next initViewElements shows the element.
    if (_view && !std::exchange(_isDecorationActive, true) && needShowDecoration) {
        _view->setElementVisible(ALERT, true);
    }
}

void MovesPanel::deactivateDecoration() {
    if (_view && std::exchange(_isDecorationActive, false)) {
        _view->setElementVisible(ALERT, false);
    }
}

void MovesPanel::activateTweens(const std::string& tweenGroupName) {
    if (!_view || !_currentTweenGroup.empty()) {
        return;
    }
    const std::string group = tweenGroupName.empty() ? ALERT_TWEENS : tweenGroupName;
    _view->startTweensGroup(group, callback(this, [this] { _currentTweenGroup.clear(); }));
    _currentTweenGroup = group;
}

void MovesPanel::deactivateTweens() {
    if (_view && !_currentTweenGroup.empty()) {
        _view->stopTweensGroup(std::exchange(_currentTweenGroup, {}), true);
    }
}

void MovesPanel::update() {
    // The warning is taken down before the view is renewed, because initViewElements would start
    // it again while _isDecorationActive is set.
    deactivateDecoration();
    deactivateTweens();
    _oldViewName.clear();
    updateOrientation(_isLandscapeOrientation);
}

void MovesPanel::activate() {
    PanelController::activate();
    EventDispatcher& bus = context().bus();
    _whileActive.listen(bus, GameEvents::MOVES_COUNT_CHANGE, callback(this, &MovesPanel::onMovesCountChange));
    _whileActive.listen(bus, BoosterEvent::BOOSTER_APPLIED, callback(this, &MovesPanel::onBoosterApplied));
}

void MovesPanel::deactivate() {
    PanelController::deactivate();
    _whileActive.cancel();
}

void MovesPanel::destroy() {
    // deactivateTweens needs _view to stop the group, so it runs before the base class tears the
    // panel down.
    deactivateTweens();
    _movesCountTF.reset();
    PanelController::destroy();
}

} // namespace skyrowan
