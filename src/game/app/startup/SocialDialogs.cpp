/*
 * Fills the DialogRegistry with the social dialogs, pairing each class with a string that matches
 * its name.
 */
#include "game/app/startup/SocialDialogs.h"

#include "game/friends/BestPlayerMobile.h"
#include "game/friends/FacebookConnectDialog.h"
#include "game/friends/FreeGoldMobile.h"
#include "game/friends/FriendBeatenMobile.h"
#include "game/friends/FriendPassedMobile.h"
#include "game/friends/LikeUsMobile.h"
#include "game/friends/RateUsDialogMobile.h"
#include "game/friends/UnlockLevelsMobile.h"
#include "game/social/AskForHelpMobile.h"
#include "game/social/MessagesMobile.h"
#include "game/ui/dialogs/DialogRegistry.h"

namespace skyrowan {
// A new dialog needs its header above and a line here. The strings are written by hand, so
// renaming a class does not change the name under which it is registered.
void registerSocialDialogs() {
    DialogRegistry::add<AskForHelpMobile>("AskForHelpMobile");
    DialogRegistry::add<MessagesMobile>("MessagesMobile");
    DialogRegistry::add<UnlockLevelsMobile>("UnlockLevelsMobile");
    DialogRegistry::add<FriendBeatenMobile>("FriendBeatenMobile");
    DialogRegistry::add<FriendPassedMobile>("FriendPassedMobile");
    DialogRegistry::add<BestPlayerMobile>("BestPlayerMobile");
    DialogRegistry::add<FreeGoldMobile>("FreeGoldMobile");
    DialogRegistry::add<RateUsDialogMobile>("RateUsDialogMobile");
    DialogRegistry::add<FacebookConnectDialog>("FacebookConnectDialog");
    DialogRegistry::add<LikeUsMobile>("LikeUsMobile");
    // This class has no include named after it; its declaration arrives through one of the other
    // headers.
    DialogRegistry::add<LikeUsExternalGame>("LikeUsExternalGame");
}

} // namespace skyrowan
