/*
 * Builds a "MobileSync" request from the player's identity, balances and waiting scores, and folds
 * the answer back into the save. Both entry points end in send, which settles which user and
 * balances go, notes in a Request what held at that moment, and passes it on to the answer's
 * handler. onAnswer then sorts the answers into the device's, a sound save from the server, and a
 * refusal, which falls back on the device's save unless the caller gave onFailure. As requests may
 * overlap, the handlers compare the save with the Request's notes before they let an answer change
 * balances.
 */
#include "game/server/connector/Synchroniser.h"

#include "engine/core/Json.h"
#include "foundation/Log.h"
#include "game/player/AppUserModel.h"
#include "game/player/BranchesLevels.h"
#include "game/player/Ledger.h"
#include "game/player/MergeManager.h"
#include "game/player/OfflineGains.h"
#include "game/player/PendingScores.h"
#include "game/player/PlayerIdentity.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/save/GameSave.h"
#include "game/server/Server.h"
#include "game/server/TransportManager.h"
#include "game/server/connector/ReachableSave.h"
#include "game/server/connector/Route.h"
#include "game/session/Context.h"
#include "game/shell/DeviceHelper.h"
#include "game/shell/Frame.h"
#include "game/shell/Main.h"
#include "game/shell/SettingsConfig.h"
#include "game/shell/UserModel.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {
namespace {

// Stands for a balance that is left out of a request. It has to be negative, because
// carriesBalances and balancesToSend count 0 and above as a real balance.
constexpr double NOT_SENT = Balances::NOT_SENT;

// An id that is empty, "null" or "mac_unknown" counts as unknown. A mobile platform sends it all
// the same; elsewhere a local test uses ExternalID, and anything else "1".
std::string deviceId() {
    const std::string id = DeviceHelper::deviceUniqueID();
    const bool isUnknown = id.empty() || id == "null" || id == "mac_unknown";
    if (!isUnknown || DeviceHelper::isMobilePlatform()) {
        return id;
    }
    return Frame::localTest() ? Frame::userModel()->ExternalID : "1";
}

std::string osName() {
    const std::string name = DeviceHelper::osName();
    return name == "windows" && Frame::localTest() && !DeviceHelper::isMobileDevice() ? "android" : name;
}

/// Gives the save to the player who is logged in, if it is another's or the application's id has changed, and says
/// which balances then go with it.
Balances adoptUser(const Value& fields, const Balances& given, bool isLocal) {
    const bool isForced = context().get<PlayerIdentity>().isSyncRequired();
    const bool isNewAppId = context().get<PlayerIdentity>().isNewAppId();
    const Balances saved = Balances::ofSave();
    // In the plain case 0 means the save's own, for each currency by itself: given 0 coins and 30
    // soft, with 120 and 45 saved, 120 coins and 30 soft go.
    if (!isForced && !isNewAppId) {
        return {given.coins == 0 ? saved.coins : given.coins, given.soft == 0 ? saved.soft : given.soft};
    }
    // The former id has to be noted before updateLastUserID below can replace it.
    if (isNewAppId && !context().get<PlayerIdentity>().lastUserID().empty()) {
        fields.set("sourceSID", context().get<PlayerIdentity>().lastUserID());
    }
    if (!MergeManager::userSocialId().empty()) {
        context().get<PlayerIdentity>().updateLastUserID(!isNewAppId);
    }
    if (isForced) {
        fields.set("fSync", 1);
    }
    if (!isNewAppId) {
        return {Main::userModel()->balance(), Main::userModel()->softCurrency()};
    }
    // Under a new application id a local request takes neither balance. For the server, coins go
    // only above 0, while soft also goes at 0 if the caller gave 0. With nothing saved or given,
    // that is soft 0 and coins NOT_SENT, and balancesToSend fills in the coins if it keeps the
    // soft.
    const bool sendsSoft = !isLocal && (saved.soft > 0 || given.soft == 0);
    return {!isLocal && saved.coins > 0 ? saved.coins : NOT_SENT, sendsSoft ? saved.soft : NOT_SENT};
}

Value sentScores(const Value& fields, std::string_view key) {
    return Json::parse(fields[key].toString());
}

/// Binding forgives anything, and would empty the purse for a balance that is no number; it bounds each member to
/// what the save holds, and what no play could reach is refused.
bool isSoundSave(const Value& answer) {
    const auto isAbsentOr = [](const Value& value, Value::Type type) {
        return value.isAbsent() || value.type() == type;
    };
    if (!isAbsentOr(answer["history"], Value::Type::List) || !isAbsentOr(answer["items"], Value::Type::List) ||
        !isAbsentOr(answer["game"]["currency"], Value::Type::Number) ||
        !isAbsentOr(answer["game"]["soft"], Value::Type::Number)) {
        return false;
    }
    try {
        const std::optional<std::string> unreachable = ReachableSave::unreachable(*make<StartGameContract>(answer));
        if (unreachable) {
            Log::error("[Network] ServerAPIMobile | syncRequestCallback | no play reaches the save: " + *unreachable);
        }
        return !unreachable;
    } catch (const std::exception&) {
        return false;
    }
}

// A balance that the answer leaves out counts as the one sent: 50 coins and 9 soft sent, answered
// with soft 7 alone, give 50 and 7.
Balances balancesIn(const Value& answer, const Value& sent) {
    return {answer["game"]["currency"].valueOr(sent["coin"]).toNumber(),
            answer["game"]["soft"].valueOr(sent["soft"]).toNumber()};
}

// Takes off no more than is still waiting, so gains made while the request was under way stay:
// with 30 taken and 50 waiting, 20 remain; with 30 taken and 10 waiting, none do.
void forgetOfflineGains(const Balances& taken) {
    const Balances waiting = Balances::offlineGains();
    context().get<OfflineGains>().addHardCurrencyDelta(-std::min(taken.coins, waiting.coins));
    context().get<OfflineGains>().addSoftCurrencyDelta(-std::min(taken.soft, waiting.soft));
}

/// Puts back what a balance of the server has just overwritten of the gains made offline; false when there is nothing.
/// Only what the merged save lost against the save before it comes back: gains that were spent offline are gone, and
/// are forgotten, so that a later answer cannot bring them back either.
bool restoreOfflineGains(StartGameContract& save, const Balances& before) {
    const Balances gains = Balances::offlineGains();
    // std::clamp needs a lower bound no greater than the upper one, hence the std::max with 0 on
    // the gains below. With 30 gained, 100 before the merge and 80 after it, 20 were lost and come
    // back.
    const auto lost = [](double gained, double had, double has) { return std::clamp(had - has, 0.0, gained); };
    const Balances restored{lost(std::max(gains.coins, 0.0), before.coins, std::trunc(save.game->currency)),
                            lost(std::max(gains.soft, 0.0), before.soft, std::trunc(save.game->soft))};
    // Comes before the early return, so that gains of which nothing was lost are forgotten too. In
    // the example above, 10 are dropped and 20 stay waiting.
    forgetOfflineGains({gains.coins - restored.coins, gains.soft - restored.soft});
    if (!(restored.coins > 0 || restored.soft > 0)) {
        return false;
    }
    context().get<GameSave>().updateStartGameContract(&save);
    Ledger::Trade("offlineGains").grant(Ledger::COINS, restored.coins).grant(Ledger::SOFT, restored.soft).commit();
    return true;
}

void deliver(const AnswerCallback& done, StartGameContract* save) {
    done(save);
    MergeManager::checkGameHelpersUnlock(save);
}

void syncLevelBranch(const Value& levels) {
    if (!levels.isNull()) {
        BranchesLevels& branches = context().one<BranchesLevels>();
        branches.syncLevels(levels["l"], levels["e"], levels["f"], levels["s"].valueOr(branches.branch()).toInt());
    }
}

} // namespace

