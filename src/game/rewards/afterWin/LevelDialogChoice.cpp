/*
 * Picks the class and the view of the dialog shown before or after a level, then queues it. The
 * choice goes by the realm, by whether the level sits on a node of the map, and by the level's
 * type flags, and the first case that fits wins, so the order of the branches matters.
 * queueStartDialog may first swap the level for the one that the server's history has reached.
 * queueCompleteDialog sends bonus levels to their manager and splits the rest between the main map
 * and the episodes, where an episode's manager may take the dialog over.
 */
#include "game/rewards/afterWin/LevelDialogChoice.h"

#include "game/level/dialogs/LevelCompleteMobile.h"
#include "game/level/dialogs/LevelDialogVariants.h"
#include "game/level/dialogs/NodeDialogCombined.h"
#include "game/level/dialogs/SoftCurrencyDialogsCustomViewNames.h"
#include "game/player/AppUserModel.h"
#include "game/player/LevelHelper.h"
#include "game/player/levels/WinProgress.h"
#include "game/realms/dialogs/BEESNodeDialogCombined.h"
#include "game/realms/managers/BonusLevelManager.h"
#include "game/realms/managers/EpisodeManagersFactory.h"
#include "game/records/levels/LevelInfo.h"
#include "game/records/map/LevelData.h"
#include "game/records/map/NodeData.h"
#include "game/records/save/HistoryItemContract.h"
#include "game/records/save/RealmContract.h"
#include "game/rewards/afterWin/NextLevel.h"
#include "game/rewards/quests/RewardsQuestManager.h"
#include "game/rules/farm/FarmManager.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"
#include "game/ui/dialogs/Dialogs.h"

