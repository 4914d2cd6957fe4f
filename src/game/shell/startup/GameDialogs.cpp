/*
 * Fills `DialogRegistry` with the dialogs of the map, the levels, the rewards and the shop, so
 * that code elsewhere can ask for a dialog by a string and needs no knowledge of its class. Each
 * entry pairs a name with a builder, one instance of the `build` template per class, and
 * registering makes no dialog by itself. The name is spelled exactly as the class in each entry.
 * `registerGameDialogs` has to run before the first of these names is looked up, and the social
 * dialogs are added by a function of their own, `registerSocialDialogs`.
 */
#include "game/shell/startup/GameDialogs.h"

#include "game/console/SandBoxDialog.h"
#include "game/level/dialogs/AllTasksComplete.h"
#include "game/level/dialogs/BoosterOfferMobile.h"
#include "game/level/dialogs/BoosterUnlockedMobile.h"
#include "game/level/dialogs/EpisodeFinishedMobile.h"
#include "game/level/dialogs/GameTasksDialog.h"
#include "game/level/dialogs/LevelCompleteJigsaw.h"
#include "game/level/dialogs/LevelCompleteMobile.h"
#include "game/level/dialogs/LevelFailedIngameMobile.h"
#include "game/level/dialogs/LevelFailedMobile.h"
#include "game/level/dialogs/LevelStartBoss.h"
#include "game/level/dialogs/LevelStartBossMobile.h"
#include "game/level/dialogs/NodeDialogCombined.h"
#include "game/map/UnlimitedLives.h"
#include "game/rewards/OfferWithBoosters.h"
#include "game/rewards/PrizeDialog.h"
#include "game/rewards/RewardBoxMobile.h"
#include "game/rewards/quests/RewardsQuestPopup.h"
#include "game/rewards/wheel/DailyBonusMobile.h"
#include "game/shop/banners/NewAdventureMobile.h"
#include "game/shop/dialogs/ComingSoonMobile.h"
#include "game/shop/dialogs/InfoSoftCurrencyDialogMobile.h"
#include "game/shop/dialogs/NoLivesMobile.h"
#include "game/shop/dialogs/QuitGamePopup.h"
#include "game/shop/dialogs/SettingsDialogMobile.h"
#include "game/shop/offers/OfferWindowMobile.h"
#include "game/ui/dialogs/DialogRegistry.h"

namespace skyrowan {
namespace {

// One function is stamped out per dialog class, all with the same signature, so the registry can
// hold them alike. The result is handed over as a `Ref<DialogMobile>`, so a class that does not
// derive from `DialogMobile` fails to compile here instead of failing when it is opened.
template <class Dialog>
Ref<DialogMobile> build() {
    // A new dialog is made at each call, with no constructor arguments; whatever a dialog needs
    // must reach it after it is built.
    return make<Dialog>();
}

} // namespace

void registerGameDialogs() {
    DialogRegistry::add("CompleteGameMobile", build<CompleteGameMobile>);
    DialogRegistry::add("DailyBonusMobile", build<DailyBonusMobile>);
    DialogRegistry::add("EpisodeFinishedMobile", build<EpisodeFinishedMobile>);
    DialogRegistry::add("NodeDialogCombined", build<NodeDialogCombined>);
    DialogRegistry::add("PrizeDialog", build<PrizeDialog>);
    DialogRegistry::add("RewardBoxMobile", build<RewardBoxMobile>);
    DialogRegistry::add("RewardsQuestPopup", build<RewardsQuestPopup>);
    DialogRegistry::add("ComingSoonMobile", build<ComingSoonMobile>);
    DialogRegistry::add("InfoSoftCurrencyDialogMobile", build<InfoSoftCurrencyDialogMobile>);
    DialogRegistry::add("NoLivesMobile", build<NoLivesMobile>);
    DialogRegistry::add("UnlimitedLives", build<UnlimitedLives>);
    DialogRegistry::add("QuitGamePopup", build<QuitGamePopup>);
    // `StateMachine::clearPreviousState` hides this dialog by the same string when a screen is
    // left, so a new name must be changed in both places; the compiler does not notice a mismatch.
    DialogRegistry::add("SettingsDialogMobile", build<SettingsDialogMobile>);
    DialogRegistry::add("OfferWindowMobile", build<OfferWindowMobile>);
    DialogRegistry::add("OfferWithBoosters", build<OfferWithBoosters>);
    DialogRegistry::add("NewAdventureMobile", build<NewAdventureMobile>);
    DialogRegistry::add("PromotionDialog", build<PromotionDialog>);
    DialogRegistry::add("SandBoxDialog", build<SandBoxDialog>);
    DialogRegistry::add("AllTasksComplete", build<AllTasksComplete>);
    DialogRegistry::add("BoosterOfferMobile", build<BoosterOfferMobile>);
    DialogRegistry::add("BoosterUnlockedMobile", build<BoosterUnlockedMobile>);
    DialogRegistry::add("GameTasksDialog", build<GameTasksDialog>);
    DialogRegistry::add("GameTasksDialogBoss", build<GameTasksDialogBoss>);
    DialogRegistry::add("LevelCompleteMobile", build<LevelCompleteMobile>);
    DialogRegistry::add("LevelFailedIngameMobile", build<LevelFailedIngameMobile>);
    DialogRegistry::add("LevelFailedMobile", build<LevelFailedMobile>);
    DialogRegistry::add("LevelStartMobile", build<LevelStartMobile>);
    DialogRegistry::add("LevelStartBoss", build<LevelStartBoss>);
    DialogRegistry::add("LevelStartBossMobile", build<LevelStartBossMobile>);
    DialogRegistry::add("LevelCompleteJigsaw", build<LevelCompleteJigsaw>);
}

} // namespace skyrowan
