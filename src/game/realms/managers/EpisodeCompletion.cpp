// What happens when a realm ends: completed by its last level, silently, or out of time.

#include "foundation/Log.h"
#include "game/player/AppUserModel.h"
#include "game/player/EpisodeRecords.h"
#include "game/player/Ledger.h"
#include "game/player/LevelHelper.h"
#include "game/player/contracts/RealmHelperData.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/levels/WinProgress.h"
#include "game/player/save/GameSave.h"
#include "game/realms/RealmAnswers.h"
#include "game/realms/dialogs/ExtraEpisodeAlert.h"
#include "game/realms/dialogs/ExtraEpisodeReward.h"
#include "game/realms/dialogs/ExtraEpisodeWinMobile.h"
#include "game/realms/managers/AbstractEpisodeManager.h"
#include "game/realms/managers/EpisodeManagersFactory.h"
#include "game/records/levels/LevelInfo.h"
#include "game/records/map/EpisodeData.h"
#include "game/records/rewards/getRewardsVector.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/rules/boosters/BoosterRegistry.h"
#include "game/server/RealmRequests.h"
#include "game/session/Context.h"
#include "game/session/DebugSwitches.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/Realms.h"
#include "game/shell/states/StateMachine.h"
#include "game/shell/texts/Language.h"
#include "game/tracking/EconomyReports.h"
#include "game/tracking/LevelReports.h"
#include "game/tracking/TrackMapping.h"
#include "game/ui/dialogs/Dialogs.h"

#include <cmath>

