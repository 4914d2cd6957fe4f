#include "game/app/startup/Answers.h"

#include "game/ads/PushNotificationsManager.h"
#include "game/bank/BankShelf.h"
#include "game/bank/dialogs/SettingsDialogMobile.h"
#include "game/console/DebugHelper.h"
#include "game/console/benchmark/BenchmarkManager.h"
#include "game/field/effects/actions/TweenPackageExtended.h"
#include "game/level/MapHooks.h"
#include "game/level/dialogs/AfterWinSteps.h"
#include "game/level/dialogs/GameTasksDialog.h"
#include "game/level/dialogs/NodeDialogCombined.h"
#include "game/map/EpisodeView.h"
#include "game/map/MapServices.h"
#include "game/map/MapState.h"
#include "game/map/MapStateView.h"
#include "game/map/markers/LevelView.h"
#include "game/player/BranchesLevels.h"
#include "game/player/DailyBonusManager.h"
#include "game/player/FriendsScores.h"
#include "game/player/HistoryManager.h"
#include "game/player/PlayerGoods.h"
#include "game/player/UnlockLevelsController.h"
#include "game/player/UserLivesController.h"
#include "game/player/levels/WinProgress.h"
#include "game/player/levels/WonLevels.h"
#include "game/player/timeBonus/TimeBonusManager.h"
#include "game/realms/dialogs/BEESNodeDialogCombined.h"
#include "game/realms/dialogs/BonusGameTasksDialog.h"
#include "game/realms/managers/EEManager.h"
#include "game/realms/panels/RealmPanels.h"
#include "game/rewards/afterWin/AfterWinFlow.h"
#include "game/rewards/afterWin/EpisodeUnlock.h"
#include "game/rewards/afterWin/NextLevel.h"
#include "game/rewards/quests/RewardsQuestManager.h"
#include "game/rewards/quests/RewardsQuestPanel.h"
#include "game/rewards/wheel/DailyBonusPanel.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/rules/goals/flow/GoalsBanner.h"
#include "game/rules/helpers/GameHelperUpgradeManager.h"
#include "game/server/ServerAPI.h"
#include "game/server/SocialFBMobile.h"
#include "game/server/connector/ServerAPIMobile.h"
#include "game/session/Context.h"
#include "game/session/DeveloperData.h"
#include "game/shell/AppServices.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/Realms.h"
#include "game/shell/assets/LevelBranches.h"
#include "game/shell/states/ScreenPanels.h"
#include "game/shop/Shop.h"
#include "game/shop/ShopMobile.h"
#include "game/shop/UnlockLevelsItem.h"
#include "game/shop/offers/OfferPanel.h"
#include "game/social/FriendsModelData.h"
#include "game/social/MessagesMobile.h"
#include "game/social/TestFriends.h"
#include "game/tracking/Reports.h"
#include "game/tracking/SessionInfoManager.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/panels/SettingsPanel.h"
#include "game/ui/panels/StatePanels.h"

