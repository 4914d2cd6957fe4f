#include "game/map/hud/EntryPanels.h"

#include "game/realms/BonusLevelManager.h"
#include "game/realms/OptionalLevelsManager.h"
#include "game/records/realms/OptionalLevelsSettingsConfig.h"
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

} // namespace skyrowan
