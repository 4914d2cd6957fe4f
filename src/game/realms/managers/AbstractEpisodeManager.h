#pragma once

#include "engine/core/Callback.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scope.h"
#include "game/records/save/RealmContract.h"
#include "game/shell/episodes/EpisodeGroup.h"
#include "game/shell/episodes/ExtraEpisodeData.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

class DialogMobile;
class ExtraEpisodeSettings;
class ExtraEpisodeTimer;

/// The base of the six episode managers: the episodes of one kind, the player's current one with its countdown, and a
/// realm's way from the invite through its map to completion or time-out. Each kind is one process-wide instance.
///
/// The kinds replace the virtual operations; the player's record of the kind is `userRealmData`. Times in the base are
/// seconds, as the local kinds keep them; the server kinds keep milliseconds and replace the timing.
class AbstractEpisodeManager : public EventDispatcher {
public:
    using Episodes = std::vector<Ref<ExtraEpisodeData>>;
    using Key = const std::string&;

    static constexpr auto LOBBY = "Lobby";

    // Set-up and look-up.

    /// The kind's section of the extra-episodes configuration, which names its group (`EpisodeGroup`).
    virtual std::string_view groupName() const = 0;
    /// The kind's episodes, which the save reads too.
    EpisodeGroup& group() const;
    /// Takes the kind's group of the extra-episodes configuration, from episode key to entry.
    void setup(const Value& config);
    void applySettings(Key episodeKey, ExtraEpisodeSettings* settings);
    std::vector<std::string> getExtraEpisodesKeys() const;
    Ref<ExtraEpisodeData> getEpisodeByKey(Key key) const;
    /// The highest priority first.
    Episodes getAllExtraEpisodes() const;
    Episodes getAvaliableEpisodeDataToShow(bool isSortByPriority = true, int lastLevelId = 0) const;
    Episodes getAvaliableEpisodesToPlay(bool isSortByPriority = true, int lastLevelId = 0) const;
    /// The current episode while it may be played.
    ExtraEpisodeData* getExtraEpsiodeToInvite() const;
    bool isUserPlayedExtraEpisode() const;

    // Entry.

    virtual void showEnterDialog(Key realm, bool hideCloseButton = false);
    /// The handler runs once, when the screen of a realm other than the main map has started.
    virtual void goToEpisodeRealm(Key realmKey, bool isForce = false, Key from = {}, Callback<> startRealmHandler = {});
    virtual void goToRegularEpisodeRealm(bool isForce = false);
    void onRealmStarted(const Value& data);
    /// Invites to the current episode after a win on its entry level.
    virtual void regularLevelComplete(int id);

    // Completion and time-out.

    bool isLastLevelInEpisode(Key episodeKey, int id) const;
    bool isEpisodeCompleted(Key episodeKey) const;
    /// Whether winning that level pays coins, soft currency or stars, which the server must see at once.
    bool hasRewardCurrencies(Key episodeKey, int id) const;
    void extraEpisodeLevelCompleted(Key episodeKey, int id, bool silent = false);
    void chargeExtraEpisodeRewards(Key episodeKey);
    virtual bool isEpisodeOutdated(Key episodeKey) const;
    virtual void showEpisodeOutdatedAlert(bool callBackend = true);
    void debugComplete(bool isWin);
    virtual void onCoinsReward(double /*coins*/) {}
    virtual void onSoftReward(double /*soft*/) {}

    // What the map, the panels and the dialogs ask.

