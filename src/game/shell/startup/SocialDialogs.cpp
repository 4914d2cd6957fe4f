#include "game/shell/startup/SocialDialogs.h"

#include "game/social/AskForHelpMobile.h"
#include "game/social/MessagesMobile.h"
#include "game/social/dialogs/UnlockLevelsMobile.h"
#include "game/ui/dialogs/DialogRegistry.h"

namespace skyrowan {
namespace {

template <class Dialog>
Ref<DialogMobile> build() {
    return make<Dialog>();
}

} // namespace

void registerSocialDialogs() {
    DialogRegistry::add("AskForHelpMobile", build<AskForHelpMobile>);
    DialogRegistry::add("MessagesMobile", build<MessagesMobile>);
    DialogRegistry::add("UnlockLevelsMobile", build<UnlockLevelsMobile>);
}

} // namespace skyrowan