namespace skyrowan {

namespace {

constexpr auto REWARD_REASON = "extraEpisodePrize";

// Zero, negative and NaN amounts pay nothing.
bool isAbove0(double amount) {
    return !std::isnan(amount) && amount > 0;
}

} // namespace

// Compares the id with the number of levels in the realm's last episode: if that holds 10 levels,
// id 10 is the last and id 9 is not. An empty episode list or a null last entry gives false.
bool AbstractEpisodeManager::isLastLevelInEpisode(Key episodeKey, int id) const {
    const auto episodes = LevelHelper::getEpisodes(episodeKey);
    return !episodes.empty() && episodes.back() && static_cast<int>(episodes.back()->levelsData.size()) == id;
}

bool AbstractEpisodeManager::isEpisodeCompleted(Key episodeKey) const {
    const auto episodes = LevelHelper::getEpisodes(episodeKey);
    const int lastWon = WinProgress::getLastWinLevelId(episodeKey);
    // A last won level of 0 means nothing has been won, so it must not match an episode that has
    // no levels.
    return lastWon != 0 && !episodes.empty() && static_cast<int>(episodes.back()->levelsData.size()) == lastWon;
}

// True only for the realm's last level, and only if the rewards include an item with a negative
// id, which is how currencies are told from other items here.
bool AbstractEpisodeManager::hasRewardCurrencies(Key episodeKey, int id) const {
    const auto episode = getEpisodeByKey(episodeKey);
    if (!isLastLevelInEpisode(episodeKey, id) || !episode || !episode->settings ||
        episode->settings->rewards.isNull()) {
        return false;
    }
    const auto items = getRewardsVector(episode->settings->rewards);
    return std::ranges::any_of(items, [](const Ref<ItemData>& item) { return item->id < 0; });
}

void AbstractEpisodeManager::extraEpisodeLevelCompleted(Key episodeKey, int id, bool silent) {
    if (!episodeKey.empty() && isLastLevelInEpisode(episodeKey, id)) {
        onExtraEpisodeCompleted(episodeKey, silent);
    }
}

// The main map never runs out. A silently completed episode does not count as outdated either,
// whatever its timer says, until the next completion clears or replaces the key.
bool AbstractEpisodeManager::isEpisodeOutdated(Key episodeKey) const {
    if (episodeKey == LOBBY) {
        return false;
    }
    if (!_silentCompletedEpisodeKey.empty() && episodeKey == _silentCompletedEpisodeKey) {
        return false;
    }
    return getTimeRemainForEpisode(episodeKey) <= 0;
}

// A forced win needs a current episode and does nothing without one; a forced loss shows the
// time-out alert whether or not there is one.
void AbstractEpisodeManager::debugComplete(bool isWin) {
    if (isWin && _currentExtraEpisode) {
        onExtraEpisodeCompleted(_currentExtraEpisode->key);
    } else if (!isWin) {
        showEpisodeOutdatedAlert();
    }
}

// Time-out.

void AbstractEpisodeManager::showEpisodeOutdatedAlert(bool callBackend) {
    if (DebugSwitches::isEEMode()) {
        return;
    }
    const std::string message = Language::getText("alert_episode_outdated_description");
    // Without the server call nothing is ended here: only the alert appears, and closing it leads
    // to the main map.
    if (!callBackend) {
        showTimeUpAlert(message);
        return;
    }
    context().get<Dialogs>().showLoadingLockerWithMoblieRoot(true);
    const std::string realm = currentRealm();
    // The flag marks the end as a time-out, so completeEpisode sends no finished report.
    completeEpisode(realm, true);
    removeTimers();
    const Ref<AbstractEpisodeManager> self = this;
    context().get<RealmRequests>().endRealm(callback([self, message](const Value& reply) {
                                                // A null reply leaves the user data as it is, but
                                                // the alert is still shown, so the player is not
                                                // left behind the loading locker.
                                                if (!reply.isNull()) {
                                                    Main::updateUser(reply);
                                                }
                                                self->showTimeUpAlert(message);
                                            }),
                                            realm);
    // While a game is started the alert does not wait for the reply.
    if (context().get<RealmRequests>().isGameStarted()) {
        showTimeUpAlert(message);
    }
}

// Lifts the locker first, since the player has to answer the alert. The realm named in it is the
// last episode's key, or the current realm if that key is empty.
void AbstractEpisodeManager::showTimeUpAlert(const std::string& message) {
    context().get<Dialogs>().hideLoadingLocker();
    const std::string realm = _lastEpisodeKey.empty() ? currentRealm() : _lastEpisodeKey;
    const Ref<AbstractEpisodeManager> self = this;
    ExtraEpisodeTimeUp::showMessage(message, realm, callback([self] { self->goToRegularEpisodeRealm(true); }));
}

// Completion.

void AbstractEpisodeManager::onExtraEpisodeCompleted(Key episodeKey, bool silent) {
    // Drops the key of an earlier silent completion, so that its exemption in isEpisodeOutdated
    // does not outlive this call.
    _silentCompletedEpisodeKey.clear();
    // The key is saved before the episode is looked up, so it is recorded even if the manager does
    // not know the episode and returns below.
    if (!episodeKey.empty()) {
        const auto helper = context().get<EpisodeRecords>().getExtraEpisodesHelperData();
        helper->rewardedEpisodeKey = episodeKey;
        context().get<EpisodeRecords>().saveExtraEpisodesHelperData(helper);
    }
    if (!getEpisodeByKey(episodeKey)) {
        return;
    }
    const Ref<AbstractEpisodeManager> self = this;
    const std::string key = episodeKey;
    if (silent) {
        _silentCompletedEpisodeKey = key;
        const Ref<RealmContract> record = userRealmData();
        // The record is kept only if it belongs to this episode. Otherwise the field becomes null,
        // so silentCompletedRealmContract does not hand out another realm's record.
        _silentCompletedRealmContract = record && record->key == key ? record : nullptr;
        // Booking comes before the request because the reply handler pays out the amounts that
        // this call puts into _coinsReward and _softReward.
        chargeExtraEpisodeRewards(key);
        completeEpisode(key);
        context().get<RealmRequests>().endRealm(
            callback([self, key](const Value& reply) { self->onEndRealmResponse(key, true, reply); }), key);
        return;
    }
    // The visible path nests two waits: the reply opens the win dialog, and that dialog's callback
    // runs onEndRealmResponse, which applies the reply and lifts the locker. Until then the locker
    // set below stays up unless something else hides it.
    context().get<RealmRequests>().endRealm(
        callback([self, key](const Value& reply) {
            const auto respond = callback([self, key, reply] { self->onEndRealmResponse(key, false, reply); });
            context().get<Dialogs>().addDialog(make<ExtraEpisodeWinMobile>(key, true), Dialogs::CONFIGURED_PRIORITY,
                                               respond);
        }),
        key);
    context().get<Dialogs>().showLoadingLockerWithMoblieRoot(true);
    chargeExtraEpisodeRewards(key);
    completeEpisode(key);
}

void AbstractEpisodeManager::applyEndRealmReply(const Value& reply) {
    if (reply.isNull()) {
        return;
    }
    Main::updateUser(reply);
    context().get<RealmAnswers>().checkQuestPass();
}

// Common end of the silent and visible paths, also used by EESManager. The timers stop before the
// reply is applied, and the locker is lifted even when the reply is null.
void AbstractEpisodeManager::settleEndRealm(const Value& reply) {
    removeTimers();
    applyEndRealmReply(reply);
    context().get<Dialogs>().hideLoadingLocker();
}

// Ends in one of three ways: a silent completion is paid at once, one with rewards is paid when
// the player collects them on the main map, and one without rewards goes straight to the last
// level's start there.
void AbstractEpisodeManager::onEndRealmResponse(Key episodeKey, bool silent, const Value& reply) {
    settleEndRealm(reply);
    if (silent) {
        chargeRewards();
        return;
    }
    const auto episode = getEpisodeByKey(episodeKey);
    const Value rewards = episode && episode->settings ? episode->settings->rewards : Value();
    const Ref<AbstractEpisodeManager> self = this;
    if (rewards.isList() && rewards.size() > 0) {
        // Payment comes before onRewardObtained, which opens the next dialog or level start.
        const auto collect = callback([self] {
            self->chargeRewards();
            self->onRewardObtained();
        });
        const Ref<DialogMobile> dialog = rewardDialogClass(episodeKey);
        const Value list = rewards.deepCopy();
        queueOnMainMap(callback([dialog, collect, list] {
            context().get<Dialogs>().addDialog(dialog, Dialogs::CONFIGURED_PRIORITY, collect, list);
        }));
        return;
    }
    // The handler is set before the move, so that it is in place when the main map's state starts.
    MobileRoot::instance().setStateStartedHandler(callback([self] { self->showLastLevelStart(LOBBY); }));
    goToRegularEpisodeRealm(true);
}

// Runs the given step once the main map is up. If it is already the current state, the step runs
// right after the call that goes there; otherwise it is stored until the state machine reports the
// start.
void AbstractEpisodeManager::queueOnMainMap(Callback<> queue) {
    // The reward shows the main map's pictures, which are there only once its screen has started.
    if (MobileRoot::currentStateID() == LOBBY) {
        goToRegularEpisodeRealm(true);
        queue();
        return;
    }
    // Only one step can wait: a new one replaces the old, and its listener is cancelled. Listening
    // begins before the move below, because a start reported during the move would otherwise be
    // missed.
    _onMainMapStarted = std::move(queue);
    _waitForMainMap.cancel();
    _waitForMainMap.listen(MobileRoot::instance(), StateMachine::STATE_STARTED, callback(this, [this] {
                               // Other states may start on the way and are ignored. The listener
                               // is cancelled before the step runs, so a later return to the map
                               // does not trigger it again.
                               if (MobileRoot::currentStateID() == LOBBY) {
                                   _waitForMainMap.cancel();
                                   _onMainMapStarted.callOnce();
                               }
                           }));
    goToRegularEpisodeRealm(true);
}

Ref<DialogMobile> AbstractEpisodeManager::rewardDialogClass(Key realm) const {
    return make<ExtraEpisodeReward>(realm, true);
}

// Pays what chargeExtraEpisodeRewards has set aside. Each amount is zeroed after payment, so with
// 75 coins waiting the first call presents 75 and a second presents none.
void AbstractEpisodeManager::chargeRewards() {
    if (isAbove0(_coinsReward)) {
        Main::userModel()->presentCoins(_coinsReward);
        _coinsReward = 0;
    }
    if (isAbove0(_softReward)) {
        Main::userModel()->presentSoftCurrency(_softReward);
        _softReward = 0;
    }
}

// A story realm with time on its record goes first, if its manager says it can be played. In every
// other case the player is led to the last level's start in the realm that nextRealmKey gives.
void AbstractEpisodeManager::onRewardObtained() {
    const Ref<AppUserModel>& player = Main::userModel();
    const Ref<RealmContract> story = player ? player->realmStoryUserData() : nullptr;
    if (story && story->duration() > 0) {
        AbstractEpisodeManager* manager = EpisodeManagersFactory::getManagerByEpisodeKey(story->key);
        if (manager && manager->isPlayEpisodeAvailable(story->key)) {
            manager->showEnterDialog(story->key);
            return;
        }
    }
    showLastLevelStart(nextRealmKey());
}

void AbstractEpisodeManager::completeEpisode(Key episodeKey, bool isOutdated) {
    if (!isOutdated) {
        context().get<LevelReports>().extraEpisodeFinished(episodeKey);
    }
}

// Books the episode's rewards when it is completed, before the player collects them. Boosters are
// credited immediately; coins and soft currency go to the ledger but are held back from the shown
// balance, with their sums kept for chargeRewards. An empty key, missing user or unknown episode
// is logged and books nothing.
void AbstractEpisodeManager::chargeExtraEpisodeRewards(Key episodeKey) {
    const Ref<AppUserModel>& player = Main::userModel();
    if (episodeKey.empty() || !player) {
        Log::error("EEManager.instance - chargeExtraEpisodeRewards | episode key or user is invalid");
        return;
    }
    const auto episode = getEpisodeByKey(episodeKey);
    if (!episode) {
        Log::error("EEManager.instance - chargeExtraEpisodeRewards | episode data is invalid");
        return;
    }
    // The realm, level and level type gathered here only label the economy reports; they do not
    // affect the amounts.
    const std::string realm = currentRealm();
    int levelId = 0;
    std::string levelType;
    // getLastAvailableLevelId may throw for the current realm. The regular realm's level then
    // stands in, so that a failed lookup does not stop the rewards.
    try {
        levelId = LevelHelper::getLastAvailableLevelId(realm);
    } catch (const std::exception&) {
        levelId = LevelHelper::getLastAvailableLevelId(Realms::REGULAR);
    }
    if (const auto level = LevelHelper::getLevelById(levelId, Realms::REGULAR)) {
        levelType = level->levelType();
    }
    const Value rewards = episode->settings ? episode->settings->rewards : Value();
    if (!rewards.isList() || rewards.size() == 0) {
        return;
    }
    // Every entry adds to the running totals, so that several coin or soft entries are all credited.
    double coinsTotal = 0;
    double softTotal = 0;
    // The order of the tests decides what an entry is: a number or "coinsCount" is coins, then
    // "id" is a booster, then "soft" is soft currency. For [50, {"coinsCount": 25}, {"id": 7},
    // {"soft": 3}] the totals are 75 coins and 3 soft, plus one booster 7.
    for (const Value& entry : rewards.items()) {
        if (entry.isNull()) {
            continue;
        }
        if (entry.isNumber() || entry.has("coinsCount")) {
            const double count = entry.isNumber() ? entry.toNumber() : entry["coinsCount"].toNumber();
            context().get<EconomyReports>().coinsGet(levelId, realm, levelType, count, REWARD_REASON);
            coinsTotal += count;
            // The save books each entry itself; the balance shown holds them back until they are collected.
            player->holdCoins(count);
            context().get<Ledger>().grant(Ledger::COINS, count, REWARD_REASON);
            // Takes the running total rather than adding to the field, since coinsTotal already
            // includes the earlier entries.
            _coinsReward = coinsTotal;
        } else if (entry.has("id")) {
            const int id = entry["id"].toInt();
            // An entry without "count" stands for a single booster.
            const int count = entry.has("count") ? entry["count"].toInt() : 1;
            // The registry is needed only for the report: a booster type it does not know is still
            // credited below.
            if (const auto booster = BoosterRegistry::getBoosterByType(id)) {
                context().get<EconomyReports>().boosterGet(
                    levelId, realm, levelType, count, context().one<TrackMapping>().getBoosters(id), REWARD_REASON);
            }
            player->chargeBooster(id, count, REWARD_REASON);
        } else if (entry.has("soft")) {
            const double count = entry["soft"].toNumber();
            context().get<EconomyReports>().softCurrencyGet(levelId, realm, levelType, count, levelId);
            softTotal += count;
            player->holdSoftCurrency(count);
            context().get<Ledger>().grant(Ledger::SOFT, count, REWARD_REASON);
            _softReward = softTotal;
        }
    }
    // One request carries the sums of all entries. Rewards made up of boosters alone send none.
    if (coinsTotal > 0 || softTotal > 0) {
        const auto& game = context().get<GameSave>().startGameContract()->game;
        context().get<RealmRequests>().updateHardAndSoftBalance(game->currency, coinsTotal, game->soft, softTotal, {});
    }
}

} // namespace skyrowan