namespace skyrowan {

namespace {

/// For a name that follows the class's name in the view's.
constexpr bool ADDED = true;

// A node with a single level is treated like a plain level where jigsaws are concerned.
bool hasSeveralLevels(const NodeData* node) {
    return node && node->levels.size() >= 2;
}

bool hasCheckPoints(const RealmServerContract* data) {
    return data && !data->checkPoints.empty();
}

Ref<NodeDialogCombined> nodeDialogFor(const std::string& realm, const std::string& viewName, bool isAdded) {
    if (Realms::isBackgroundEpisodeServer(realm)) {
        return make<BEESNodeDialogCombined>(viewName, isAdded);
    }
    return make<NodeDialogCombined>(viewName, isAdded);
}

// Before a level

Ref<RealmServerContract> serverDataOf(const std::string& realm) {
    const AppUserModel& player = *Main::userModel();
    if (Realms::isExtraEpisodeServer(realm)) {
        return player.realmServerUserData();
    }
    if (Realms::isAdditionalEpisodeServer(realm)) {
        return player.realmAdditionalServerUserData();
    }
    if (Realms::isBackgroundEpisodeServer(realm)) {
        return player.realmBackgroundServerUserData();
    }
    return Realms::isSingleTimerEpisodeServer(realm) ? player.realmSingleTimerServerUserData() : nullptr;
}

bool startsAsJigsaw(const LevelData& level, const std::string& realm) {
    return (level.type & TaskFlags::TASK_FLAG_JIGSAW) && !Realms::isBackgroundEpisodeServer(realm);
}

bool paysSoftCurrency(const LevelData& level, const std::string& realm) {
    return (level.type & TaskFlags::TASK_FLAG_GAME_SOFT_CURRENCY) && GameTasksMobile::isLevelLul(level.id, realm);
}

Ref<DialogMobile> jigsawStart(const NodeData* node, const std::string& realm) {
    const bool isRegular = Realms::isRegular(realm);
    if (hasSeveralLevels(node)) {
        // The main map's view name ends in "Jigsaw" alone; elsewhere the realm's alias stands
        // before it.
        return make<NodeDialogCombined>((isRegular ? "" : Realms::getRealmAlias(realm)) + "Jigsaw", ADDED);
    }
    return isRegular ? make<LevelStartJigsaw>() : make<LevelStartJigsaw>(realm, ADDED);
}

Ref<DialogMobile> regularStart(const LevelData& level, const NodeData* node) {
    // A node decides first, before currency and boss. A boss level has its own dialog only when it
    // also pays soft currency; otherwise it starts with the plain one.
    if (node) {
        return make<NodeDialogCombined>();
    }
    if (!paysSoftCurrency(level, Realms::REGULAR)) {
        return make<LevelStartMobile>();
    }
    if (level.type & TaskFlags::TASK_FLAG_BOSS_TASK) {
        return make<LevelStartBoss>();
    }
    return make<LevelStartMobile>(SoftCurrencyDialogsCustomViewNames::LEVEL_START);
}

Ref<DialogMobile> episodeStart(const LevelData& level, const NodeData* node, const std::string& realm) {
    // Checkpoints go before nodes and soft currency, so a realm that has them uses one kind of
    // start dialog for its levels, jigsaws aside.
    if (hasCheckPoints(serverDataOf(realm))) {
        return make<LevelStartEES>(realm, ADDED);
    }
    const bool paysSoft = paysSoftCurrency(level, realm);
    // The soft currency view is a full name, while a realm is added to the name of the class. That
    // is why the flag passed on below is the opposite of paysSoft.
    const std::string viewName = paysSoft ? SoftCurrencyDialogsCustomViewNames::LEVEL_START_EE : realm;
    if (node) {
        return nodeDialogFor(realm, viewName, !paysSoft);
    }
    return make<LevelStartMobile>(viewName, !paysSoft);
}

/// A server episode goes on where its own history ends, which may be at a checkpoint.
Ref<LevelData> levelToStart(LevelData* level, const std::string& realm) {
    // A jigsaw start keeps the level it was given, as does a realm without server data.
    const auto data = startsAsJigsaw(*level, realm) ? nullptr : serverDataOf(realm);
    if (!data) {
        return level;
    }
    const History& history = data->history();
    // An empty history starts at level 1. With level 12 given and a history that ends at 9, the
    // dialog is for 9; if the map has no data for that level, the given one is used.
    const auto reached = LevelHelper::getLevelData(history && !history->empty() ? history->back()->level() : 1, realm);
    return reached ? reached : Ref(level);
}

// After a win

void queue(DialogMobile* dialog, const auto&... params) {
    context().get<Dialogs>().addDialog(dialog, Dialogs::CONFIGURED_PRIORITY, params...);
}

bool wonJigsaw() {
    return context().flags().currentLevel->type() & TaskFlags::TASK_FLAG_JIGSAW;
}

// The reward belongs to the first win, so a replay gets the ordinary result dialog.
bool wonSoftCurrency() {
    return (context().flags().currentLevel->type() & TaskFlags::TASK_FLAG_GAME_SOFT_CURRENCY) &&
           WinProgress::isNewLevelComplete();
}

void queueJigsawComplete() {
    const auto dialog =
        context().flags().isOptionalLevel ? make<LevelCompleteJigsaw>("Optional", ADDED) : make<LevelCompleteJigsaw>();
    queue(dialog, context().flags().currentLevel->softCurrency());
}

void queueRegularComplete(NodeData* node) {
    if (wonJigsaw() && !hasSeveralLevels(node)) {
        queueJigsawComplete();
    } else if (!node) {
        queue(make<LevelCompleteMobile>(wonSoftCurrency() ? SoftCurrencyDialogsCustomViewNames::LEVEL_COMPLETE : ""));
    } else if (context().one<RewardsQuestManager>().isCurrentQuestPassed()) {
        context().one<RewardsQuestManager>().onRewardsQuestPopupHide(
            callback([] { LevelDialogChoice::queueCompleteDialog(Realms::REGULAR); }));
    } else {
        queue(wonJigsaw() ? make<NodeDialogCombined>("Jigsaw", ADDED) : make<NodeDialogCombined>(), node);
    }
}

void queueEpisodeResult(NodeData* node, const std::string& realm) {
    const AppUserModel& player = *Main::userModel();
    // Looks at both episodes of the player, whichever realm was played, so the branch that uses it
    // must also check that the realm is a server episode.
    const bool hasCheckPoint =
        hasCheckPoints(player.realmServerUserData()) || hasCheckPoints(player.realmAdditionalServerUserData());
    if (wonJigsaw() && !hasSeveralLevels(node)) {
        queueJigsawComplete();
    } else if (wonJigsaw()) {
        queue(nodeDialogFor(realm, realm + "Jigsaw", ADDED), node, realm);
    } else if (wonSoftCurrency() && !node) {
        queue(make<LevelCompleteMobile>(SoftCurrencyDialogsCustomViewNames::LEVEL_COMPLETE_EE));
    } else if (!wonSoftCurrency() && Realms::isServerEpisode(realm) && hasCheckPoint) {
        queue(make<LevelCompleteEES>(realm, ADDED));
    } else if (!node) {
        queue(make<LevelCompleteMobile>(realm, ADDED));
    } else {
        queue(nodeDialogFor(realm, realm, ADDED), node, realm);
    }
}

void queueEpisodeComplete(NodeData* node, const std::string& realm) {
    AbstractEpisodeManager* manager = EpisodeManagersFactory::getManagerByEpisodeKey(realm);
    // A realm without a manager gets no result dialog at all.
    if (!manager) {
        return;
    }
    // The alert takes the place of the result when the episode ran out while the level was being
    // played.
    if (manager->isEpisodeOutdated(realm)) {
        manager->showEpisodeOutdatedAlert(true);
        return;
    }
    // The manager celebrates an episode's last level itself.
    const int levelId = context().flags().currentLevel->id();
    // Two kinds of last level still get a result from here: one in a background episode, and one
    // where a farm starts. For the latter, AfterWinFlow tells the manager to be silent.
    if (!manager->isLastLevelInEpisode(realm, levelId) || Realms::isBackgroundEpisodeServer(realm) ||
        FarmManager::isFarmStartOnLevel(levelId, realm)) {
        queueEpisodeResult(node, realm);
    }
}

} // namespace

void LevelDialogChoice::queueStartDialog(LevelData* level, const std::string& realm, int priority) {
    // The node must be looked up for this level and not for the given one, since the history may
    // have reached another node.
    const Ref<LevelData> toStart = levelToStart(level, realm);
    const Ref<NodeData> node = LevelHelper::getNodeDataByLevelId(toStart->id, realm);
    Ref<DialogMobile> dialog;
    // Testing the given level is enough, because levelToStart returns a jigsaw unchanged.
    if (startsAsJigsaw(*level, realm)) {
        dialog = jigsawStart(node, realm);
    } else {
        dialog = Realms::isRegular(realm) ? regularStart(*toStart, node) : episodeStart(*toStart, node, realm);
    }
    const LevelStartMobile::StartHandler play = callback(&NextLevel::play);
    // Node dialogs take the node and the realm as well. The class is tested because a jigsaw start
    // can also turn out to be a node dialog.
    if (is<NodeDialogCombined>(dialog)) {
        context().get<Dialogs>().addDialog(dialog, priority, play, toStart, node, realm);
    } else {
        context().get<Dialogs>().addDialog(dialog, priority, play, toStart);
    }
}

void LevelDialogChoice::queueCompleteDialog(const std::string& realm) {
    const int levelId = context().flags().currentLevel->id();
    if (context().flags().isOptionalLevel) {
        context().bus().dispatch(GameEvents::OPTIONAL_LEVEL_COMPLETED, levelId);
    }
    if (context().flags().isBonusLevel) {
        context().one<BonusLevelManager>().showBonusLevelComplete();
        return;
    }
    // An optional level gets no node, so it goes to the dialogs for plain levels even if its id
    // matches one on the map.
    const Ref<NodeData> node =
        context().flags().isOptionalLevel ? nullptr : LevelHelper::getNodeDataByLevelId(levelId, realm);
    if (Realms::isRegular(realm)) {
        queueRegularComplete(node);
    } else {
        queueEpisodeComplete(node, realm);
    }
}

} // namespace skyrowan
