#include "game/ui/dialogs/DialogRegistry.h"

#include "game/console/SandBoxDialog.h"
#include "game/level/dialogs/AllTasksComplete.h"
#include "game/level/dialogs/BoosterOfferMobile.h"
#include "game/level/dialogs/BoosterUnlockedMobile.h"
#include "game/level/dialogs/EpisodeFinishedMobile.h"
#include "game/level/dialogs/GameTasksDialog.h"
#include "game/level/dialogs/LevelCompleteMobile.h"
#include "game/level/dialogs/LevelFailedIngameMobile.h"
#include "game/level/dialogs/LevelFailedMobile.h"
#include "game/level/dialogs/NodeDialogCombined.h"
#include "game/map/UnlimitedLives.h"
#include "game/rewards/PrizeDialog.h"
#include "game/rewards/RewardBoxMobile.h"
#include "game/rewards/quests/RewardsQuestPopup.h"
#include "game/rewards/wheel/DailyBonusMobile.h"
#include "game/shop/dialogs/ComingSoonMobile.h"
#include "game/shop/dialogs/InfoSoftCurrencyDialogMobile.h"
#include "game/shop/dialogs/NoLivesMobile.h"
#include "game/shop/dialogs/QuitGamePopup.h"
#include "game/shop/dialogs/SettingsDialogMobile.h"
#include "game/ui/dialogs/AlertMobile.h"

#include <map>
#include <string>

namespace skyrowan {

namespace {

template <class Dialog>
Ref<DialogMobile> build() {
    return make<Dialog>();
}

auto& factories() {
    static std::map<std::string, DialogRegistry::Factory, std::less<>> byName{
        {"AlertMobile", build<AlertMobile>},
        {"CompleteGameMobile", build<CompleteGameMobile>},
        {"DailyBonusMobile", build<DailyBonusMobile>},
        {"EpisodeFinishedMobile", build<EpisodeFinishedMobile>},
        {"NodeDialogCombined", build<NodeDialogCombined>},
        {"PrizeDialog", build<PrizeDialog>},
        {"RewardBoxMobile", build<RewardBoxMobile>},
        {"RewardsQuestPopup", build<RewardsQuestPopup>},
        {"ComingSoonMobile", build<ComingSoonMobile>},
        {"InfoSoftCurrencyDialogMobile", build<InfoSoftCurrencyDialogMobile>},
        {"NoLivesMobile", build<NoLivesMobile>},
        {"UnlimitedLives", build<UnlimitedLives>},
        {"QuitGamePopup", build<QuitGamePopup>},
        {"SettingsDialogMobile", build<SettingsDialogMobile>},
        {"SandBoxDialog", build<SandBoxDialog>},
        {"AllTasksComplete", build<AllTasksComplete>},
        {"BoosterOfferMobile", build<BoosterOfferMobile>},
        {"BoosterUnlockedMobile", build<BoosterUnlockedMobile>},
        {"GameTasksDialog", build<GameTasksDialog>},
        {"GameTasksDialogBoss", build<GameTasksDialogBoss>},
        {"LevelCompleteMobile", build<LevelCompleteMobile>},
        {"LevelFailedIngameMobile", build<LevelFailedIngameMobile>},
        {"LevelFailedMobile", build<LevelFailedMobile>},
        {"LevelStartMobile", build<LevelStartMobile>},
    };
    return byName;
}

} // namespace

Ref<DialogMobile> DialogRegistry::create(std::string_view className) {
    const auto found = factories().find(className.substr(className.find_last_of(".:") + 1));
    return found == factories().end() ? nullptr : found->second();
}

void DialogRegistry::add(std::string_view className, Factory factory) {
    factories()[std::string(className)] = factory;
}

} // namespace skyrowan
