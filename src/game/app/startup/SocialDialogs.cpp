#include "game/app/startup/SocialDialogs.h"

#include "game/social/AskForHelpMobile.h"
#include "game/social/MessagesMobile.h"
#include "game/social/dialogs/BestPlayerMobile.h"
#include "game/social/dialogs/FacebookConnectDialog.h"
#include "game/social/dialogs/FreeGoldMobile.h"
#include "game/social/dialogs/FriendBeatenMobile.h"
#include "game/social/dialogs/FriendPassedMobile.h"
#include "game/social/dialogs/LikeUsMobile.h"
#include "game/social/dialogs/RateUsDialogMobile.h"
#include "game/social/dialogs/UnlockLevelsMobile.h"
#include "game/ui/dialogs/DialogRegistry.h"

namespace skyrowan {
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
    DialogRegistry::add<LikeUsExternalGame>("LikeUsExternalGame");
}

} // namespace skyrowan
