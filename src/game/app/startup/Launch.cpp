#include "game/app/startup/Launch.h"

#include "engine/host/Host.h"
#include "engine/host/SaveFile.h"
#include "foundation/easing/TransitionsExtender.h"
#include "game/app/preloader/Preloader.h"
#include "game/app/startup/Answers.h"
#include "game/app/startup/Assembly.h"
#include "game/app/startup/ContextAssembly.h"
#include "game/app/startup/GameDialogs.h"
#include "game/app/startup/PlayerNotices.h"
#include "game/app/startup/SocialDialogs.h"
#include "game/realms/dialogs/RealmDialogs.h"
#include "game/rewards/wheel/DailyBonusPaidSpins.h"
#include "game/session/Context.h"
#include "game/shell/MobileRoot.h"
#include "game/social/FriendsModelData.h"
#include "game/ui/dialogs/Dialogs.h"

namespace skyrowan {
namespace {

/// Gives the context the launched game's answers, enters the dialogs that configurations name, and starts the
/// listeners on the context's bus that the game keeps while it runs.
void assembleLaunch() {
    installAnswers();
    registerGameDialogs();
    registerSocialDialogs();
    FriendsModelData::setup();
    registerRealmDialogs();
    assembleLaunchedGame(context());
    DailyBonusPaidSpins::listenForOwedSpins();
}

} // namespace

void launchGame() {
    // Until the save has been read and understood, so that one which is not is set aside as it was found.
    context().host().holdSaveUntilAccepted();
    assembleLaunch();
    installAssembly();
    TransitionsExtender::registerDefaults();
    context().host().setFirstScreenTest(
        [] { return Preloader::isRemoved() && MobileRoot::isReady() && !context().get<Dialogs>().isLocked(); });
    make<PlayerNotices>();
    context().one<Preloader>();
}

void restateFailureInPlayersLanguage() {
    if (const PlayerNotice& failure = context().host().failure(); !failure.key.empty()) {
        context().host().restateFailure(PlayerNotices::textOf(failure));
    }
}

} // namespace skyrowan
