/*
 * Builds a new stars line on each prepare with a view, and starts it at score 0 either there or in
 * activate, depending on whether the dialog is already active. Hiding disposes of the line.
 */
#include "game/realms/dialogs/BonusGameTasksDialog.h"

#include "game/level/dialogs/ViewElements.h"
#include "game/realms/dialogs/LineStarsComplete.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {

namespace {

std::string plainNumber(double number) {
    return fmt::format("{}", toInt32(number));
}

} // namespace

void BonusGameTasksDialog::prepare(const Value& params) {
    if (_view) {
        // A repeated prepare would otherwise leave the earlier line undisposed when the member is
        // replaced.
        if (_stars) {
            _stars->dispose();
        }
        _stars = make<LineStarsComplete>(_isLandscapeOrientation);
        _stars->fitInto(ViewElements::container(*_view, STARS_HOLDER));
        const Value goals = params[0];
        if (goals.isList() && goals.size() > 0) {
            _stars->setTargets(goals.to<std::vector<int>>());
            // An active dialog starts the new line here, since activate skips that step while the
            // dialog is active.
            if (_isActive) {
                _stars->activate();
                _stars->setPlayerScore(0);
            }
            // Goals of 100, 200 and 300 put 300 in the title.
            _view->updateElementText(TITLE, goals[goals.size() - 1].toInt());
        }
        if (!params[1].isAbsent()) {
            _view->setElementText(JACKPOT_TEXT, plainNumber(params[1].toNumber()));
        }
    }
    DialogMobile::prepare(params);
}

void BonusGameTasksDialog::activate() {
    if (!_isActive && _stars) {
        _stars->activate();
        _stars->setPlayerScore(0);
    }
    if (_view) {
        onTap(_view, callback(this, &BonusGameTasksDialog::closeDialog));
    }
    DialogMobile::activate();
}

void BonusGameTasksDialog::onHideComplete() {
    // Emptying the member first keeps a second hide from disposing of the same line twice.
    if (const auto stars = std::exchange(_stars, nullptr)) {
        stars->dispose();
    }
    DialogMobile::onHideComplete();
}

} // namespace skyrowan
