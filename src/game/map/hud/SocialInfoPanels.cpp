#include "game/map/hud/SocialInfoPanels.h"

#include "game/player/levels/WinProgress.h"
#include "game/session/GVars.h"
#include "game/shop/SettingsManager.h"
#include "game/social/AskForHelpMobile.h"
#include "game/social/MessagesMobile.h"
#include "game/tutorial/TutorialMobile.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {
namespace {

constexpr std::string_view BUTTON_COUNT = "buttonMain.countBg.countTF";

void showMessages() {
    const int nextLevel = WinProgress::getLastWinLevelId(GVars::realm()) + 1;
    if (!TutorialMobile::instance().isShowLevelStartBlocked(nextLevel)) {
        DialogManager::addDialog(make<MessagesMobile>());
    }
}

} // namespace

void MessagesInfoPanel::activate() {
    showCount();
    listen(MessagesMobile::MESSAGES_COUNT_CHANGED, callback(this, &MessagesInfoPanel::showCount));
    HUDPanelController::activate();
}

void MessagesInfoPanel::showCount() {
    if (_view) {
        _view->setElementText(_view->getElementByName(BUTTON_COUNT) ? BUTTON_COUNT : INFO,
                              std::to_string(MessagesMobile::messagesCount()));
    }
}

void MessagesInfoPanel::mainButtonHandler() {
    if (SettingsManager::isLoggedIn()) {
        showMessages();
        return;
    }
    SettingsManager::trackLoginClick("mail");
    SettingsManager::toggleLogin(callback(&showMessages));
}

void InviteInfoPanel::showInviteDialog() {
    if (SettingsManager::requireConnection()) {
        AskForHelpMobile::instance().inviteFriends();
    }
}

} // namespace skyrowan
