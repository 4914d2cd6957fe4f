/*
 * Gives a dialog one side panel, either helpers or the leaderboard, chosen when the dialog is
 * first prepared. The choice depends on which panels are due and whether friends have reached the
 * level. The leaderboard's connect button comes back here to close the dialog and start the login.
 */
#include "game/level/dialogs/panels/DialogWithSwitchedPanel.h"

#include "game/level/dialogs/ViewElements.h"
#include "game/level/dialogs/panels/HelpersSidePanel.h"
#include "game/level/dialogs/panels/Leaderboard.h"
#include "game/player/MergeManager.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/ui/dialogs/DialogManager.h"

namespace skyrowan {

void DialogWithSwitchedPanel::construct(const std::string& customViewName, bool isAdditionalName) {
    DialogWithSidePanelExtended::construct(customViewName, isAdditionalName);
    _showPanelParamsName = "showLeaderboardParams";
    _hidePanelParamsName = "hideLeaderboardParams";
}

std::string DialogWithSwitchedPanel::viewConfigName() const {
    // The custom name is tried before the dialog's own, which serves as the fallback.
    return ViewElements::firstEntry({customViewName().empty() ? name() : customViewName(), name()},
                                    _isLandscapeOrientation);
}

void DialogWithSwitchedPanel::connectButtonHandler() {
    // Does nothing for a player who already has a social id. Otherwise the login is left as the
    // action for when the dialog has hidden.
    if (MergeManager::userSocialId().empty()) {
        _onHideCompleteAction = callback([] { Main::loginSocial(); });
        _closeOnHide = true;
        hide();
    }
}

void DialogWithSwitchedPanel::prepare(const Value& params) {
    // A panel that exists is kept when the dialog is prepared again. If none was due, the choice
    // is made anew.
    if (!_panel) {
        initPanel(params);
    }
    prepareSidePanel();
    DialogWithSidePanelExtended::prepare(params);
}

void DialogWithSwitchedPanel::activate() {
    DialogWithSidePanelExtended::activate();
    if (!_panelView) {
        context().one<DialogManager>().dispatch(DialogManager::SIDE_PANEL_ACTIVATE, this);
    }
}

void DialogWithSwitchedPanel::initPanel(const Value&) {
    // The helpers' panel is due wherever the map shows a dialog, so friends who have come as far take its place:
    // otherwise a logged-in player would never see their scores nor send them a life.
    const bool showsFriends = Leaderboard::hasFriendsOnLevel() && Leaderboard::needToShow();
    // Without friends the helpers come first, and the leaderboard is used only when they are not
    // due. If neither is due, the panel stays null.
    if (!showsFriends && HelpersSidePanel::needToShow()) {
        _panel = make<HelpersSidePanel>();
    } else if (showsFriends || Leaderboard::needToShow()) {
        const auto leaderboard = make<Leaderboard>();
        leaderboard->setConnectHandler(callback(this, &DialogWithSwitchedPanel::connectButtonHandler));
        _panel = leaderboard;
    }
}

} // namespace skyrowan
