/*
 * Answers the game's requests on the device, in the server's place. sendRequest looks the method
 * name up in a table, runs the handler found there, stamps the reply as local and calls back
 * before it returns. Handlers change the player's state through the services of the session
 * context, and many reply with the save itself, which then shows the change. A refusal is a failed
 * contract, or no reply at all for a trade. A level is checked before it is paid for, so a refused
 * one costs nothing.
 */
#include "game/server/device/DummyResponder.h"

#include "engine/core/Error.h"
#include "engine/time/SystemTime.h"
#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "foundation/utils/StringUtils.h"
#include "game/player/AppUserModel.h"
#include "game/player/EpisodeRecords.h"
#include "game/player/Ledger.h"
#include "game/player/LevelHelper.h"
#include "game/player/MergeManager.h"
#include "game/player/PendingScores.h"
#include "game/player/PlayerGoods.h"
#include "game/player/bonusLevel/BonusLevelBackend.h"
#include "game/player/contracts/ItemContract.h"
#include "game/player/contracts/ReplyContracts.h"
#include "game/player/contracts/RewardContract.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/levels/LevelRewardHelper.h"
#include "game/player/levels/LevelWin.h"
#include "game/player/levels/WinProgress.h"
#include "game/player/save/RealmSchedule.h"
#include "game/player/timeBonus/TimeBonusManager.h"
#include "game/records/levels/LevelInfo.h"
#include "game/server/device/spinWheel.h"
#include "game/session/Context.h"
#include "game/session/DebugSwitches.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"

#include "game/player/Histories.h"
#include "game/player/save/GameSave.h"
#include "game/server/Server.h"
#include "game/session/ServerClock.h"
#include <algorithm>

