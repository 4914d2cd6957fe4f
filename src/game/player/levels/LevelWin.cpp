#include "game/player/levels/LevelWin.h"

#include "game/player/AppUserModel.h"
#include "game/player/EpisodeRecords.h"
#include "game/player/Histories.h"
#include "game/player/Ledger.h"
#include "game/player/UnlockLevelsController.h"
#include "game/player/contracts/RewardContract.h"
#include "game/player/levels/LevelRewardHelper.h"
#include "game/player/levels/QuestChain.h"
#include "game/player/levels/RewardBoxHelper.h"
#include "game/player/levels/WinProgress.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"

#include <algorithm>

namespace skyrowan {

LevelWin LevelWin::record(int level, int scores, int stars, const std::string& realm) {
    const int lulBefore = WinProgress::lastUnlockedLevelIdRegularRealm();
    context().get<Histories>().updateHistory(level, scores, stars, realm);
    const int lulAfter = WinProgress::lastUnlockedLevelIdRegularRealm();
    context().get<Ledger>().setLives(std::min(Main::userModel()->lives() + 1, AppUserModel::MAX_LIVES_AMOUNT),
                                     "levelWon");
    context().get<Histories>().updateUnlockTimer(UnlockLevelsController::getUnlockedAt(level));
    context().get<EpisodeRecords>().updateStoryRealmContract();

    LevelWin win{RewardBoxHelper::getLevelReward(realm, level)};
    // The box's coins are the player's from the win on: the answer takes them from the balance it shows, and the box's
    // dialog pays them there again, so the save must have them as a server would.
    if (win.reward && win.reward->coins > 0) {
        context().get<Ledger>().grant(Ledger::COINS, win.reward->coins, RewardContract::REASON_REWARD_BOX);
    }
    if (const double soft = LevelRewardHelper::softCurrencyOfNewWin(realm); soft > 0) {
        win.reward = win.reward ? win.reward : make<RewardContract>();
        win.reward->soft = soft;
        // The answer holds the level's soft currency, as a server's would.
        context().get<Ledger>().grant(Ledger::SOFT, soft, "levelWon");
    }
    // A win that passes a quest brings the quest's prize in the balance, as the server's answer does: the quests take
    // it off the shown balance at its next rise and show it again when the player collects it.
    if (lulAfter > lulBefore) {
        if (const double prize = QuestChain::countPrizeInAnswer(lulBefore, lulAfter); prize > 0) {
            context().get<Ledger>().grant(Ledger::SOFT, prize, "quest");
        }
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
