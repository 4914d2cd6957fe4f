/*
 * Ends a level: it stops the play, decides between loss and win, records the result and sends it
 * to the server. dummyEndGame drives the whole sequence and is guarded by a flag in the game's
 * context, which allowEndRequest opens again for the next end. The steps depend on their order,
 * since first-win status and the old balance must be read before the result is credited. The
 * answer is left to EndReply, which is told beforehand whether to expect a loss.
 */
#include "game/rules/goals/flow/EndRequest.h"

#include "game/ads/OneSignalManager.h"
#include "game/board/ScoresManager.h"
#include "game/player/AppUserModel.h"
#include "game/player/LevelHelper.h"
#include "game/player/levels/LevelEndRecord.h"
#include "game/player/levels/WinProgress.h"
#include "game/records/levels/LevelInfo.h"
#include "game/rules/goals/GameActionsController.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/rules/goals/flow/AfterLevel.h"
#include "game/rules/goals/flow/EndReply.h"
#include "game/rules/goals/flow/LevelGoals.h"
#include "game/rules/goals/flow/LevelReturn.h"
#include "game/server/Server.h"
#include "game/session/Context.h"
#include "game/session/DebugSwitches.h"
#include "game/session/GameLogData.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"
#include "game/shop/ShopMobile.h"
#include "game/tracking/FBAppEventTrackAdapter.h"
#include "game/tracking/Reports.h"
#include "game/tracking/SessionReports.h"
#include "game/ui/dialogs/Dialogs.h"

namespace skyrowan {
namespace {

/// The losses in a row and whether the end was sent, in the game in play.
struct EndSent {
    // Goes up by one with each loss that is tagged; a win does not put it back to 0.
    int looseCounter = 0;
    bool wasSent = false;
};

EndSent& endSent() {
    return context().one<EndSent>();
}

/// The unit that the purchase of a win owed at this level put in the save.
int owedWinUnit() {
    return LevelGoals::isJigsawLevel() ? ShopMobile::ITEM_SKIP_JIGSAW : ShopMobile::ITEM_GUARANTEED_WIN;
}

void prepareWin() {
    if (context().flags().currentLevel->id() != 1 || !Realms::isRegular(context().flags().effectiveRealm())) {
        LevelReturn::playStopEffects({});
    }
    EndRequest::checkIsNewLevelComplete();
    context().get<Reports>().storageData().setBalanceBeforeWin(toInt32(Main::userModel()->balance()));
}

// The outdated check is made just for realms that are not regular, outside bonus and optional
// levels; in the other cases the flag is false.
void send(int score) {
    const std::string realm = context().flags().effectiveRealm();
    const bool isRealmOutdated = !context().flags().isBonusLevel && !context().flags().isOptionalLevel &&
                                 !Realms::isRegular(realm) && LevelReturn::isEpisodeOutdated(realm);
    context().get<Server>().endLevel({score, realm, PlayCounters::gameLogData()->toString(), isRealmOutdated});
}

} // namespace

void EndRequest::checkIsNewLevelComplete() {
    const std::string& realm = context().flags().effectiveRealm();
    const LevelInfo& level = *context().flags().currentLevel;
    // With level 7 as the last one won, winning level 8 is new (7 < 8), while replaying level 7 is
    // not (7 < 7 fails). An optional level does not count as new.
    WinProgress::setIsNewLevelComplete(WinProgress::getLastWinLevelId(realm) < level.id() && !level.isOptionalLevel());
    if (WinProgress::isNewLevelComplete()) {
        OneSignalManager::tagLevelComplete(level.id(),
                                           Realms::isRegular(realm) ? std::nullopt : std::optional<std::string>(realm));
        FBAppEventTrackAdapter::trackLevelAchieved(LevelHelper::getUniqueLevelId(level.id()));
    }
}

void EndRequest::tagUserPlay(bool isLost, std::optional<int> lossesInARow) {
    if (isLost) {
        ++endSent().looseCounter;
    }
    context().get<SessionReports>().trackDeviceOrientation(DisplayManager::currentOrientation());
    if (lossesInARow) {
        OneSignalManager::tagLevelFailed(*lossesInARow);
    }
}

void EndRequest::dummyEndGame(bool loseGame) {
    // The first call sets the flag and goes on; later calls return here until allowEndRequest
    // clears it.
    if (std::exchange(endSent().wasSent, true)) {
        return;
    }
    context().flags().forceMoveAvatar = false;
    GameTasksMobile::removeListeners();
    // Calls off the banner's delayed calls, which could otherwise start the level timer and
    // announce play after the end.
    GoalsBanner::cancelBanner();
    context().level().endGameInitialized = true;
    context().get<Dialogs>().hideAllDialogs(true);

    // A score of 1 is a loss even when the caller did not ask for one; a score of 2 is a win
    // unless loseGame is set.
    const bool isLost = loseGame || ScoresManager::current() <= 1;
    GameActionsController::endGame(isLost);
    // What the flow writes of the end on the player's side goes in one step, before the screen's stop effects, the
    // quests' check and the tracking, which read or tell around it; the win itself is booked as the result is sent.
    const std::optional<int> lossesInARow = LevelEndRecord::write(isLost, owedWinUnit());
    if (!isLost) {
        prepareWin();
    }
    PlayCounters::updateGameLogData(isLost);
    tagUserPlay(isLost, lossesInARow);
    context().flags().isFirstPlay = false;
    // Listening starts before sending, so an answer given during the send itself is still heard.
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
