/*
 * Decides what meets the player between two levels: a comic, the avatar's walk, a gate or start
 * dialog, or just a level selected on the map. showFirstDialog picks among the last three, and
 * showLevelStartDialog finds the level and hands it to LevelDialogChoice, which queues the dialog.
 * The methods work on shared state, namely the context's flags, the win progress and the map; the
 * one thing remembered here is the id of the last comic. The comic and the walk take a callback
 * that also runs when there is nothing to show, so a chain of steps goes on either way.
 */
#include "game/rewards/afterWin/NextLevel.h"

#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "game/level/dialogs/LevelStartMobile.h"
#include "game/map/MapState.h"
#include "game/map/MapStateView.h"
#include "game/map/graphics/EpisodeComix.h"
#include "game/player/AppUserModel.h"
#include "game/player/LevelHelper.h"
#include "game/player/UnlimitedLivesController.h"
#include "game/player/UnlockLevelsController.h"
#include "game/player/helpers/GameHelperData.h"
#include "game/player/helpers/GameHelpersManager.h"
#include "game/player/helpers/GameHelpersUpgradeConfigWrapper.h"
#include "game/records/map/LevelData.h"
#include "game/records/map/NodeData.h"
#include "game/records/save/RealmContract.h"
#include "game/rewards/LevelWinHelper.h"
#include "game/rewards/afterWin/LevelDialogChoice.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/Realms.h"
#include "game/tutorial/TutorialMobile.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/Dialogs.h"

#include <algorithm>

