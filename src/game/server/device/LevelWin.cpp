#include "game/server/device/LevelWin.h"

#include "game/player/AppUserModel.h"
#include "game/player/GameDataManager.h"
#include "game/player/Ledger.h"
#include "game/player/UnlockLevelsController.h"
#include "game/player/contracts/RewardContract.h"
#include "game/player/levels/LevelRewardHelper.h"
#include "game/player/levels/RewardBoxHelper.h"
#include "game/player/levels/WinProgress.h"
#include "game/server/SoftCurrencyManager.h"
#include "game/shell/Main.h"

#include <algorithm>

namespace skyrowan {

LevelWin LevelWin::record(int level, int scores, int stars, const std::string& realm) {
    GameDataManager::updateHistory(level, scores, stars, realm);
    Ledger::setLives(std::min(Main::userModel()->lives() + 1, AppUserModel::MAX_LIVES_AMOUNT), "levelWon");
    GameDataManager::updateUnlockTimer(UnlockLevelsController::getUnlockedAt(level));
    GameDataManager::updateStoryRealmContract();

    LevelWin win{RewardBoxHelper::getLevelReward(realm, level)};
    // The box's coins are the player's from the win on: the answer takes them from the balance it shows, and the box's
    // dialog pays them there again, so the save must have them as a server would.
    if (win.reward && win.reward->coins > 0) {
        Ledger::grant(Ledger::COINS, win.reward->coins, RewardContract::REASON_REWARD_BOX);
    }
    if (const double soft = SoftCurrencyManager::instance().getRewardCountForNewWonLevel(realm); soft > 0) {
        win.reward = win.reward ? win.reward : make<RewardContract>();
        win.reward->soft = soft;
        // The answer holds the level's soft currency, as a server's would.
        Ledger::grant(Ledger::SOFT, soft, "levelWon");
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
