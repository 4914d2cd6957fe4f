/*
 * Splits the reward in a server reply between immediate credit and a later presentation. `take`
 * first has `setRewardAside` build the object to present, then routes the coins by the reply's
 * method and the realm in play, and the soft currency by its amount. It returns the object to
 * present, or null. `holdBack` is a separate step that works on such an object.
 */
#include "game/rules/goals/flow/ReplyReward.h"

#include "game/player/AppUserModel.h"
#include "game/player/LevelHelper.h"
#include "game/player/contracts/Answer.h"
#include "game/player/contracts/RewardContract.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/levels/WinProgress.h"
#include "game/records/levels/LevelInfo.h"
#include "game/records/rewards/getRewardsVector.h"
#include "game/rules/RulesRealms.h"
#include "game/rules/goals/flow/AfterLevel.h"
#include "game/rules/goals/flow/ResultTracking.h"
#include "game/server/Server.h"
#include "game/server/SoftCurrencyManager.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"

namespace skyrowan {
namespace {

/// The realm of an episode whose level is played; none on the main map.
const std::string* episodeRealm() {
    const std::string& realm = context().flags().effectiveRealm();
    return Realms::isRegular(realm) ? nullptr : &realm;
}

} // namespace

/// Returns the reward that its presentation will add to the balances, if any.
Ref<RewardContract> ReplyReward::setRewardAside(const Value& reward) {
    const std::vector<Ref<ItemData>> items = getRewardsVector(reward);
    // An empty item list ends the setting aside before anything is stored, but `take` still
    // credits the coins and soft currency of the same reward.
    if (items.empty()) {
        return nullptr;
    }
    const std::string& realm = context().flags().effectiveRealm();
    if (Realms::isRegular(realm) && Answer::field(reward, "reason").toString() == RewardContract::REASON_LEVEL) {
        // Only a node's dialog presents it.
        if (!LevelHelper::getNodeDataByLevelId(context().flags().currentLevel->id(), realm)) {
            return nullptr;
        }
        context().get<AfterLevel>().setStartReward(items);
    }
    // These episodes also keep the raw reward as the level reward, which `take` clears again for a
    // bonus game that brings stars.
    if (Realms::isServerEpisode(realm) || Realms::isExtraEpisode(realm)) {
        WinProgress::setLevelReward(reward);
    }
    return reward.toObject<RewardContract>();
}

// An episode takes only a positive amount and never touches the reward box. On the main map the
// box is set even to 0, but only a positive amount is tracked.
void ReplyReward::creditCoins(int coins) {
    if (const std::string* realm = episodeRealm()) {
        if (coins > 0) {
            context().get<RulesRealms>().rewardEpisodeCoins(*realm, coins);
        }
        return;
    }
    context().get<AfterLevel>().setRewardBoxCoins(coins);
    if (coins > 0) {
        ResultTracking::trackRewardBox(coins);
    }
}

void ReplyReward::creditSoftCurrency(double soft) {
    // The answer has paid it into the save; the balance shown holds it back for its presentation.
    context().one<SoftCurrencyManager>().reportEarnedSoftCurrency(soft);
    // Tracked under the level in play, whatever the realm; only an episode is credited as well.
    context().one<SoftCurrencyManager>().trackEarnSoftCurrency(soft, context().flags().currentLevel->id());
    if (const std::string* realm = episodeRealm()) {
        context().get<RulesRealms>().rewardEpisodeSoft(*realm, soft);
    }
}

/// Returns the reward that was set aside.
Ref<RewardContract> ReplyReward::take(const Value& reply) {
    const Value reward = Answer::field(reply, "reward");
    if (reward.isNull()) {
        return nullptr;
    }
    // Must come before the bonus branch, which may have to undo the level reward stored here.
    Ref<RewardContract> setAside = setRewardAside(reward);
    const Value coins = Answer::field(reward, "coins");
    // The test is for presence, not amount: a `coins` field of 0 still takes one of the two
    // branches.
    if (!coins.isAbsent() && Answer::field(reply, "method") == Server::END_BONUS_GAME) {
        const Value stars = Answer::field(reward, "stars");
        // With stars, the prize goes wholly through `earnBonusLevelPrize`, so both the stored
        // level reward and the one to return are dropped. Without them the set-aside reward
        // stands.
        if (!stars.isAbsent()) {
            WinProgress::setLevelReward(nullptr);
            setAside = nullptr;
        }
        context().get<RulesRealms>().earnBonusLevelPrize(coins.toInt(), stars.toInt());
    } else if (!coins.isAbsent()) {
        creditCoins(coins.toInt());
    }
    // Independent of the coins, so one reward can credit both. Zero, a negative amount and NaN all
    // fail the test.
    if (const double soft = Answer::field(reward, "soft").toNumber(); soft > 0) {
        creditSoftCurrency(soft);
    }
    return setAside;
}

void ReplyReward::holdBack(const RewardContract& reward) {
    AppUserModel& player = *Main::userModel();
    player.holdCoins(reward.coins);
    player.holdSoftCurrency(reward.soft);
}

} // namespace skyrowan
