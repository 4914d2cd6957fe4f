/*
 * Maps dialog names to the classes that DialogRegistry creates for them. It holds no state of its
 * own: one call to the function enters the whole set, and it has to run before data asks for one
 * of these names.
 */
#include "game/realms/dialogs/RealmDialogs.h"

#include "game/realms/dialogs/AESAnnouncement.h"
#include "game/realms/dialogs/BonusGameTasksDialog.h"
#include "game/realms/dialogs/BonusLevelComplete.h"
#include "game/realms/dialogs/BonusLevelFailed.h"
#include "game/realms/dialogs/BonusLevelFailedIngame.h"
#include "game/realms/dialogs/BonusLevelStart.h"
#include "game/realms/dialogs/ExtraEpisodeAlert.h"
#include "game/realms/dialogs/ExtraEpisodeEnterFinalLevel.h"
#include "game/realms/dialogs/ExtraEpisodeInvite.h"
#include "game/realms/dialogs/ExtraEpisodeReward.h"
#include "game/realms/dialogs/ExtraEpisodeRewardFlexible.h"
#include "game/realms/dialogs/ExtraEpisodeWinMobile.h"
#include "game/realms/dialogs/WaitForEpisodeInviteDialog.h"
#include "game/ui/dialogs/DialogRegistry.h"

namespace skyrowan {

// The string is the key that data uses, and the template argument is the class behind it. A
// renamed class must therefore keep its string, or data that holds the old name no longer finds
// it. A new realm dialog that data should name needs its own entry here.
void registerRealmDialogs() {
    DialogRegistry::add<AESAnnouncement>("AESAnnouncement");
    DialogRegistry::add<BonusGameTasksDialog>("BonusGameTasksDialog");
    DialogRegistry::add<BonusLevelComplete>("BonusLevelComplete");
    DialogRegistry::add<BonusLevelFailed>("BonusLevelFailed");
    DialogRegistry::add<BonusLevelFailedIngame>("BonusLevelFailedIngame");
    DialogRegistry::add<BonusLevelStart>("BonusLevelStart");
    DialogRegistry::add<ExtraEpisodeAlert>("ExtraEpisodeAlert");
    DialogRegistry::add<ExtraEpisodeTimeUp>("ExtraEpisodeTimeUp");
    DialogRegistry::add<ExtraEpisodeEnterFinalLevel>("ExtraEpisodeEnterFinalLevel");
    DialogRegistry::add<ExtraEpisodeInvite>("ExtraEpisodeInvite");
    DialogRegistry::add<ExtraServerEpisodeInvite>("ExtraServerEpisodeInvite");
    DialogRegistry::add<StoryEpisodeInvite>("StoryEpisodeInvite");
    DialogRegistry::add<ExtraEpisodeReward>("ExtraEpisodeReward");
    DialogRegistry::add<ExtraEpisodeRewardFlexible>("ExtraEpisodeRewardFlexible");
    // This class shares a header with ExtraEpisodeRewardFlexible but needs its own entry, since a
    // base class's name does not lead to the derived dialog.
    DialogRegistry::add<LevelRewardFlexible>("LevelRewardFlexible");
    DialogRegistry::add<ExtraEpisodeWinMobile>("ExtraEpisodeWinMobile");
    DialogRegistry::add<WaitForEpisodeInviteDialog>("WaitForEpisodeInviteDialog");
}

} // namespace skyrowan
