#include "game/realms/dialogs/RealmDialogs.h"

#include "game/realms/BonusGameTasksDialog.h"
#include "game/realms/dialogs/AESAnnouncement.h"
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

namespace {

template <class Dialog>
Ref<DialogMobile> build() {
    return make<Dialog>();
}

} // namespace

void registerRealmDialogs() {
    DialogRegistry::add("AESAnnouncement", build<AESAnnouncement>);
    DialogRegistry::add("BonusGameTasksDialog", build<BonusGameTasksDialog>);
    DialogRegistry::add("BonusLevelComplete", build<BonusLevelComplete>);
    DialogRegistry::add("BonusLevelFailed", build<BonusLevelFailed>);
    DialogRegistry::add("BonusLevelFailedIngame", build<BonusLevelFailedIngame>);
    DialogRegistry::add("BonusLevelStart", build<BonusLevelStart>);
    DialogRegistry::add("ExtraEpisodeAlert", build<ExtraEpisodeAlert>);
    DialogRegistry::add("ExtraEpisodeTimeUp", build<ExtraEpisodeTimeUp>);
    DialogRegistry::add("ExtraEpisodeEnterFinalLevel", build<ExtraEpisodeEnterFinalLevel>);
    DialogRegistry::add("ExtraEpisodeInvite", build<ExtraEpisodeInvite>);
    DialogRegistry::add("ExtraServerEpisodeInvite", build<ExtraServerEpisodeInvite>);
    DialogRegistry::add("StoryEpisodeInvite", build<StoryEpisodeInvite>);
    DialogRegistry::add("ExtraEpisodeReward", build<ExtraEpisodeReward>);
    DialogRegistry::add("ExtraEpisodeRewardFlexible", build<ExtraEpisodeRewardFlexible>);
    DialogRegistry::add("LevelRewardFlexible", build<LevelRewardFlexible>);
    DialogRegistry::add("ExtraEpisodeWinMobile", build<ExtraEpisodeWinMobile>);
    DialogRegistry::add("WaitForEpisodeInviteDialog", build<WaitForEpisodeInviteDialog>);
}

} // namespace skyrowan