void Synchroniser::construct() {
    _deviceId = deviceId();
    _osName = osName();
    Log::log("osUUID=" + _deviceId + " _osName=" + _osName, "info");
    _isRealHistoryAccepted = context().get<PlayerIdentity>().isSynchronized();
}

void Synchroniser::synchronise(const std::string& reason, const Balances& balances, AnswerCallback done,
                               AnswerCallback onFailure) {
    // Whether the server is in reach is settled once, here. The braces fill Request by position,
    // so its first four members must keep their order.
    send({reason, !Route::isServerInReach(), std::move(done), std::move(onFailure)}, balances);
}

void Synchroniser::synchroniseLocally(const Balances& balances, AnswerCallback done) {
    send({"", true, std::move(done)}, balances);
}

void Synchroniser::send(Request request, const Balances& given) {
    // Read before adoptUser, which can set the last user and so make a new player look like a
    // returning one.
    const bool hadLastUser = !context().get<PlayerIdentity>().lastUserID().empty();
    const Balances chosen =
        adoptUser(request.fields, {std::trunc(given.coins), std::trunc(given.soft)}, request.isLocal);
    // balancesAtStart later shows whether the save's balances moved while the request was under
    // way. The gains noted below it are those that this request may forget, not ones made
    // afterwards.
    if (Balances::knownToServer()) {
        request.balancesAtStart = Balances::ofSave();
    }
    request.offlineGains = Balances::offlineGains();
    const Balances balances = balancesToSend(request, chosen, hadLastUser);
    request.fields.set("coin", std::max(balances.coins, NOT_SENT));
    request.fields.set("soft", std::max(balances.soft, NOT_SENT));
    addScores(request);
    addIdentity(request, hadLastUser);

    const auto handler = callback(this, [this, request](const Value& answer) { onAnswer(request, answer); });
    if (request.isLocal) {
        Route::toDevice(Server::MOBILE_SYNC_METHOD, handler, request.fields);
        return;
    }
    Log::chinfo(Log::CH_NETWORK, "MobileSync call reason " + request.reason);
    Route::toServer(Server::MOBILE_SYNC_METHOD, handler, request.fields);
}

