/*
 * Turns the configured reward of a level into a RewardContract and credits it to the player after
 * a first win. The description is looked up by realm and level id, its items are sorted into
 * currencies and boosters, and the charge then pays from that same record. Soft currency of
 * soft-currency levels is a separate matter: it is read from the level's record and merely
 * reported here, not credited.
 */
#include "game/player/levels/LevelRewardHelper.h"

#include "foundation/config/Config.h"
#include "game/player/AppUserModel.h"
#include "game/player/Ledger.h"
#include "game/player/LevelHelper.h"
#include "game/player/contracts/ItemContract.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/levels/WinProgress.h"
#include "game/records/levels/LevelInfo.h"
#include "game/records/levels/TaskFlags.h"
#include "game/records/map/NodeData.h"
#include "game/records/rewards/ItemData.h"
#include "game/records/rewards/getRewardsVector.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"

#include <algorithm>

namespace skyrowan {

namespace {

Value descriptionOf(const std::string& realm, int levelId) {
    // The ids are text keys in the settings, hence the conversion.
    return Config::getGameSettingsConfig("platform_settings")["levelsRewards"][realm][std::to_string(levelId)];
}

// Currencies add up while other items are appended: coins of 50 and then 30 give 80, but the same
// booster listed twice gives two entries.
void add(RewardContract& reward, const ItemData& item) {
    switch (item.id) {
    case ItemData::REWARD_TYPE_COINS:
        reward.coins += item.count;
        break;
    case ItemData::REWARD_TYPE_SOFT:
        reward.soft += item.count;
        break;
    case ItemData::REWARD_TYPE_STARS:
        reward.stars += item.count;
        break;
    default:
        reward.items.push_back(ItemContract::of(item.id, item.count));
    }
}

} // namespace

Ref<RewardContract> LevelRewardHelper::getLevelReward(const std::string& realm, int levelId, RewardContract* reward) {
    const auto items = getRewardsVector(descriptionOf(realm, levelId));
    if (items.empty()) {
        // Hands back what was passed in, so without a record the result is empty, which is how
        // chargeLevelReward learns that nothing is due.
        return reward;
    }
    const Ref<RewardContract> record = reward ? Ref(reward) : make<RewardContract>();
    for (const ItemData* item : items) {
        add(*record, *item);
    }
    // Replaces any reason that a passed record had, but only when the level added something to it.
    record->reason = RewardContract::REASON_LEVEL;
    return record;
}

Ref<RewardContract> LevelRewardHelper::chargeLevelReward(const std::string& realm, int levelId) {
    // The new-win check is the only guard against paying again; nothing in this method marks the
    // reward as paid.
    const Ref<RewardContract> reward = WinProgress::isNewLevelComplete() ? getLevelReward(realm, levelId) : nullptr;
    if (!reward) {
        return nullptr;
    }
    // Both currencies go into one trade with a single commit, while the boosters are charged one
    // by one afterwards.
    Ledger::Trade("levelReward").grant(Ledger::COINS, reward->coins).grant(Ledger::SOFT, reward->soft).commit();
    for (const ItemContract* item : reward->items) {
        Main::userModel()->chargeBooster(item->id, item->value, "levelReward");
    }
    return reward;
}

bool LevelRewardHelper::isNodeHasReward(const std::string& realm, int levelId) {
    const auto node = LevelHelper::getNodeDataByLevelId(levelId, realm);
    // One rewarded level is enough for the node, and the test is just that a description exists,
    // without building its items.
    return node && std::ranges::any_of(node->levels, [&](int id) { return !descriptionOf(realm, id).isNull(); });
}

double LevelRewardHelper::softCurrencyOf(int levelId, const std::string& realm, bool isOptional) {
    const auto level = isOptional ? LevelHelper::getOptionalLevel(levelId) : LevelHelper::getLevelById(levelId, realm);
    // The type is a set of bits, so the flag is masked out and a level may carry others beside it.
    return level && (level->type() & TaskFlags::TASK_FLAG_GAME_SOFT_CURRENCY) ? level->softCurrency() : 0;
}

double LevelRewardHelper::softCurrencyOfNewWin(const std::string& realm, bool isOptional) {
    // The current level may be absent, so it is tested before its id is read below.
    const bool isNew = WinProgress::isNewLevelComplete() && context().flags().currentLevel;
    return isNew ? softCurrencyOf(context().flags().currentLevel->id(), realm, isOptional) : 0;
}

} // namespace skyrowan
