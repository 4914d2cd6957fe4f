/*
 * Finds the manager responsible for a realm key and lets the level, map, rules, player and server
 * code ask about realms through interfaces. Each answer class keeps no state: it passes the
 * question to a manager taken from the context, usually the one that getManagerByEpisodeKey picks
 * by the kind of key. Episode data can also be found by asking the managers in turn, and the
 * episode to invite to is chosen by a fixed priority. answerQuestions ties the interfaces to these
 * classes and has to run before other code asks for them.
 */
#include "game/realms/managers/EpisodeManagersFactory.h"

#include "game/level/LevelRealms.h"
#include "game/map/MapRealms.h"
#include "game/player/AppUserModel.h"
#include "game/player/PlayerRealms.h"
#include "game/realms/managers/AESManager.h"
#include "game/realms/managers/BEESManager.h"
#include "game/realms/managers/BonusLevelManager.h"
#include "game/realms/managers/BonusLevelShopHelper.h"
#include "game/realms/managers/EEManager.h"
#include "game/realms/managers/EESManager.h"
#include "game/realms/managers/OptionalLevelsManager.h"
#include "game/realms/managers/SEManager.h"
#include "game/realms/managers/STEESManager.h"
#include "game/records/realms/OptionalLevelsSettingsConfig.h"
#include "game/records/save/RealmContract.h"
#include "game/rules/RulesRealms.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/server/ServerRealms.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"
#include "game/shell/episodes/ExtraEpisodeData.h"
#include "game/shell/episodes/ExtraEpisodeSettings.h"

