#include "game/server/device/LevelWin.h"

#include "game/player/AppUserModel.h"
#include "game/player/GameDataManager.h"
#include "game/player/Ledger.h"
#include "game/player/UnlockLevelsController.h"
#include "game/player/contracts/RewardContract.h"
#include "game/player/levels/WinProgress.h"
#include "game/rewards/LevelRewardHelper.h"
#include "game/rewards/RewardBoxHelper.h"
#include "game/shell/Main.h"
#include "game/shop/SoftCurrencyManager.h"

#include <algorithm>

namespace skyrowan {

LevelWin LevelWin::record(int level, int scores, int stars, const std::string& realm) {
    GameDataManager::updateHistory(level, scores, stars, realm);
    Ledger::setLives(std::min(Main::userModel()->lives() + 1, AppUserModel::MAX_LIVES_AMOUNT), "levelWon");
    GameDataManager::updateUnlockTimer(UnlockLevelsController::getUnlockedAt(level));
    GameDataManager::updateStoryRealmContract();

    LevelWin win{RewardBoxHelper::getLevelReward(realm, level)};
    if (const double soft = SoftCurrencyManager::instance().getRewardCountForNewWonLevel(realm); soft > 0) {
        win.reward = win.reward ? win.reward : make<RewardContract>();
        win.reward->soft = soft;
    }
    if (!WinProgress::isNewLevelComplete()) {
        return win;
    }
    win.reward = LevelRewardHelper::getLevelReward(realm, level, win.reward);
    if (win.reward) {
        const Ref<RewardContract> charged = LevelRewardHelper::chargeLevelReward(realm, level);
        win.hasChargedCurrency = charged && (charged->coins > 0 || charged->soft > 0);
    }
    return win;
}

} // namespace skyrowan