namespace skyrowan {
namespace {

/// The comic that the game in play showed last.
struct LastComic {
    // -1 matches no comic, since showLevelComix turns away ids of 0 or less before it shows or
    // stores one.
    int lastComixId = -1;
};

LastComic& lastComic() {
    return context().one<LastComic>();
}

} // namespace

namespace {

constexpr double INVITE_WAIT_SECONDS = 0.5;

// The target is the level after the last win, capped by the two limits of the realm: with 41 won
// and limits of 60 and 50 it is 42, and with 50 won it stays 50. The map's own level is returned
// as it is when it is the target or is forced. Otherwise the current level is changed to the
// target, but only if its data is found.
Ref<LevelData> chooseLevel(const std::string& realm, bool forceCurrentLevel) {
    const int target = std::min({WinProgress::getLastWinLevelId(realm) + 1, WinProgress::getMaxLevelIdForRealm(realm),
                                 LevelHelper::getLastLevelId(realm)});
    if (const Ref<LevelData> onMap = MapState::currentLevelData();
        onMap && (forceCurrentLevel || onMap->id == target)) {
        return onMap;
    }
    const Ref<LevelData> level = LevelHelper::getLevelData(target, realm);
    if (level) {
        LevelHelper::changeCurrentLevel(target, realm);
    }
    return level;
}

// At the end of a realm the capped target is a level already won. This check keeps its start
// dialog from being offered again once the last node is complete.
bool liesInFinishedLastNode(const LevelData& level, const std::string& realm) {
    const auto node = LevelHelper::getNodeDataByLevelId(level.id, realm);
    return node && node->isLastNode && LevelHelper::getNodeProgress(node, realm) >= 1;
}

bool isStoryRunningElsewhere() {
    const auto& story = Main::userModel()->realmStoryUserData();
    return story && story->duration() > 0 && context().flags().realm != story->key;
}

} // namespace

// True means that a start dialog was queued or is already up. In a story episode a helper waiting
// to be unlocked, or an active tutorial, comes first unless checkHelperUnlock is false.
bool NextLevel::showLevelStartDialog(bool forceCurrentLevel, bool checkHelperUnlock, int customPriority) {
    const std::string realm = context().flags().effectiveRealm();
    const bool waitsForHelper = checkHelperUnlock && Realms::isStoryEpisode(realm) &&
                                (getHelperToUnlockAfterLevelWin() || context().one<TutorialMobile>().isActive());
    if (waitsForHelper || MobileRoot::currentStateID() == MobileRoot::FARM_STATE) {
        return false;
    }
    const Ref<LevelData> level = chooseLevel(realm, forceCurrentLevel);
    if (!level || context().one<TutorialMobile>().isShowLevelStartBlocked(level->id) ||
        liesInFinishedLastNode(*level, realm)) {
        return false;
    }
    // A dialog that is already hiding does not count as shown, so a new one can be queued behind
    // it.
    if (const auto* shown = context().get<Dialogs>().getDialogByClass<LevelStartMobile>();
        shown && !shown->isHiding()) {
        return true;
    }
    // The invite goes first: nothing is queued for the level, and the dialog queue is shown after
    // the short wait.
    if (context().get<Dialogs>().getDialogByName("StoryEpisodeInvite")) {
        Clock::main().delayCall(callback([] { context().get<Dialogs>().showDialogsQueue(); }), INVITE_WAIT_SECONDS);
        return false;
    }
    LevelDialogChoice::queueStartDialog(level, realm, customPriority);
    return true;
}

void NextLevel::play(LevelData* level, const Value& boosters) {
    MapState::startGame(level, boosters.to<std::vector<int>>());
}

void NextLevel::showFirstDialog() {
    if (!context().flags().currentLevel) {
        return;
    }
    // When the level won last is also the next locked one, the way on is shut, so the gate dialog
    // takes the place of a start dialog.
    const int lastWon = WinProgress::getLastWinLevelId();
    if (lastWon == UnlockLevelsController::nextLockedLevelId()) {
        EpisodeUnlock::queueGateDialog(lastWon);
        return;
    }
    const auto available = LevelHelper::getLevelData(LevelHelper::getLastAvailableLevelId(context().flags().realm),
                                                     context().flags().realm);
    // With 41 won and a maximum of 60, an available level 42 leads to the start dialog, while an
    // available level 41 is only selected on the map. A player without lives, timed or counted,
    // also falls through to that selection.
    if (!available || available->id >= std::min(lastWon + 1, WinProgress::maxLevelId())) {
        if (isStoryRunningElsewhere()) {
            return;
        }
        if (Main::userModel()->lives() > 0 || context().one<UnlimitedLivesController>().isUnlimit()) {
            showLevelStartDialog();
            return;
        }
    }
    if (MapState* map = MobileRoot::shown<MapState>(); map && available) {
        map->selectLevel(available);
    }
}

void NextLevel::showLevelComix(int levelId, const std::string& realm, Callback<> onComplete,
                               const std::string& backgroundTexture) {
    // Level 12 has the key "12" in the regular realm or with no realm given; elsewhere the realm
    // and an underscore come before the number.
    const std::string key =
        realm.empty() || realm == Realms::REGULAR ? std::to_string(levelId) : fmt::format("{}_{}", realm, levelId);
    const int comixId = Config::getGameSettingsConfig("comix")[key].toInt();
    if (comixId <= 0 || comixId == lastComic().lastComixId) {
        onComplete();
        return;
    }
    context().get<Dialogs>().hideAllDialogs();
    // The id is stored before the comic starts, so another request for the same comic calls back
    // at once until forgetLastComix is called.
    lastComic().lastComixId = comixId;
    const auto comix = make<EpisodeComix>();
    MobileRoot::instance().addChild(comix);
    comix->init(comixId, std::move(onComplete), backgroundTexture);
}

void NextLevel::movePlayerAvatar(Callback<> onComplete) {
    if (auto* map = MapStateView::shown()) {
        map->moveAvatar(std::move(onComplete));
    } else {
        onComplete();
    }
}

// The config names an upgrade for the level won last. It counts only with a price above 0 and
// while the helper's itemLevel is still 0, so a helper past that level no longer holds back the
// start dialog.
Ref<GameHelperData> NextLevel::getHelperToUnlockAfterLevelWin() {
    const auto upgrades = context().one<GameHelpersUpgradeConfigWrapper>().getHelperToUnlockAfterLevelWin(
        WinProgress::getLastWinLevelId());
    if (!upgrades || upgrades->unlockPriceSC <= 0) {
        return nullptr;
    }
    const Ref<GameHelperData> helper =
        context().one<GameHelpersManager>().getHelperByExtendedId(upgrades->helperExtendedId);
    return helper && helper->itemLevel == 0 ? helper : nullptr;
}

void NextLevel::forgetLastComix() {
    lastComic().lastComixId = -1;
}

} // namespace skyrowan
