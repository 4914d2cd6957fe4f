/*
 * Adds the dialogs about friends, messages, help and ratings to the same `DialogRegistry` that
 * `registerGameDialogs` fills, each under the name of its class. Only builders are stored, so no
 * dialog exists until one is asked for by name, and the function must have run by then.
 */
#include "game/shell/startup/SocialDialogs.h"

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
namespace {

// Kept in the unnamed namespace, as is the template of the same name in GameDialogs.cpp, so the
// two stay separate. It turns a dialog's class into a plain function that returns the common base.
template <class Dialog>
Ref<DialogMobile> build() {
    return make<Dialog>();
}

} // namespace

void registerSocialDialogs() {
    DialogRegistry::add("AskForHelpMobile", build<AskForHelpMobile>);
    DialogRegistry::add("MessagesMobile", build<MessagesMobile>);
    DialogRegistry::add("UnlockLevelsMobile", build<UnlockLevelsMobile>);
    DialogRegistry::add("FriendBeatenMobile", build<FriendBeatenMobile>);
    DialogRegistry::add("FriendPassedMobile", build<FriendPassedMobile>);
    DialogRegistry::add("BestPlayerMobile", build<BestPlayerMobile>);
    DialogRegistry::add("FreeGoldMobile", build<FreeGoldMobile>);
    DialogRegistry::add("RateUsDialogMobile", build<RateUsDialogMobile>);
    DialogRegistry::add("FacebookConnectDialog", build<FacebookConnectDialog>);
    DialogRegistry::add("LikeUsMobile", build<LikeUsMobile>);
    DialogRegistry::add("LikeUsExternalGame", build<LikeUsExternalGame>);
}

} // namespace skyrowan