Balances Synchroniser::balancesToSend(const Request& request, Balances balances, bool hadLastUser) const {
    // Until the server has told its side, the device's balances would overwrite what the player has there.
    const bool hasHeardServer = context().get<PlayerIdentity>().isSynchronized() || _isRealHistoryAccepted;
    const bool isGuestStart = request.reason == Server::START_GAME && !hadLastUser && !request.isForced();
    if (!request.isLocal && (!hasHeardServer || isGuestStart)) {
        balances = {};
    }
    // A request that took no balances at its start has none to fall back on.
    if (request.balancesAtStart && request.balancesAtStart != Balances::knownToServer()) {
        // A soft balance left out returns only if the save has moved since the server last knew
        // it: with 100 coins and 40 soft saved against a known 25 soft, soft becomes 40, and the
        // next step adds the 100 coins.
        balances.soft = balances.soft < 0 ? request.balancesAtStart->soft : balances.soft;
    }
    // Soft takes the coins along, since carriesBalances looks at "coin" alone and would take the
    // request for one without balances.
    if (balances.soft >= 0 && balances.coins < 0) {
        balances.coins = Balances::ofSave().coins;
    }
    return balances;
}

void Synchroniser::addScores(const Request& request) const {
    const Value realms = context().get<PendingScores>().getRealmsDataToSync();
    if (realms.has("testKey")) {
        request.fields.set("testMode", realms["testKey"]);
        realms.erase("testKey");
    }
    // Scores for the server wait until its history has been accepted; onServerAnswer then queues
    // those it lacks and sends another request. The device gets them at once.
    if (!_isRealHistoryAccepted && !request.isLocal) {
        return;
    }
    if (const Value scores = context().get<PendingScores>().getScoresToSync(); scores.size() > 0) {
        request.fields.set("lvls", Json::write(scores));
    }
    if (realms) {
        request.fields.set("realmLvls", Json::write(realms));
    }
    if (const Value scores = context().get<PendingScores>().getOptionalScoresToSync(); scores.size() > 0) {
        request.fields.set("oLvls", Json::write(scores));
    }
}