namespace skyrowan {
namespace {

using Reply = Ref<BaseResponseContract>;

// Hands out the save that GameSave holds, not a copy: keepScheduledRun writes straight into it,
// and whatever a handler sets on it stays with the player.
Ref<StartGameContract> save() {
    return context().get<GameSave>().startGameContract();
}

Reply saveWithReward(RewardContract* reward) {
    context().get<PlayerGoods>().updateLevelReward(reward);
    return save();
}

template <class Contract = BaseResponseContract>
Ref<Contract> failure(const Value& content = {}) {
    const auto reply = make<Contract>(content);
    reply->success = false;
    return reply;
}

// The default fallback is evaluated at each call, so it is the realm in play at that moment.
std::string realmOf(const Value& request, const std::string& fallback = context().flags().realm) {
    return request["realm"] ? request["realm"].toString() : fallback;
}

Reply answerWithSave(const Value&) {
    return save();
}

/// The save as a server would send it, with the chest that its merge gives.
Reply answerWithTimeBonus(const Value&) {
    MergeManager::keepTimeBonus(*save());
    return save();
}

Reply answerBare(const Value&) {
    return make<BaseResponseContract>();
}

Reply refuse(const Value&) {
    return failure();
}

/// The console's test friends take what is sent to them, as a server takes it for friends; without them nobody
/// hears the device.
Reply sendNotified(const Value& request) {
    return DebugSwitches::isTestFriends() ? answerBare(request) : refuse(request);
}

Reply getItems(const Value&) {
    return context().get<GameSave>().getItemsContract();
}

Reply getInfoLevels(const Value& request) {
    const auto reply = make<GetInfoLevelsContract>();
    // A request without a realm means the regular one here, not the realm in play.
    reply->levels = LevelHelper::getLocalLevels(Realms::getRealmAlias(realmOf(request, Realms::REGULAR)));
    return reply;
}

/// A level that is unknown or cannot be built is refused, with the reason as its "msg".
Ref<PlayGameContract> playOf(const Ref<LevelInfo>& level) {
    const auto reply = make<PlayGameContract>();
    if (!level) {
        reply->success = false;
        reply->msg = "Level not found";
    } else if (const auto problem = level->findBuildProblem()) {
        reply->success = false;
        reply->msg = *problem;
    } else {
        // Data is set only for a level that can be played, so callers test it to decide whether to
        // go on and charge.
        reply->data = level;
    }
    return reply;
}

Reply playGame(const Value& request) {
    const auto reply = playOf(LevelHelper::getLevelById(request["level"].toInt(), realmOf(request)));
    if (!reply->data) {
        return reply;
    }
    if (const double easingPrice = request["feedType"].toNumber(); easingPrice > 0) {
        // The level is played even when the coins fall short of the easing: the purse then stops at 0.
        context().get<Ledger>().settle(Ledger::COINS, save()->game->currency - easingPrice, "easing");
    }
    // Boosters arrive as one text of ids: "3,7" is split into 3 and 7, and both are spent. Like
    // the easing, they are charged only once the level has proved playable.
    context().get<Ledger>().spendItems(
        Value(StringUtils::split(request["boosters"].toString(), ",")).to<std::vector<int>>(), "levelStart");
    return reply;
}

Reply endGame(const Value& request) {
    // The realm is taken from the request, else from realmBackground, and last from the realm in
    // play.
    const std::string realm =
        realmOf(request, context().flags().realmBackground.empty() ? context().flags().realm
                                                                   : context().flags().realmBackground);
    // The level comes from the session and not from the request, so currentLevel must still be the
    // one just played.
    const int level = context().flags().currentLevel->idLevel();
    const int scores = request["scores"].toInt();
    const int stars = LevelHelper::getLevelStarsCount(level, scores, realm);
    return saveWithReward(stars > 0 ? LevelWin::record(level, scores, stars, realm).reward : nullptr);
}

Reply setItem(const Value& request) {
    if (request.has("id")) {
        context().get<Ledger>().spendItems({request["id"].toInt()}, "use");
    }
    return answerBare(request);
}

Reply useDailyBonus(const Value& request) {
    const std::string type = request["dbType"].toString();
    if (type == "giftForCoins" || type == "giftForFree") {
        return TimeBonusManager::generateTimeBonusRespond(type == "giftForFree");
    }
    return spinWheel(type);
}

/// Keeps what the schedule's rules make of a scheduled realm's run; false when they refuse it. A realm that the
/// schedule does not name passes.
bool keepScheduledRun(const std::string& realm,
                      Value (*rule)(const Value&, const Value&, std::string_view, Milliseconds)) {
    const Value schedule = Config::getGameSettingsConfig(RealmSchedule::CONFIG_NAME);
    if (!RealmSchedule::isScheduled(schedule, realm)) {
        return true;
    }
    // The rule answers with the whole new set of runs, or with null to refuse. The save is
    // assigned only after that test, so a refused run is not stored.
    const Value runs = rule(schedule, save()->realmRuns, realm, SystemTime::now());
    if (runs.isNull()) {
        return false;
    }
    save()->realmRuns = runs;
    return true;
}

Reply startRealm(const Value& request) {
    const std::string realm = realmOf(request);
    if (realm == Realms::REGULAR) {
        return save();
    }
    // The schedule is asked first, so a refused realm gets no start time. It reckons in
    // milliseconds of the system time, whereas the start time is kept in seconds of the server
    // clock.
    if (!keepScheduledRun(realm, RealmSchedule::startRun)) {
        return failure();
    }
    context().get<EpisodeRecords>().updateExtraEpisodeStartTime(context().get<ServerClock>().seconds(), realm);
    return save();
}

Reply endRealm(const Value& request) {
    struct Kind {
        bool (*holds)(std::string_view);
        void (EpisodeRecords::*complete)(std::string_view);
    };
    // Pairs a test for the kind of realm with the method that completes it. The first match wins,
    // so the order matters: the last test accepts any realm but the regular one and would hide
    // rows placed after it.
    static constexpr Kind KINDS[] = {
        {Realms::isAdditionalEpisodeServer, &EpisodeRecords::completeAdditionalExtraServerEpisode},
        {Realms::isExtraEpisodeServer, &EpisodeRecords::completeServerExtraEpisode},
        {Realms::isBackgroundEpisodeServer, &EpisodeRecords::completeBackgroundServerExtraEpisode},
        {Realms::isSingleTimerEpisodeServer, &EpisodeRecords::completeSingleTimerServerExtraEpisode},
        {Realms::isStoryEpisode, &EpisodeRecords::completeStoryEpisode},
        {[](std::string_view realm) { return realm != Realms::REGULAR; }, &EpisodeRecords::completeExtraEpisode},
    };
    const std::string realm = realmOf(request);
    // A run whose time is over is offered no more in any case.
    keepScheduledRun(realm, RealmSchedule::endRun);
    const auto* kind = std::ranges::find_if(KINDS, [&realm](const Kind& each) { return each.holds(realm); });
    // When no row matches, no episode is completed, but the save is still the reply.
    if (kind != std::end(KINDS)) {
        (context().get<EpisodeRecords>().*kind->complete)(realm);
    }
    return save();
}

// Failures are thrown here, and playBonusGame turns them into a plain failed reply. The "msg" that
// playOf sets therefore goes no further than this method.
Reply startBonusLevel(const Value& request) {
    if (!request.has("rate")) {
        throw Error("Invalid request data");
    }
    // The level is found before it is paid for.
    const std::string rate = request["rate"].toString();
    const Ref<LevelInfo> level = BonusLevelBackend::getLevelForRate(rate);
    const auto reply = playOf(level);
    if (!reply->data) {
        throw Error("Can't get valid level for rate");
    }
    // Payment is the last step that can be refused. The coins in the reply are read after it and
    // show what is left, and the level is reported as picked only once it is paid for.
    if (!context().get<PlayerGoods>().playBonusLevel(rate)) {
        throw Error("Can't validate play bonus level");
    }
    reply->coin = save()->game->currency;
    BonusLevelBackend::onLevelPicked(level);
    return reply;
}

Reply playBonusGame(const Value& request) {
    try {
        return startBonusLevel(request);
    } catch (const std::exception& error) {
        Log::error("DummyResponder - generatePlayBonusGameResponse |", error.what());
        return failure<PlayGameContract>();
    }
}

Reply endBonusGame(const Value& request) {
    const int stars = BonusLevelBackend::getLevelStarsCount(request["scores"].toInt());
    // A round without stars still has to be closed, with 0 coins and as not won.
    if (stars <= 0) {
        context().get<PlayerGoods>().endBonusLevel(0, false);
        return saveWithReward(nullptr);
    }
    // The prize is converted once, so that the closed round, the reward and the ledger all get the
    // same whole amount.
    const auto coins = toUint32(BonusLevelBackend::getPrizeForStars(stars));
    context().get<PlayerGoods>().endBonusLevel(coins, true);
    // A win that pays nothing brings no reward, and so no complete dialog of nothing.
    if (coins == 0) {
        return saveWithReward(nullptr);
    }
    const auto reward = make<RewardContract>();
    reward->coins = coins;
    reward->stars = stars;
    context().get<Ledger>().grant(Ledger::COINS, reward->coins, "bonusLevelPrize");
    return saveWithReward(reward);
}

/// The save when the trade is made, nothing when it is refused, and a failed copy of the save after an error.
template <class Trade>
Reply answerTrade(std::string_view name, Trade trade) {
    try {
        return trade() ? save() : nullptr;
    } catch (const std::exception& error) {
        Log::error(fmt::format("DummyResponder - {} |", name), error.what());
        // The failed reply is built from a copy, so that the player's own save is not marked as
        // failed.
        return failure<StartGameContract>(SerializableObject::copyObject(save()));
    }
}

Reply updateMetaObject(const Value& request) {
    return answerTrade("generateUpdateMetaObjectResponse", [&request] {
        return context().get<PlayerGoods>().updateMetaObject(request["id"].toString(), request["type"].toString(),
                                                             request["level"].toInt());
    });
}

Reply exchangeHC(const Value& request) {
    return answerTrade("generateExchangeHCResponse",
                       [&request] { return context().get<PlayerGoods>().exchangeHC(request["id"].toString()); });
}

Reply playOptionalGame(const Value& request) {
    const auto reply = playOf(LevelHelper::getOptionalLevel(request["level"].toInt()));
    if (reply->data) {
        // A round costs a life, which endOptionalGame gives back on a win: 3 lives are 2 during
        // play, then 3 after a win or 2 after a loss. With 0 lives the count stays at 0.
        context().get<Ledger>().setLives(std::max(0, Main::userModel()->lives() - 1), "playOptionalLevel");
    }
    return reply;
}

Reply endOptionalGame(const Value& request) {
    const int level = context().flags().currentLevel->idLevel();
    const int scores = request["scores"].toInt();
    const int stars = LevelHelper::getLevelStarsCount(level, scores, Realms::REGULAR, true);
    if (stars <= 0) {
        return saveWithReward(nullptr);
    }
    context().get<Histories>().updateOptionalHistory(level, scores, stars);
    // Only levels below the regular realm's highest one are queued: with a highest of 20, level 19
    // waits to be sent and level 20 does not. Synchroniser takes the queued scores along as
    // "oLvls".
    if (level < WinProgress::getMaxLevelIdForRealm(Realms::REGULAR)) {
        context().get<PendingScores>().setOptionalScoresToSync(level, scores);
    }
    context().get<Ledger>().setLives(std::min(save()->game->lives + 1, AppUserModel::MAX_LIVES_AMOUNT),
                                     "optionalLevelWon");
    const double soft = LevelRewardHelper::softCurrencyOf(level, "", true);
    if (!(soft > 0)) {
        return saveWithReward(nullptr);
    }
    const auto reward = make<RewardContract>();
    reward->soft = soft;
    context().get<Ledger>().grant(Ledger::SOFT, soft, "optionalLevelWon");
    return saveWithReward(reward);
}

// Searched from the top by exact name; a handler without a row here is never reached, and its
// method gets the bare reply of generateResponse. MobileSync is answered like the start of the
// game, with the save as an object, by which Synchroniser tells the device's answer from the
// server's.
constexpr std::pair<std::string_view, Reply (*)(const Value&)> METHODS[] = {
    {Server::START_GAME, answerWithTimeBonus},
    {Server::GET_PROMOTION, answerWithSave},
    {Server::MOBILE_SYNC_METHOD, answerWithTimeBonus},
    {Server::GET_ITEMS, getItems},
    {Server::GET_INFO_LEVELS, getInfoLevels},
    {Server::PLAY_GAME, playGame},
    {Server::END_GAME, endGame},
    {Server::SET_ITEM, setItem},
    {Server::USE_DAILY_BONUS, useDailyBonus},
    {Server::START_REALM, startRealm},
    {Server::END_REALM, endRealm},
    {Server::BUY_ITEMS, refuse},
    {Server::BUY_ITEMS_BY_SOFT, refuse},
    {Server::PLAY_BONUS_GAME, playBonusGame},
    {Server::END_BONUS_GAME, endBonusGame},
    {Server::UPDATE_META_OBJECT, updateMetaObject},
    {Server::EXCHANGE_HC, exchangeHC},
    {Server::PLAY_OPTIONAL_GAME, playOptionalGame},
    {Server::END_OPTIONAL_GAME, endOptionalGame},
    {Server::GET_FRIENDS, answerBare},
    {Server::GET_CURRENCY, answerBare},
    {Server::GET_NOTIFIED, answerBare},
    {Server::SEND_NOTIFIED, sendNotified},
    {Server::ACCEPT_GIFT, refuse},
};

Reply generateResponse(const std::string& method, const Value& request) {
    for (const auto& [name, answer] : METHODS) {
        if (name == method) {
            return answer(request);
        }
    }
    // An unlisted method is logged and still gets a bare reply, so that the caller is called back.
    Log::log("[ERROR] DummyResponder | generateResponse | Unhandled response method: " + method);
    return answerBare(request);
}

} // namespace

// The last callback is never called; refusals come through onAnswer as well.
void DummyResponder::sendRequest(const Value& request, AnswerCallback onAnswer, Callback<const std::string&>) {
    const std::string method = request["method"].toString();
    const Reply reply = generateResponse(method, request);
    // A refused trade leaves no reply to stamp, and onAnswer then gets null. Where the reply is
    // the save itself, method and token are written into the save, and the next such reply
    // overwrites them.
    if (reply) {
        reply->method = method;
        reply->token = Answer::LOCAL_TOKEN;
    }
    onAnswer(reply);
}

} // namespace skyrowan
