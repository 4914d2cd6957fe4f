#include "game/map/hud/EntryPanels.h"

#include "game/player/levels/WinProgress.h"
#include "game/realms/BonusLevelManager.h"
#include "game/realms/OptionalLevelsManager.h"
#include "game/realms/OptionalLevelsSettingsConfig.h"
#include "game/rewards/quests/RewardsQuestManager.h"
#include "game/rewards/wheel/DailyBonusHelper.h"
#include "game/server/TransportManager.h"
#include "game/session/GVars.h"
#include "game/session/GameEvents.h"
#include "game/shell/Realms.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {

bool BonusLevelPanel::isPanelAllowed() const {
    return BonusLevelManager::instance().isShowBonusLevelAvailable();
}

void BonusLevelPanel::viewTouchHandler() {
    BonusLevelManager::instance().onBonusLevelEntryPoint("BLLobbyEntry", true);
}

bool JigsawLevelsPanel::isPanelAllowed() const {
    return !OptionalLevelsManager::instance().getAvailableOptionalLevels().empty();
}

void JigsawLevelsPanel::viewTouchHandler() {
    if (const auto level = OptionalLevelsManager::instance().getLevelToPlay()) {
        OptionalLevelsManager::instance().playOptionalLevel(level->id);
    }
}

bool DailyBonusPanel::isPanelAllowed() const {
    const DailyBonusHelper& wheel = DailyBonusHelper::instance();
    const bool canSpin = wheel.freeSpins() > 0 || TransportManager::isOnline() || !wheel.needBillingProducts();
    return canSpin && wheel.dailyLevelAccess() <= WinProgress::getLastWinLevelId(Realms::REGULAR) &&
           wheel.spinsCount() <= 0;
}

void DailyBonusPanel::activate() {
    EventDispatcher& bus = GVars::eventDispatcherMobile();
    _whileActive.listen(bus, GameEvents::DISABLE_DAILY, callback(this, &DailyBonusPanel::destroy));
    _whileActive.listen(bus, GameEvents::USED_DAILY, callback(this, &DailyBonusPanel::onUsed));
    PanelController::activate();
}

void DailyBonusPanel::deactivate() {
    _whileActive.cancel();
    PanelController::deactivate();
}

void DailyBonusPanel::onUsed() {
    if (DailyBonusHelper::instance().spinsCount() > 0) {
        destroy();
    }
}

bool RewardsQuestPanel::isPanelAllowed() const {
    return RewardsQuestManager::instance().isQuestAvailable();
}

void RewardsQuestPanel::activate() {
    _whileActive.listen(GVars::eventDispatcherMobile(), GameEvents::REWARDS_QUEST_CHANGE,
                        callback(this, &RewardsQuestPanel::updateCount));
    PanelController::activate();
}

void RewardsQuestPanel::deactivate() {
    _whileActive.cancel();
    PanelController::deactivate();
}

void RewardsQuestPanel::viewTouchHandler() {
    RewardsQuestManager::instance().showPopup();
}

void RewardsQuestPanel::updateCount() {
    const int count = RewardsQuestManager::instance().countAvailableQuests();
    if (count < 0) {
        destroy();
    } else if (_view) {
        _view->setElementText("interactiveLayer.bgNumberQuest.numberQuests", std::to_string(count));
        _view->setElementVisible("interactiveLayer.bgNumberQuest", count > 0);
        _view->setElementVisible("interactiveLayer.check", count == 0);
    }
}

} // namespace skyrowan