void Synchroniser::addIdentity(const Request& request, bool hadLastUser) const {
    const Value& fields = request.fields;
    fields.set("social", SettingsConfig::social());
    fields.set(_osName, _deviceId);
    fields.set("SID", context().get<PlayerIdentity>().lastUserID());
    fields.set("ll", context().one<BranchesLevels>().lastSyncLevel());
    if (request.reason == Server::START_GAME || request.reason == UPDATE_HISTORY) {
        fields.set("h", 1);
    }
    if (context().get<PlayerIdentity>().isGuest() || (request.isForced() && !hadLastUser)) {
        fields.set("me", _deviceId);
    }
}

void Synchroniser::onAnswer(const Request& request, const Value& answer) {
    // An object is the device's reply. The device may also answer a request that was meant for the
    // server, and then onFailure, if there is one, is called in place of done.
    if (answer.isObject() && failsInstead(request)) {
        request.onFailure(Answer::bare(false));
    } else if (answer.isObject()) {
        onDeviceAnswer(request);
    } else if (Answer::isSuccess(answer) && isSoundSave(answer)) {
        onServerAnswer(request, answer);
    } else {
        onRefusal(request, answer);
    }
}

void Synchroniser::onRefusal(const Request& request, const Value& answer) {
    answer.erase("token");
    Log::error("[Network] ServerAPIMobile | syncRequestCallback | " + Json::write(answer));
    // std::exchange stands to the right of && so that only this very error uses up the single
    // repair. A second such refusal sends no new request, which rules out a loop.
    const bool repairs = answer["error"] == "Level is not accessable" && !std::exchange(_hasRepaired, true);
    if (repairs) {
        context().get<PendingScores>().tryToFixExtraEpisodeSyncData();
    }
    if (failsInstead(request)) {
        request.onFailure(Answer::bare(false));
    } else {
        onDeviceAnswer(request);
    }
    if (repairs) {
        requestHistory();
    }
}

bool Synchroniser::failsInstead(const Request& request) const {
    return !request.isLocal && request.onFailure;
}

void Synchroniser::onDeviceAnswer(const Request& request) {
    if (!request.done) {
        return;
    }
    // An answer that waited in the background may be a save that has been replaced since.
    const Ref<StartGameContract> save = context().get<GameSave>().startGameContract();
    if (!TransportManager::hasServer()) {
        acknowledgeOnDevice(request, *save);
    }
    deliver(request.done,
            context().get<PlayerIdentity>().isGuest() ? save : MergeManager::mergeData(save, request.isForced()));
}

