/*
 * Ties the names that configurations use for dialogs to the classes that are made for them.
 * `assembleLaunch` runs it once in the launch, before the preloader exists, so the names are known
 * before loading begins. Nothing is shown here: the registry only learns how to make each dialog.
 * The work is one flat list in which no entry depends on another, so their order carries no
 * meaning.
 */
#include "game/app/startup/GameDialogs.h"
#include "game/farm/dialogs/HelperUpgradeDialogMobile.h"
#include "game/farm/dialogs/HelperUpgradeInfoDialogMobile.h"

#include "game/bank/PayWithMobile.h"
#include "game/bank/PaymentResultDialog.h"
#include "game/bank/dialogs/ComingSoonMobile.h"
#include "game/bank/dialogs/InfoSoftCurrencyDialogMobile.h"
#include "game/bank/dialogs/NoAdsDialog.h"
#include "game/bank/dialogs/NoAdsMobile.h"
#include "game/bank/dialogs/NoLivesMobile.h"
#include "game/bank/dialogs/QuitGamePopup.h"
#include "game/bank/dialogs/SettingsDialogMobile.h"
#include "game/console/SandBoxDialog.h"
#include "game/jigsaw/dialogs/SkipJigsawGame.h"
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
#include "game/level/dialogs/LevelStartJigsaw.h"
#include "game/level/dialogs/NodeDialogCombined.h"
#include "game/rewards/OfferWithBoosters.h"
#include "game/rewards/PrizeDialog.h"
#include "game/rewards/RewardBoxMobile.h"
#include "game/rewards/quests/RewardsQuestPopup.h"
#include "game/rewards/returning/RelocationRewardDialog.h"
#include "game/rewards/returning/ReturnUserReward.h"
#include "game/rewards/timeBonus/TimeBonusMobile.h"
#include "game/rewards/wheel/DailyBonusMobile.h"
#include "game/shop/banners/NewAdventureMobile.h"
#include "game/shop/lives/UnlimitedLives.h"
#include "game/shop/offers/OfferWindowMobile.h"
#include "game/ui/dialogs/DialogRegistry.h"

namespace skyrowan {
// A dialog that a configuration is to open by name needs an entry here as well as its class. Code
// that makes a dialog itself, as `AdAnswer` does, goes past this list.
void registerGameDialogs() {
    // The string is what configurations hold, and it is not derived from the class. If a class is
    // renamed, its string has to stay, or the configurations that use it no longer find the
    // dialog. `CompleteGameMobile` has no include of its own name above and arrives through
    // another header, so an include that looks idle may still be needed.
    DialogRegistry::add<CompleteGameMobile>("CompleteGameMobile");
    DialogRegistry::add<DailyBonusMobile>("DailyBonusMobile");
    DialogRegistry::add<EpisodeFinishedMobile>("EpisodeFinishedMobile");
    DialogRegistry::add<NodeDialogCombined>("NodeDialogCombined");
    DialogRegistry::add<PrizeDialog>("PrizeDialog");
    DialogRegistry::add<RewardBoxMobile>("RewardBoxMobile");
    DialogRegistry::add<TimeBonusMobile>("TimeBonusMobile");
    // The wheel's view, with what the relocation's gift adds to it.
    DialogRegistry::add("RelocationRewardDialog",
                        [] { return Ref<DialogMobile>(make<RelocationRewardDialog>("Relocation", true)); });
    // Back to the short form, which names a type and gives no constructor arguments. A dialog that
    // needs some takes a function instead, like the relocation's reward with its two; the `make`
    // stands inside that function, so the dialog is made when the registry calls it and not at
    // launch.
    DialogRegistry::add<ReturnUserReward>("ReturnUserReward");
    DialogRegistry::add<RewardsQuestPopup>("RewardsQuestPopup");
    DialogRegistry::add<ComingSoonMobile>("ComingSoonMobile");
    DialogRegistry::add<InfoSoftCurrencyDialogMobile>("InfoSoftCurrencyDialogMobile");
    DialogRegistry::add<HelperUpgradeDialogMobile>("HelperUpgradeDialogMobile");
    DialogRegistry::add<HelperUpgradeInfoDialogMobile>("HelperUpgradeInfoDialogMobile");
    DialogRegistry::add<NoLivesMobile>("NoLivesMobile");
    // This dialog and `NoAdsDialog` have a second way in: `AdAnswer` queues them directly, with a
    // price or a product. A change to what they expect has to suit both ways.
    DialogRegistry::add<NoAdsMobile>("NoAdsMobile");
    DialogRegistry::add<NoAdsDialog>("NoAdsDialog");
    DialogRegistry::add<UnlimitedLives>("UnlimitedLives");
    DialogRegistry::add<QuitGamePopup>("QuitGamePopup");
    DialogRegistry::add<SettingsDialogMobile>("SettingsDialogMobile");
    DialogRegistry::add<OfferWindowMobile>("OfferWindowMobile");
    // Made here without a view name, whereas `OfferDialogsAnswer` passes one to
    // `OfferWithBoosters::create`.
    DialogRegistry::add<OfferWithBoosters>("OfferWithBoosters");
    DialogRegistry::add<NewAdventureMobile>("NewAdventureMobile");
    DialogRegistry::add<PromotionDialog>("PromotionDialog");
    DialogRegistry::add<PaymentResultDialog>("PaymentResultDialog");
    DialogRegistry::add<SandBoxDialog>("SandBoxDialog");
    DialogRegistry::add<AllTasksComplete>("AllTasksComplete");
    DialogRegistry::add<BoosterOfferMobile>("BoosterOfferMobile");
    DialogRegistry::add<BoosterUnlockedMobile>("BoosterUnlockedMobile");
    DialogRegistry::add<GameTasksDialog>("GameTasksDialog");
    DialogRegistry::add<GameTasksDialogBoss>("GameTasksDialogBoss");
    DialogRegistry::add<LevelCompleteMobile>("LevelCompleteMobile");
    DialogRegistry::add<LevelFailedIngameMobile>("LevelFailedIngameMobile");
    DialogRegistry::add<LevelFailedMobile>("LevelFailedMobile");
    DialogRegistry::add<LevelStartMobile>("LevelStartMobile");
    // `LevelStartMobile`, `LevelStartBoss` and `LevelStartBossMobile` are three separate classes
    // under three names; the likeness is no reason to merge the entries.
    DialogRegistry::add<LevelStartBoss>("LevelStartBoss");
    DialogRegistry::add<LevelStartBossMobile>("LevelStartBossMobile");
    DialogRegistry::add<LevelCompleteJigsaw>("LevelCompleteJigsaw");
    DialogRegistry::add<LevelStartJigsaw>("LevelStartJigsaw");
    DialogRegistry::add<GameTasksDialogJigsaw>("GameTasksDialogJigsaw");
    DialogRegistry::add<SkipJigsawGame>("SkipJigsawGame");
}

} // namespace skyrowan