namespace skyrowan {
namespace {

/// The level's questions to the realms, answered from the start.
class LevelAnswer final : public LevelRealms {
public:
    double bonusLevelPrize(double score) override { return BonusLevelManager::getCurrentPrize(score); }
    bool isBonusLevelAvailable() override { return context().one<BonusLevelManager>().isPlayBonusLevelAvailable(); }
    void enterBonusLevel(Text entry) override { context().one<BonusLevelManager>().onBonusLevelEntryPoint(entry); }
    bool isEpisodePlayable(Text key) override {
        AbstractEpisodeManager* manager = EpisodeManagersFactory::getManagerByEpisodeKey(key);
        return manager && manager->isPlayEpisodeAvailable(key);
    }
    void playOptionalLevel(int levelId) override { context().one<OptionalLevelsManager>().playOptionalLevel(levelId); }
    bool isOptionalLevelCompleted(int levelId) override {
        return context().one<OptionalLevelsManager>().isLevelCompleted(levelId);
    }
    // An unknown episode, or one without settings, counts as having no item of its own.
    bool hasOwnMovesItem(Text realm) override {
        const auto episode = EpisodeManagersFactory::getEpisodeDataByKey(realm);
        return episode && episode->settings && !episode->settings->disableCustomAddMovesBooster;
    }
};

/// The map's questions to the realms, answered from the start.
class MapAnswer final : public MapRealms {
public:
    bool isBonusLevelShown() override { return context().one<BonusLevelManager>().isShowBonusLevelAvailable(); }
    // The second argument sets the entry from the map apart from those in the level and after a
    // failure, which leave it at its default.
    void enterBonusLevelFromMap() override {
        context().one<BonusLevelManager>().onBonusLevelEntryPoint("BLLobbyEntry", true);
    }
    bool hasOptionalLevels() override {
        return !context().one<OptionalLevelsManager>().getAvailableOptionalLevels().empty();
    }
    // Does nothing if no optional level is left to play.
    void playNextOptionalLevel() override {
        if (const auto level = context().one<OptionalLevelsManager>().getLevelToPlay()) {
            context().one<OptionalLevelsManager>().playOptionalLevel(level->id);
        }
    }
    int availableOptionalLevels(const Levels& levels) override {
        return context().one<OptionalLevelsManager>().getAvailableLevelsCount(levels);
    }
    int completedOptionalLevels(const Levels& levels) override {
        return context().one<OptionalLevelsManager>().getCompletedLevelsCount(levels);
    }
    void playOptionalLevel(int levelId) override { context().one<OptionalLevelsManager>().playOptionalLevel(levelId); }
    // The check is repeated at the moment of entry, because an episode can run out while the map
    // is showing it; the call then does nothing.
    void enterEpisode(Text realm) override {
        AbstractEpisodeManager* manager = EpisodeManagersFactory::getManagerByEpisodeKey(realm);
        if (manager && manager->isPlayEpisodeAvailable(realm)) {
            manager->showEnterDialog(realm);
        }
    }
    // Opens the enter dialog and returns the tracking base of the manager's current episode. An
    // empty result means that no dialog was opened. The key picks the manager and is tested for
    // playability, but the returned number comes from the current episode.
    std::optional<int> enterRunningStory(Text key) override {
        AbstractEpisodeManager* manager = EpisodeManagersFactory::getManagerByEpisodeKey(key);
        if (!manager || !manager->currentExtraEpisode() || !manager->isPlayEpisodeAvailable(key)) {
            return std::nullopt;
        }
        manager->showEnterDialog(key);
        return manager->currentExtraEpisode()->trackLevelBase;
    }
};

/// The rules' questions to the realms, answered from the start.
class RulesAnswer final : public RulesRealms {
public:
    void showBonusLevelGoals() override { context().one<BonusLevelManager>().showGameTask(); }
    void showBonusLevelFailedIngame(FailedIngameHandler onClose, bool fromExitButton, bool fromTimebomb,
                                    bool fromGingerman, bool isExtraMoves) override {
        context().one<BonusLevelManager>().showBonusLevelFailedIngame(std::move(onClose), fromExitButton, fromTimebomb,
                                                                      fromGingerman, isExtraMoves);
    }
    // The callback handed to the dialog enters the bonus level again under its own entry name, so
    // retries can be told from other entries.
    void showBonusLevelFailedWithRetry() override {
        context().one<BonusLevelManager>().showBonusLevelFailed(
            callback([] { context().one<BonusLevelManager>().onBonusLevelEntryPoint("BLRetryEntry"); }));
    }
    Ref<BoosterMobile> bonusLevelProceedBooster() override { return BonusLevelShopHelper::getCurrentProceedBooster(); }
    void earnBonusLevelPrize(int coins, int stars) override {
        context().one<BonusLevelManager>().earnPrizeCoins(coins, stars);
    }
    void onBonusLevelLost(Text remainingTasks) override {
        context().one<BonusLevelManager>().onBonusLevelLoose(remainingTasks);
    }
    // The result is used without a null check, here and in several answers below, because
    // getManagerByEpisodeKey always returns a manager. If it could ever return null, these callers
    // would need a check.
    void rewardEpisodeCoins(Text realm, double coins) override {
        EpisodeManagersFactory::getManagerByEpisodeKey(realm)->onCoinsReward(coins);
    }
    void rewardEpisodeSoft(Text realm, double soft) override {
        EpisodeManagersFactory::getManagerByEpisodeKey(realm)->onSoftReward(soft);
    }
    Ref<ExtraEpisodeData> episodeOf(Text realm) override { return EpisodeManagersFactory::getEpisodeDataByKey(realm); }
    // A regular realm is put to EEManager directly instead of going through the key tests. For the
    // main map's key the base test answers false, as it has no time limit.
    bool isEpisodeOutdated(Text realm) override {
        AbstractEpisodeManager* manager = Realms::isRegular(realm)
                                              ? &context().one<EEManager>()
                                              : EpisodeManagersFactory::getManagerByEpisodeKey(realm);
        return manager && manager->isEpisodeOutdated(realm);
    }
    // A manager keeps the record of one silent completion, which may belong to another episode of
    // its kind, so the key has to match as well.
    bool isCompletedSilently(Text realm) override {
        const Ref<RealmContract>& silent =
            EpisodeManagersFactory::getManagerByEpisodeKey(realm)->silentCompletedRealmContract();
        return silent && silent->key == realm;
    }
    bool isLastLevelOfEpisode(Text realm, int level) override {
        return EpisodeManagersFactory::getManagerByEpisodeKey(realm)->isLastLevelInEpisode(realm, level);
    }
    // Goes to the regular realm through the manager of the realm being left, and hands it the
    // arrival callback.
    void leaveForMainMap(Text realm, Callback<> onArrival) override {
        EpisodeManagersFactory::getManagerByEpisodeKey(realm)->goToEpisodeRealm(Realms::REGULAR, true, {},
                                                                                std::move(onArrival));
    }
};

/// A kind of realm, and where its episodes are.
struct EpisodeKind {
    // Tests whether a realm key belongs to the kind; the first entry of the table that says yes
    // decides.
    bool (*includes)(std::string_view realm);
    Ref<ExtraEpisodeData> (*find)(const std::string& realm);
};

// Each manager type yields a plain function of the same signature, which is what lets the
// constexpr table below hold them as pointers.
template <class Manager>
Ref<ExtraEpisodeData> episodeOf(const std::string& realm) {
    return context().one<Manager>().getEpisodeByKey(realm);
}

// Lists the kinds in the order in which getManagerByEpisodeKey tests them. If a key could pass two
// tests, a different order here would make trackLevelBase use another manager than the rest of the
// code does. A new kind has to be added in both places.
constexpr EpisodeKind EPISODE_KINDS[] = {
    {Realms::isExtraEpisodeServer, episodeOf<EESManager>},
    {Realms::isAdditionalEpisodeServer, episodeOf<AESManager>},
    {Realms::isBackgroundEpisodeServer, episodeOf<BEESManager>},
    {Realms::isSingleTimerEpisodeServer, episodeOf<STEESManager>},
    {Realms::isStoryEpisode, episodeOf<SEManager>},
    {Realms::isExtraEpisode, episodeOf<EEManager>},
};

/// The player's questions to the realms, answered from the start.
class PlayerAnswer final : public PlayerRealms {
public:
    // Returns the manager's record as it is, even if it belongs to another realm;
    // isCompletedSilently above is the answer that compares the key.
    Ref<RealmContract> silentlyCompleted(Text realm) override {
        return EpisodeManagersFactory::getManagerByEpisodeKey(realm)->silentCompletedRealmContract();
    }
    // The first kind that claims the realm settles the answer: if its episode or settings are
    // missing the result is 0, and no further kind is tried. A realm that no kind claims also
    // gives 0, with no fallback to EEManager.
    int trackLevelBase(Text realm) override {
        for (const EpisodeKind& kind : EPISODE_KINDS) {
            if (kind.includes(realm)) {
                const auto episode = kind.find(realm);
                return episode && episode->settings ? episode->trackLevelBase : 0;
            }
        }
        return 0;
    }
};

/// The server's questions to the realms, answered from the start.
class ServerAnswer final : public ServerRealms {
public:
    bool hasRewardCurrencies(Text realm, int level) override {
        return EpisodeManagersFactory::getManagerByEpisodeKey(realm)->hasRewardCurrencies(realm, level);
    }
    bool isBonusLevelProceedItem(int itemId) override { return BonusLevelShopHelper::isBonusLevelProceedItem(itemId); }
    // Looks only at the current episode of EEManager, so a played episode of another kind gives an
    // empty result.
    std::optional<std::string> playedExtraEpisodeKey() override {
        const Ref<ExtraEpisodeData>& episode = context().one<EEManager>().currentExtraEpisode();
        return episode && episode->isPlayed ? std::optional<std::string>(episode->key) : std::nullopt;
    }
};

} // namespace

// The tests run in order and the first match wins. A key that passes none of them, the main map's
// included, gets EEManager, so the result is never null and does not prove that the key names an
// extra episode.
AbstractEpisodeManager* EpisodeManagersFactory::getManagerByEpisodeKey(const std::string& key) {
    if (Realms::isExtraEpisodeServer(key)) {
        return &context().one<EESManager>();
    }
    if (Realms::isAdditionalEpisodeServer(key)) {
        return &context().one<AESManager>();
    }
    if (Realms::isBackgroundEpisodeServer(key)) {
        return &context().one<BEESManager>();
    }
    if (Realms::isSingleTimerEpisodeServer(key)) {
        return &context().one<STEESManager>();
    }
    if (Realms::isStoryEpisode(key)) {
        return &context().one<SEManager>();
    }
    return &context().one<EEManager>();
}

// Asks the managers themselves instead of testing the key's kind, so it can return null where
// getManagerByEpisodeKey still gives a manager. If two knew the same key, the earlier in this list
// would win.
Ref<ExtraEpisodeData> EpisodeManagersFactory::getEpisodeDataByKey(const std::string& key) {
    AbstractEpisodeManager* const managers[] = {&context().one<SEManager>(),   &context().one<EEManager>(),
                                                &context().one<EESManager>(),  &context().one<AESManager>(),
                                                &context().one<BEESManager>(), &context().one<STEESManager>()};
    for (AbstractEpisodeManager* manager : managers) {
        if (auto episode = manager->getEpisodeByKey(key)) {
            return episode;
        }
    }
    return nullptr;
}

// Picks the one episode to invite the player to, or an empty key if there is none. A played story
// episode comes first, then the other kinds in the order of the list below.
std::string EpisodeManagersFactory::getEEKeyToInvite() {
    const auto playedKey = [](const AbstractEpisodeManager& manager) -> std::string {
        const ExtraEpisodeData* episode = manager.getExtraEpsiodeToInvite();
        return episode && episode->isPlayed ? episode->key : std::string();
    };
    if (const std::string story = playedKey(context().one<SEManager>()); !story.empty()) {
        const Ref<RealmContract> record = Main::userModel()->realmStoryUserData();
        // The story is passed over only if its own record shows no time left. With a record for
        // the same key and a duration of 0 the search goes on; with no record, or one for another
        // key, the story is still offered.
        if (!record || record->key != story || record->duration() > 0) {
            return story;
        }
    }
    // The order is the priority: the first manager with a played episode ends the search.
    // BEESManager is not asked, so its episodes are not offered by this method.
    const AbstractEpisodeManager* const others[] = {&context().one<EESManager>(), &context().one<STEESManager>(),
                                                    &context().one<AESManager>(), &context().one<EEManager>()};
    for (const AbstractEpisodeManager* manager : others) {
        if (std::string key = playedKey(*manager); !key.empty()) {
            return key;
        }
    }
    return {};
}

// Every interface answered in this file needs its line here; a new answer class has no effect
// until it is provided.
void EpisodeManagersFactory::answerQuestions(Context& context) {
    context.provide<LevelRealms, LevelAnswer>();
    context.provide<MapRealms, MapAnswer>();
    context.provide<RulesRealms, RulesAnswer>();
    context.provide<PlayerRealms, PlayerAnswer>();
    context.provide<ServerRealms, ServerAnswer>();
}

} // namespace skyrowan