void Synchroniser::onServerAnswer(const Request& request, const Value& answer) {
    if (request.done || request.carriesBalances()) {
        Balances::rememberAsKnownToServer(balancesIn(answer, request.fields));
    }
    if (request.carriesBalances()) {
        forgetOfflineGains(request.offlineGains);
    }
    syncLevelBranch(answer["lvls"]);
    if (!request.done) {
        return;
    }
    // acknowledge can set the flag, so its old value is needed to spot the first answer with a
    // history. That history is read from the answer before the merge, to tell which scores the
    // server lacks.
    const bool hadHistory = _isRealHistoryAccepted;
    acknowledge(request, answer);
    const bool meetsServer = _isRealHistoryAccepted && !hadHistory;
    const History known = meetsServer ? make<StartGameContract>(answer)->history() : History();
    // The balances moved while the request was under way, so the answer's are stale. If it left at
    // 100 coins and 20 were spent since, an answer of 100 is struck out and the save keeps 80.
    if (request.balancesAtStart && request.balancesAtStart != Balances::ofSave()) {
        answer["game"].erase("currency");
        answer["game"].erase("soft");
    }
    // Has to follow the erasing above: without a currency in the answer there is nothing to
    // restore. The balances before the merge are the measure of what it takes away.
    const bool overwritesGains = !request.carriesBalances() && answer["game"].has("currency");
    const Balances before = Balances::ofSave();
    const Ref<StartGameContract> merged = context().get<PlayerIdentity>().isGuest()
                                              ? MergeManager::mergeData(answer, false, !request.carriesBalances())
                                              : MergeManager::mergeData(answer, request.isForced());
    const bool hasGainsToReport = overwritesGains && restoreOfflineGains(*merged, before);
    deliver(request.done, merged);
    // The server does not know of the restored gains yet. Once the new request carries balances,
    // its own answer no longer counts as overwriting gains, so the exchange ends there.
    if (hasGainsToReport) {
        synchronise("updateSoftBalance", Balances::ofSave(), callback(&Main::updateUser));
    }
    // Happens at most once, as the flag is never reset. Queueing comes first, so that the request
    // for the history can take those scores along.
    if (meetsServer) {
        context().get<PendingScores>().queueScoresUnknownTo(known);
        requestHistory();
    }
}

void Synchroniser::acknowledge(const Request& request, const Value& answer) {
    const Value& sent = request.fields;
    if (request.isForced()) {
        if (context().get<PlayerIdentity>().isNewAppId()) {
            context().get<PlayerIdentity>().updateAppId();
        }
        context().get<PlayerIdentity>().updateFSyncFlag(true);
    }
    _isRealHistoryAccepted = _isRealHistoryAccepted || answer.has("history") || answer.has("storyRealm");
    if (sent.has("lvls")) {
        context().get<PendingScores>().onScoresSynced(answer, sentScores(sent, "lvls"));
    }
    if (sent.has("realmLvls")) {
        context().get<PendingScores>().onRealmDataSynced(answer, sentScores(sent, "realmLvls"));
    }
    if (sent.has("lvls") || sent.has("realmLvls")) {
        context().get<PlayerIdentity>().updateIsSynchronizedFlag(_isRealHistoryAccepted);
    }
    // Optional scores count as delivered once they were sent; the answer is not consulted for
    // them.
    if (sent.has("oLvls")) {
        context().get<PendingScores>().onOptionalScoresSynced(sentScores(sent, "oLvls"));
    }
}

void Synchroniser::acknowledgeOnDevice(const Request& request, const StartGameContract& save) {
    // With no server anywhere the device is the only one that the scores go to, and it takes them as a server takes
    // them: what its save lists is acknowledged, so they do not wait for ever and go again with every request. A
    // device that has a server but cannot reach it keeps them for that server; nor does the server's history count as
    // heard, which would let the balances go to a server that has not told its side.
    const Value& sent = request.fields;
    if (sent.has("lvls")) {
        context().get<PendingScores>().onScoresSynced(save, sentScores(sent, "lvls"));
    }
    if (sent.has("realmLvls")) {
        context().get<PendingScores>().onRealmDataSynced(save, sentScores(sent, "realmLvls"));
    }
    if (sent.has("oLvls")) {
        context().get<PendingScores>().onOptionalScoresSynced(sentScores(sent, "oLvls"));
    }
}

// The reason makes addIdentity set "h". Neither caller can start an endless chain, since
// _hasRepaired and _isRealHistoryAccepted both stay true once set.
void Synchroniser::requestHistory() {
    // It needs a callback to be merged, though nobody waits for it.
    synchronise(UPDATE_HISTORY, Balances::ofSave(), callback([] {}));
}

} // namespace skyrowan