namespace skyrowan {
namespace {

LevelBranches::Synchronised synchroniseLevelFiles(const Value& files) {
    BranchesLevels& branches = context().one<BranchesLevels>();
    branches.setLevelsData(files);
    if (branches.lastSyncLevel() == 0) {
        return {};
    }
    return {.lastSyncLevel = branches.lastSyncLevel(),
            .levelsUrl = branches.levelsUrl(),
            .isUpdateNeeded = branches.isLevelsUpdateNeeded()};
}

/// The game's services as it is returned to, left and closed, the save's sound switches, the extra episodes' keys and
/// the levels' branches, which the shell's fronts ask.
class AppAnswer final : public AppServices {
public:
    void activated() override {
        PushNotificationsManager::appActivated();
        SocialFBMobile::activateApp();
        context().get<Dialogs>().hideLoadingLocker();
        context().get<Reports>().activateHandler();
        TimeBonusManager::awake();
        DailyBonusManager::awake();
        context().one<SessionInfoManager>().onAppActivated();
        UserLivesController::awake();
    }
    void deactivated() override {
        PushNotificationsManager::setupNotificationsOnExit();
        PushNotificationsManager::appDeactivated();
        context().get<Reports>().deactivateHandler();
        context().one<SessionInfoManager>().onAppDeactivated();
    }
    void closed() override {
        context().one<SessionInfoManager>().onAppClosed();
        context().get<Reports>().appCloseHandler();
    }
    void storeSwitch(std::string_view key, bool on) override { context().get<PlayerGoods>().updateSettings(key, on); }
    std::vector<std::string> extraEpisodesKeys() override { return context().one<EEManager>().getExtraEpisodesKeys(); }
    LevelBranches::Synchronised takeLevelFiles(const Value& files) override { return synchroniseLevelFiles(files); }
};

class DeveloperAnswer final : public DeveloperData {
public:
    Value exchangeOffers() override { return DebugHelper::exchangeHCItems(); }
    Ref<Object> armBenchmark(Callback<> onFinished) override {
        const auto manager = make<BenchmarkManager>();
        manager->setOnBenchmarkFinished(std::move(onFinished));
        manager->setup();
        return manager;
    }
};

class TestFriendsAnswer final : public TestFriends {
public:
    MessagesMobile::Messages messagesOf(const ValueList& records) override {
        return DebugHelper::createLocalTestMessages(records);
    }
    Ref<FriendModel> friendOf(const std::string& socialId) override { return DebugHelper::createFriend(socialId); }
};

/// The developer's test data and benchmark, which the store, the messages and the goals take.
void installConsoleAnswers() {
    context().provide<DeveloperData, DeveloperAnswer>();
    context().provide<TestFriends, TestFriendsAnswer>();
}

/// The settings panel of the map's and the level's HUD.
class SettingsPanelAnswer final : public SettingsPanelServices {
public:
    Ref<DialogMobile> makeSettingsDialog(bool inLevel) override {
        return inLevel ? make<SettingsDialogMobile>("Ingame", true) : make<SettingsDialogMobile>();
    }
    bool isLevelEnded() override { return GameTasksMobile::isGameEnded(); }
};

/// The episode view of the current screen, when that is a map.
EpisodeView* shownEpisodes() {
    auto* map = dynamic_cast<MapStateView*>(MobileRoot::instance().getCurrentStateView());
    return map ? map->currentEpisodeView() : nullptr;
}

Ref<PanelController> rewardPanel(std::string_view name) {
    if (name == "DailyBonusPanel") {
        return make<DailyBonusPanel>();
    }
    if (name == "RewardsQuestPanel") {
        return make<RewardsQuestPanel>();
    }
    return nullptr;
}

/// The map's state and screen, which the level's dialogs and the tutorial ask for.
class MapAnswer final : public MapHooks {
public:
    bool isMapCurrent() override { return MobileRoot::shown<MapState>() != nullptr; }
    void selectLevel(LevelData* level, const std::string& realm) override {
        if (MapState* map = MobileRoot::shown<MapState>()) {
            map->selectLevel(level, false, realm);
        }
    }
    Ref<LevelData> currentLevelData() override { return MapState::currentLevelData(); }
    Ref<Image> snapshotAroundLevel(int levelId) override { return MapStateView::snapshotAroundLevel(levelId); }
    bool isEpisodeViewShown() override { return shownEpisodes() != nullptr; }
    void scrollToSelector(const std::string& selectorId, double seconds, Callback<> onComplete) override {
        if (EpisodeView* episodes = shownEpisodes()) {
            episodes->scrollToSelectorById(selectorId, seconds, std::move(onComplete));
        }
    }
};

/// The buttons that the map's screen shows of the realms, the shop and the rewards, the quest's marks, and the realms'
/// dialog of a node in a background episode of the server.
class MapPanelsAnswer final : public MapServices {
public:
    void addRealmPanels(StatePanels& panels) override { skyrowan::addRealmPanels(panels); }
    void addShopPanels(StatePanels& panels) override { OfferPanel::addToMap(panels); }
    Ref<PanelController> makeRewardPanel(std::string_view name) override { return rewardPanel(name); }
    bool isQuestLevel(int levelId) override { return RewardsQuestManager::isMarkedLevel(levelId); }
    Ref<DialogMobile> makeServerEpisodeNodeDialog(const std::string& viewName, bool isAdditionalName) override {
        return make<BEESNodeDialogCombined>(viewName, isAdditionalName);
    }
};

/// The map's state and screen, which the level's dialogs and the tutorial ask for, and the rewards' buttons and marks,
/// which the map shows.
void installMapAnswers() {
    context().provide<MapHooks, MapAnswer>();
    context().provide<MapServices, MapPanelsAnswer>();
}

/// The goals' banner at the start of a level, which the level's dialogs and the bonus level's show.
class BannerAnswer final : public GoalsBannerDialogs {
public:
    Ref<DialogMobile> makeBanner(GoalsBanner::Kind kind, const std::string& viewName, bool isAdditionalName) override {
        switch (kind) {
        case GoalsBanner::Kind::Boss:
            return make<GameTasksDialogBoss>(viewName, isAdditionalName);
        case GoalsBanner::Kind::Helper:
            return make<GameTasksDialogHelper>(viewName, isAdditionalName);
        case GoalsBanner::Kind::Jigsaw:
            return make<GameTasksDialogJigsaw>(viewName, isAdditionalName);
        case GoalsBanner::Kind::Goals:
            break;
        }
        return make<GameTasksDialog>(viewName, isAdditionalName);
    }
    DialogMobile* heldBanner(bool isBonusLevel) override {
        Dialogs& dialogs = context().get<Dialogs>();
        return isBonusLevel ? static_cast<DialogMobile*>(dialogs.getDialogByType<BonusGameTasksDialog>())
                            : dialogs.getDialogByType<GameTasksDialog>();
    }
    bool isBanner(DialogMobile* dialog) override {
        return is<GameTasksDialog>(dialog) || is<BonusGameTasksDialog>(dialog);
    }
};

/// The lockers' prices, their opening for nothing and the friends' help at them, which the player's progress asks.
class LockerAnswer final : public LockerServices {
public:
    std::optional<int> lockerPrice(int levelId) override {
        const Ref<ShopItem> item = context().get<Shop>().getItemById(ShopMobile::ITEM_OPEN_EPISODE);
        if (auto* unlockItem = as<UnlockLevelsItem>(item)) {
            unlockItem->setLevelId(levelId);
        }
        return item ? std::optional<int>(item->cost()) : std::nullopt;
    }
    void openEpisodeForFree() override { EpisodeUnlock::unlockEpisodeForFree(); }
    int friendsHelpCount(int episodeId, int wonLevel) override {
        return static_cast<int>(FriendsModelData::getUnlockHelpers(episodeId, wonLevel).size());
    }
};

class PanelsAnswer final : public ScreenPanelsMaker {
public:
    Ref<ScreenPanels> makePanels() override { return make<StatePanels>(); }
};

/// The requests that the save and the player's model send, the panels of the screens' views, the special kinds of tween
/// packages and the banks, which lower folders make or send through hooks of their own.
void installFrontAnswers() {
    ServerAPI::answerPlayerRequests(context());
    context().provide<ScreenPanelsMaker, PanelsAnswer>();
    TweenPackageExtended::answerKinds(context());
    BankShelf::answerShelf(context());
}

class WinAnswer final : public WonLevels {
public:
    void recorded(int levelId, const std::string& realm) override {
        EpisodeUnlock::updateLastEpisodeUnlockedLevelId(levelId);
        if (WinProgress::isNewLevelComplete()) {
            context().one<GameHelperUpgradeManager>().onNewLevelWin(levelId, realm);
        }
    }
};

class FriendsScoresAnswer final : public FriendsScores {
public:
    void take(const Value& reply) override { FriendsModelData::update(reply); }
};

class AfterWinAnswer final : public AfterWinSteps {
public:
    void closed(bool showNextLevelDialog) override { AfterWinFlow::onLevelCompleteHide(showNextLevelDialog); }
    LevelStartMobile::StartHandler nextLevelStart() override { return callback(&NextLevel::play); }
};

/// What a recorded win moves above the server, the friends' scores of a history, and the close of a node's dialog
/// after a win, which the after-win steps go on from.
void installProgressAnswers() {
    context().provide<WonLevels, WinAnswer>();
    context().provide<FriendsScores, FriendsScoresAnswer>();
    context().provide<AfterWinSteps, AfterWinAnswer>();
}

} // namespace

void installAnswers() {
    installFrontAnswers();
    context().provide<LockerServices, LockerAnswer>();
    installProgressAnswers();
    context().provide<GoalsBannerDialogs, BannerAnswer>();
    installMapAnswers();
    context().provide<SettingsPanelServices, SettingsPanelAnswer>();
    context().provide<AppServices, AppAnswer>();
    installConsoleAnswers();
}

} // namespace skyrowan
