/*
 * Wires a button that closes the dialog and one that starts the social login, reports the click
 * with the tracked level, and then closes it too.
 */
#include "game/friends/FacebookConnectDialog.h"

#include "game/player/MergeManager.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/tracking/SocialReports.h"
#include "game/tracking/TrackedLevel.h"

namespace skyrowan {

void FacebookConnectDialog::activate() {
    closeOnTap("interactiveLayer.buttonClose");
    onTap("interactiveLayer.buttonConnect", callback(this, &FacebookConnectDialog::connect));
    DialogMobile::activate();
}

void FacebookConnectDialog::connect() {
    // A player who already has a social id gets neither login nor report.
    if (MergeManager::userSocialId().empty()) {
        Main::loginSocial();
        const TrackedLevel level = TrackedLevel::current();
        context().get<SocialReports>().FBConnectClick(level.id, level.realm, level.type, "popup");
    }
    closeDialog();
}

} // namespace skyrowan
