#include "game/rewards/afterWin/AfterLevelAnswer.h"

#include "game/map/EpisodeView.h"
#include "game/map/graphics/EpisodeComix.h"
#include "game/rewards/LevelStartRewardHelper.h"
#include "game/rewards/LevelWinHelper.h"
#include "game/rewards/RewardBoxHelper.h"
#include "game/rewards/quests/RewardsQuestManager.h"
#include "game/rules/goals/flow/AfterLevel.h"

namespace skyrowan {
namespace {

class Answer final : public AfterLevel {
public:
    void resetStartReward() override { LevelStartRewardHelper::instance().resetReward(); }
    void setStartReward(const std::vector<Ref<ItemData>>& rewards) override {
        LevelStartRewardHelper::instance().setReward(rewards);
    }
    void setRewardBoxCoins(int coins) override { RewardBoxHelper::setReward(coins); }
    void checkQuestPass() override { RewardsQuestManager::instance().setToCheckPass(); }

    void checkIsNewLevelComplete() override { LevelWinHelper::checkIsNewLevelComplete(); }
    void updateDialogsQueue(const std::string& realm) override { LevelWinHelper::updateDialogsQueue(realm); }
    bool showLevelStartDialogOfMapLevel() override { return LevelWinHelper::showLevelStartDialog(true); }

    void setForceMoveAvatar(bool force) override { EpisodeView::setForceMoveAvatar(force); }
    bool isComicOnScene() override { return EpisodeComix::isOnScene(); }
};

} // namespace

void AfterLevelAnswer::install() {
    static Answer answer;
    AfterLevel::answerWith(&answer);
}

} // namespace skyrowan
