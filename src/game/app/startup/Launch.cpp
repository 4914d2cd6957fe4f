#include "game/app/startup/Launch.h"

#include "engine/host/Host.h"
#include "engine/host/SaveFile.h"
#include "foundation/easing/TransitionsExtender.h"
#include "game/app/preloader/Preloader.h"
#include "game/app/startup/Assembly.h"
#include "game/app/startup/PlayerNotices.h"
#include "game/app/startup/installGameHooks.h"
#include "game/session/Context.h"
#include "game/shell/MobileRoot.h"
#include "game/ui/dialogs/DialogManager.h"

namespace skyrowan {

void launchGame() {
    // Until the save has been read and understood, so that one which is not is set aside as it was found.
    context().host().holdSaveUntilAccepted();
    installGameHooks();
    installAssembly();
    TransitionsExtender::registerDefaults();
    context().host().setFirstScreenTest(
        [] { return Preloader::isRemoved() && MobileRoot::isReady() && !DialogManager::isLocked(); });
    make<PlayerNotices>();
    context().one<Preloader>();
}

void restateFailureInPlayersLanguage() {
    if (const PlayerNotice& failure = context().host().failure(); !failure.key.empty()) {
        context().host().restateFailure(PlayerNotices::textOf(failure));
    }
}

} // namespace skyrowan