    /// Where the countdowns send their "tick" and "complete".
    EventDispatcher* dispatcher() const { return _dispatcher; }
    const Ref<ExtraEpisodeData>& currentExtraEpisode() const { return _currentExtraEpisode; }
    const Ref<RealmContract>& silentCompletedRealmContract() const { return _silentCompletedRealmContract; }
    const std::string& lastEpisodeKey() const { return _lastEpisodeKey; }
    /// The realm key that the button of the kind offers first.
    virtual std::vector<std::string> getAvaliableEpisodesKeysToShow() const;
    virtual double getTimeRemainForEpisode(Key targetEpisode) const;
    virtual bool isShowEpisodeButtonAvaliable(Key episodeKey, int lastLevelId = 0) const;
    virtual bool isPlayEpisodeAvailable(Key episodeKey, int lastLevelId = 0) const;
    /// Drops the current episode when the server withdraws the kind's realm.
    virtual void disableAllEpisodes() {}
    /// Takes the player's record of the kind, and sets the current episode and its countdown from it.
    virtual void updateUserData(RealmContract* realmUserData);
    /// The realm that completion and time-out act on.
    virtual std::string currentRealm() const;
    virtual Ref<RealmContract> userRealmData() const = 0;
    virtual void setUserRealmData(Ref<RealmContract> data) = 0;

    void construct();

protected:
    virtual bool isStartRealmSendNeeded(RealmContract* realmUserData, Key targetRealmKey);
    /// A new dialog of the kind's invite, in the realm's look.
    virtual Ref<DialogMobile> getInviteDialogClass(Key realm) const;
    virtual void updateEpisodeDataSettings(ExtraEpisodeData* episodeData, RealmContract* realmUserData);
    virtual void onExtraEpisodeCompleted(Key episodeKey, bool silent = false);
    /// The realm whose next level opens after the reward.
    virtual std::string nextRealmKey() const { return LOBBY; }
    /// A new dialog of the kind's reward, in the realm's look.
    virtual Ref<DialogMobile> rewardDialogClass(Key realm) const;
    virtual void showLastLevelStart(Key realm = {});
    virtual void removeTimers();
    virtual void updateTimer(Key episodeKey, double durationMinutes, bool isLoop = false);
    virtual int getLevelRequiredToEnter(Key realm) const;
    virtual std::string description() const { return std::string(className().name()); }

    void showPlayUnavailableAlert(Key realm);
    void startRealmState(Key realmKey, Callback<> startRealmHandler);
    void onStateStarted();
    void setCurrentEpisode(ExtraEpisodeData* episodeData, double timerDurationMinutes,
                           bool isUserNotPlayedEpisode = false);
    void forgetCurrentEpisode() { _currentExtraEpisode = nullptr; }
    ExtraEpisodeTimer* getTimer(Key key) const;
    void completeEpisode(Key episodeKey, bool isOutdated = false);
    void onEndRealmResponse(Key episodeKey, bool silent, const Value& reply);
    /// Applies the reply and takes the withheld rewards off the shown balances.
    void applyEndRealmReply(const Value& reply);
    /// How every answer to an episode's end begins: the timers stop, the reply applies and the locker lifts.
    void settleEndRealm(const Value& reply);
    /// Gives the player the coins and soft currency that the shown balances held back.
    void chargeRewards();
    void onRewardObtained();
    /// Returns to the main map and then queues there what `queue` queues.
    void queueOnMainMap(Callback<> queue);
    void showTimeUpAlert(const std::string& message);
    void refreshUserData() { updateUserData(userRealmData()); }
    /// The next main-map level, or `lastLevelId` when it is given.
    static int nextLobbyLevel(int lastLevelId = 0);
    static int lastWonLobbyLevel();

    /// Found at the first use.
    mutable EpisodeGroup* _group = nullptr;
    std::vector<Ref<ExtraEpisodeTimer>> _episodesTimers;
    Ref<ExtraEpisodeData> _currentExtraEpisode;
    double _coinsReward = NOT_A_NUMBER;
    double _softReward = NOT_A_NUMBER;
    std::string _lastEpisodeKey;
    Callback<> _startRealmHandler;
    /// What waits for the main map's screen after a completion.
    Callback<> _onMainMapStarted;
    Scope _waitForMainMap;
    std::string _silentCompletedEpisodeKey;
    Ref<RealmContract> _silentCompletedRealmContract;
    Ref<EventDispatcher> _dispatcher;
};

} // namespace skyrowan
