/*
 * Runs the game's registrations in one fixed sequence: answers, game and social dialogs, the
 * friends' model, realm dialogs, then the assembly over the shared context, and last the listener
 * for owed spins.
 */
#include "game/app/startup/installGameHooks.h"

#include "game/app/startup/Answers.h"
#include "game/app/startup/ContextAssembly.h"
#include "game/app/startup/GameDialogs.h"
#include "game/app/startup/SocialDialogs.h"
#include "game/realms/dialogs/RealmDialogs.h"
#include "game/rewards/wheel/DailyBonusPaidSpins.h"
#include "game/session/Context.h"
#include "game/social/FriendsModelData.h"

namespace skyrowan {

void installGameHooks() {
    installAnswers();
    registerGameDialogs();
    registerSocialDialogs();
    FriendsModelData::setup();
    registerRealmDialogs();
    assembleLaunchedGame(context());
    DailyBonusPaidSpins::listenForOwedSpins();
}

} // namespace skyrowan
