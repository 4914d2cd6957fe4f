/*
 * Drives the HUD buttons for messages and for inviting friends, both offered only where a social
 * network is. The message panel shows its count at activation and again at each change event, and
 * its button leads to the messages directly or by way of a login. Inviting depends on a connection
 * instead.
 */
#include "game/map/hud/SocialInfoPanels.h"

#include "game/player/levels/WinProgress.h"
#include "game/session/Context.h"
#include "game/shop/SettingsManager.h"
#include "game/social/AskForHelpDialog.h"
#include "game/social/AskForHelpMobile.h"
#include "game/social/MessagesMobile.h"
#include "game/tutorial/TutorialMobile.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {
namespace {

constexpr std::string_view BUTTON_COUNT = "buttonMain.countBg.countTF";
constexpr std::string_view BUTTON_BADGE = "buttonMain.countBg";

void showMessages() {
    // The block is checked for the level after the last one won: after a win of level 12, a start
    // due for level 13 keeps the messages dialog from being added.
    const int nextLevel = WinProgress::getLastWinLevelId(context().flags().realm) + 1;
    if (!context().one<TutorialMobile>().isShowLevelStartBlocked(nextLevel)) {
        context().get<Dialogs>().addDialog(make<MessagesMobile>());
    }
}

} // namespace

bool MessagesInfoPanel::isPanelAllowed() const {
    return SettingsManager::isSocialNetworkOffered();
}

void MessagesInfoPanel::activate() {
    showCount();
    listen(MessagesMobile::MESSAGES_COUNT_CHANGED, callback(this, &MessagesInfoPanel::showCount));
    HUDPanelController::activate();
}

void MessagesInfoPanel::showCount() {
    if (_view) {
        const int count = MessagesMobile::messagesCount();
        // A view without the badge's text field gets the number in its ordinary info field.
        _view->setElementText(_view->getElementByName(BUTTON_COUNT) ? BUTTON_COUNT : INFO, std::to_string(count));
        // The badge tells only of messages that wait.
        _view->setElementVisible(BUTTON_BADGE, count > 0);
    }
}

void MessagesInfoPanel::mainButtonHandler() {
    if (SettingsManager::isLoggedIn()) {
        showMessages();
        return;
    }
    SettingsManager::trackLoginClick("mail");
    // The messages are handed over as a callback, so they wait for the login instead of opening
    // beside it.
    SettingsManager::toggleLogin(callback(&showMessages));
}

bool InviteInfoPanel::isPanelAllowed() const {
    return SettingsManager::isSocialNetworkOffered();
}

void InviteInfoPanel::showInviteDialog() {
    // A failed connection check ends the call before the dialog is asked for.
    if (SettingsManager::requireConnection()) {
        context().one<AskForHelpDialog>().dialog().inviteFriends();
    }
}

} // namespace skyrowan
