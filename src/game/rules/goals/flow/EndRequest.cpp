#include "game/rules/goals/flow/EndRequest.h"

#include "game/ads/OneSignalManager.h"
#include "game/field/model/ScoresManager.h"
#include "game/player/AppUserModel.h"
#include "game/player/GameDataManager.h"
#include "game/player/Ledger.h"
#include "game/player/PlayerStatData.h"
#include "game/player/UnlimitedLivesController.h"
#include "game/player/levels/OwedWins.h"
#include "game/player/levels/WinProgress.h"
#include "game/records/levels/LevelInfo.h"
#include "game/rules/goals/GameActionsController.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/rules/goals/flow/AfterLevel.h"
#include "game/rules/goals/flow/EndReply.h"
#include "game/rules/goals/flow/LevelGoals.h"
#include "game/rules/goals/flow/LevelReturn.h"
#include "game/server/ServerAPI.h"
#include "game/session/Context.h"
#include "game/session/DebugSwitches.h"
#include "game/session/GameLogData.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"
#include "game/shop/ShopMobile.h"
#include "game/tracking/TrackGame.h"
#include "game/tracking/TrackService_1.h"
#include "game/ui/dialogs/DialogManager.h"

namespace skyrowan {
namespace {

/// The losses in a row and whether the end was sent, in the game in play.
struct EndSent {
    int looseCounter = 0;
    bool wasSent = false;
};

EndSent& endSent() {
    return context().one<EndSent>();
}

void setLevelLooseCounts(bool isLost) {
    const std::string& realm = context().flags().effectiveRealm();
    const auto key = context().flags().realmLevelKey();
    const bool isEpisode =
        Realms::isExtraEpisode(realm) || Realms::isStoryEpisode(realm) || Realms::isServerEpisode(realm);
    if (!key || context().flags().isBonusLevel ||
        (isEpisode && context().one<UnlimitedLivesController>().isUnlimit())) {
        return;
    }
    GameDataManager::changePlayerStats({"loseLevelCounts"}, [&](PlayerStatData& stats) {
        if (isLost) {
            ++stats.loseLevelCounts[*key];
        } else {
            stats.loseLevelCounts.erase(*key);
        }
    });
}

bool isPlayingLastAvaliableLevel() {
    return context().flags().currentLevel->id() > WinProgress::getLastWinLevelId(context().flags().realm);
}

void countFrontierResult(bool isLost) {
    if (!isPlayingLastAvaliableLevel()) {
        return;
    }
    GameDataManager::changePlayerStats({"looseInARowCount"}, [isLost](PlayerStatData& stats) {
        stats.looseInARowCount = isLost ? stats.looseInARowCount + 1 : 0;
        OneSignalManager::tagLevelFailed(stats.looseInARowCount);
    });
}

/// A win that a purchase owed is settled in the turn that books the win, so that a game that ends before the answer
/// neither owes it again nor loses it; the unit that the purchase put in the save goes with it.
void settleOwedWin() {
    const auto key = context().flags().realmLevelKey();
    if (!key || !OwedWins::isOwed(*key)) {
        return;
    }
    OwedWins::settle(*key);
    Ledger::spendItems({LevelGoals::isJigsawLevel() ? ShopMobile::ITEM_SKIP_JIGSAW : ShopMobile::ITEM_GUARANTEED_WIN},
                       "use");
}

void prepareWin() {
    settleOwedWin();
    if (context().flags().currentLevel->id() != 1 || !Realms::isRegular(context().flags().effectiveRealm())) {
        LevelReturn::playStopEffects({});
    }
    context().get<AfterLevel>().checkIsNewLevelComplete();
    context().one<TrackGame>().ts1().storageData().setBalanceBeforeWin(toInt32(Main::userModel()->balance()));
}

void send(int score) {
    const std::string realm = context().flags().effectiveRealm();
    const bool isRealmOutdated = !context().flags().isBonusLevel && !context().flags().isOptionalLevel &&
                                 !Realms::isRegular(realm) && LevelReturn::isEpisodeOutdated(realm);
    ServerAPI::endLevel({score, realm, PlayCounters::gameLogData()->toString(), isRealmOutdated});
}

} // namespace

void EndRequest::tagUserPlay(bool isLost) {
    if (isLost) {
        ++endSent().looseCounter;
    }
    context().one<TrackGame>().ts1().trackDeviceOrientation(DisplayManager::currentOrientation());
    setLevelLooseCounts(isLost);
    countFrontierResult(isLost);
}

void EndRequest::dummyEndGame(bool loseGame) {
    if (std::exchange(endSent().wasSent, true)) {
        return;
    }
    context().get<AfterLevel>().setForceMoveAvatar(false);
    GameTasksMobile::removeListeners();
    GoalsBanner::cancelBanner();
    context().level().endGameInitialized = true;
    context().one<DialogManager>().hideAllDialogs(true);

    const bool isLost = loseGame || ScoresManager::current() <= 1;
    GameActionsController::endGame(isLost);
    if (!isLost) {
        prepareWin();
    }
    PlayCounters::updateGameLogData(isLost);
    tagUserPlay(isLost);
    context().flags().isFirstPlay = false;
    EndReply::awaitAnswer(isLost);
    send(isLost ? 0 : ScoresManager::current());
}

int EndRequest::looseCounter() {
    return endSent().looseCounter;
}

void EndRequest::allowEndRequest() {
    endSent().wasSent = false;
}

} // namespace skyrowan
