#include "game/rules/goals/flow/EndReply.h"

#include "game/ads/AdManager.h"
#include "game/field/model/LevelInfo.h"
#include "game/player/LevelHelper.h"
#include "game/player/UnlimitedLivesController.h"
#include "game/player/UserSkillManager.h"
#include "game/player/contracts/Answer.h"
#include "game/player/contracts/RewardContract.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/levels/WinProgress.h"
#include "game/realms/BonusLevelManager.h"
#include "game/realms/EpisodeManagersFactory.h"
#include "game/rules/bosses/BossTaskMobile.h"
#include "game/rules/goals/flow/AfterLevel.h"
#include "game/rules/goals/flow/LevelGoals.h"
#include "game/rules/goals/flow/LevelReturn.h"
#include "game/rules/goals/flow/LossFlow.h"
#include "game/rules/goals/flow/ResultTracking.h"
#include "game/server/ServerAPI.h"
#include "game/session/GVars.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"
#include "game/shop/SoftCurrencyManager.h"
#include "game/shop/getRewardsVector.h"
#include "game/social/MessagesMobile.h"
#include "game/tracking/TrackGame.h"
#include "game/tracking/TrackService_1.h"
#include "game/ui/dialogs/DialogManager.h"

#include <algorithm>

namespace skyrowan {
namespace {

constexpr std::pair<std::string_view, std::string_view> TASK_NAMES[] = {
    {"b1", "green"},  {"b2", "blue"},        {"b3", "yellow"},      {"b4", "red"},         {"b5", "orange"},
    {"b6", "violet"}, {"0", "collectItem1"}, {"1", "collectItem2"}, {"2", "collectItem3"}, {"3", "collectItem4"},
};

std::string_view convertTaskName(std::string_view key) {
    const auto* found = std::ranges::find_if(TASK_NAMES, [key](const auto& name) { return name.first == key; });
    return found == std::end(TASK_NAMES) ? key : found->second;
}

/// The conditions as the level file has them; `extraCount` stands in for the first of them that has no count.
struct StoredConditions {
    TaskConditions conditions;
    int extraCount = 0;
};

StoredConditions storedConditions() {
    const LevelInfo& level = *GVars::currentLevel();
    if (GVars::isBonusLevel()) {
        return {};
    }
    TaskConditions conditions = LevelHelper::getLevelConditions(level.id(), GVars::effectiveRealm());
    if (conditions.empty() && level.bossModeConditions()) {
        return {BossTaskMobile::getConditions(level.bossModeConditions()), level.bossLife().toInt()};
    }
    return {std::move(conditions)};
}

void sortTasksByConditionKey(TaskConditions& conditions) {
    std::ranges::stable_sort(conditions, {}, [](const auto& condition) { return condition->conditionKey(); });
}

AbstractEpisodeManager* episodeManager() {
    const std::string& realm = GVars::effectiveRealm();
    return Realms::isRegular(realm) ? nullptr : EpisodeManagersFactory::getManagerByEpisodeKey(realm);
}

/// Returns the reward that its presentation will add to the balances, if any.
Ref<RewardContract> setRewardAside(const Value& reward) {
    const std::vector<Ref<ItemData>> items = getRewardsVector(reward);
    if (items.empty()) {
        return nullptr;
    }
    const std::string& realm = GVars::effectiveRealm();
    if (Realms::isRegular(realm) && Answer::field(reward, "reason").toString() == RewardContract::REASON_LEVEL) {
        // Only a node's dialog presents it.
        if (!LevelHelper::getNodeDataByLevelId(GVars::currentLevel()->id(), realm)) {
            return nullptr;
        }
        AfterLevel::get().setStartReward(items);
    }
    if (Realms::isServerEpisode(realm) || Realms::isExtraEpisode(realm)) {
        WinProgress::setLevelReward(reward);
    }
    return reward.toObject<RewardContract>();
}

void creditCoins(int coins) {
    if (AbstractEpisodeManager* manager = episodeManager()) {
        if (coins > 0) {
            manager->onCoinsReward(coins);
        }
        return;
    }
    AfterLevel::get().setRewardBoxCoins(coins);
    if (coins > 0) {
        ResultTracking::trackRewardBox(coins);
    }
}

void creditSoftCurrency(double soft) {
    SoftCurrencyManager::instance().earnSoftCurrency(soft, GVars::effectiveRealm(), "levelWon");
    SoftCurrencyManager::instance().trackEarnSoftCurrency(soft, GVars::currentLevel()->id());
    if (AbstractEpisodeManager* manager = episodeManager()) {
        manager->onSoftReward(soft);
    }
}

/// Returns the reward that was set aside.
Ref<RewardContract> takeReward(const Value& reply) {
    const Value reward = Answer::field(reply, "reward");
    if (reward.isNull()) {
        return nullptr;
    }
    Ref<RewardContract> setAside = setRewardAside(reward);
    const Value coins = Answer::field(reward, "coins");
    if (!coins.isAbsent() && Answer::field(reply, "method") == ServerAPI::END_BONUS_GAME) {
        const Value stars = Answer::field(reward, "stars");
        if (!stars.isAbsent()) {
            WinProgress::setLevelReward(nullptr);
            setAside = nullptr;
        }
        BonusLevelManager::instance().earnPrizeCoins(coins.toInt(), stars.toInt());
    } else if (!coins.isAbsent()) {
        creditCoins(coins.toInt());
    }
    if (const double soft = Answer::field(reward, "soft").toNumber(); soft > 0) {
        creditSoftCurrency(soft);
    }
    return setAside;
}

void takeSkill(const Value& reply) {
    if (const Value skill = Answer::field(Answer::field(reply, "user"), "skill"); !skill.isNull()) {
        UserSkillManager::setPrecalculatedSkill(skill.toString());
    }
}

Value withoutReward(const Value& reply, const RewardContract& reward) {
    const Value copy = SerializableObject::copyObject(reply);
    const Value game = copy["game"];
    if (game.isMap() && reward.coins > 0) {
        game.set("currency", game["currency"].toNumber() - reward.coins);
    }
    if (game.isMap() && reward.soft > 0) {
        game.set("soft", game["soft"].toNumber() - reward.soft);
        GVars::setSoftSubtracted(game["soft"].toNumber());
    }
    return reply.toObject<StartGameContract>() ? Value(make<StartGameContract>(copy)) : copy;
}

void applyWin(const Value& reply) {
    const Ref<RewardContract> setAside = takeReward(reply);
    takeSkill(reply);
    MessagesMobile::getNotified();
    Main::updateUser(setAside && WinProgress::isNewLevelComplete() ? withoutReward(reply, *setAside) : reply);
    TrackGame::instance().ts1().storageData().setBalanceAfterWin(toInt32(Main::userModel()->balance()));
}

void onFirstWin() {
    ResultTracking::trackLevelUp();
    SoftCurrencyManager& softCurrency = SoftCurrencyManager::instance();
    if (const double fake = softCurrency.getFakeReward(GVars::currentLevel()->id(), GVars::effectiveRealm());
        fake > 0) {
        softCurrency.earnFakeSoftCurrency(fake);
    }
    AdManager::updateAdSettings();
}

History copyOf(const History& history) {
    History copy = makeSharedList<HistoryItemContract>();
    for (const HistoryItemContract* entry : history ? *history : *copy) {
        if (entry) {
            copy->push_back(HistoryItemContract::of(entry->level, entry->scores, entry->stars));
        }
    }
    return copy;
}

} // namespace

void EndReply::endGameResponseWin(const Value& reply) {
    WinProgress::setLevelReward(nullptr);
    DialogManager::setState(DialogManager::STATE_LEVEL_COMPLETE, true);
    if (!reply.isNull()) {
        applyWin(reply);
    }
    const bool isFirstWin = WinProgress::isNewLevelComplete();
    if (!GVars::isBonusLevel()) {
        ResultTracking::trackWin(isFirstWin);
        if (isFirstWin) {
            onFirstWin();
        }
    }
    if (isFirstWin) {
        AfterLevel::get().checkQuestPass();
    }
    const bool isVeryFirstLevel =
        GVars::currentLevel()->id() == 1 && Realms::isRegular(GVars::effectiveRealm()) && !GVars::isBonusLevel();
    LevelReturn::afterWin(reply.isNull() || !isFirstWin || !isVeryFirstLevel);
}

void EndReply::endGameResponseLose(const Value& reply) {
    DialogManager::setState(DialogManager::STATE_LEVEL_FAILED, true);
    const std::string remaining =
        LossFlow::fromExitButton() ? fmt::format("{}, {}", getRemainingTasks(), FROM_EXIT) : getRemainingTasks();
    if (GVars::isBonusLevel()) {
        BonusLevelManager::instance().onBonusLevelLoose(remaining);
    } else {
        takeSkill(reply);
        ResultTracking::trackLoose(remaining);
    }
    resetOldHistory();
    if (!reply.isNull()) {
        _oldHistory = copyOf(Main::userModel()->history());
        UnlimitedLivesController::updateData(reply);
        Main::updateUser(reply);
        MessagesMobile::getNotified();
    }
    LevelReturn::afterLoss();
}

std::string EndReply::getRemainingTasks() {
    if (const auto* boss = LevelGoals::goal<BossTaskMobile>()) {
        return fmt::format("bossLife:{}", boss->currentLife());
    }
    StoredConditions stored = storedConditions();
    TaskConditions current = LevelGoals::getTasksConditions();
    sortTasksByConditionKey(current);
    std::string text;
    const auto add = [&](const TaskConditionModel& condition, int extra) {
        text += fmt::format("{}{}:{}", text.empty() ? "" : ", ", convertTaskName(condition.conditionKey()),
                            condition.count() + extra);
    };
    for (const TaskConditionModel* condition : current) {
        if (stored.conditions.empty()) {
            add(*condition, 0);
        }
        for (const TaskConditionModel* original : stored.conditions) {
            if (original->conditionKey() == condition->conditionKey()) {
                add(*condition, original->count() == 0 ? std::exchange(stored.extraCount, 0) : 0);
            }
        }
    }
    return text;
}

} // namespace skyrowan
