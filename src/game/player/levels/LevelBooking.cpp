/*
 * Books the end of a level as a win or a loss, depending on whether the score earns at least one
 * star. Both paths inform the skill manager and the complexity groups; a win is also recorded with
 * its reward, and a loss settles lives and episode progress. The shared tail then passes on the
 * reward and refreshes the unlimited lives in the save.
 */
#include "game/player/levels/LevelBooking.h"

#include "game/player/AppUserModel.h"
#include "game/player/Histories.h"
#include "game/player/Ledger.h"
#include "game/player/LevelHelper.h"
#include "game/player/LevelsComplexityGroupsManager.h"
#include "game/player/LivesAndDailyBonus.h"
#include "game/player/PlayerGoods.h"
#include "game/player/UserSkillManager.h"
#include "game/player/contracts/RewardContract.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/levels/LevelWin.h"
#include "game/player/levels/WonLevels.h"
#include "game/player/save/GameSave.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"

#include <string>

namespace skyrowan {
namespace {

LevelWin bookWin(int level, int scores, int stars, const std::string& realm, std::string_view gameLog) {
    const LevelWin win = LevelWin::record(level, scores, stars, realm);
    UserSkillManager::onLevelWin(level, realm, gameLog);
    LevelsComplexityGroupsManager::onLevelWin(level, realm);
    context().get<WonLevels>().recorded(level, realm);
    return win;
}

// A loss in an episode drops its history to a checkpoint, while the main map's history is left
// alone. The lives are written as the user model counts them now; nothing is subtracted here.
void bookLoss(int level, int scores, const std::string& realm, std::string_view gameLog) {
    if (!Realms::isRegular(realm)) {
        context().get<Histories>().dropHistoryToCheckPoint(realm, level, scores);
    }
    context().get<Ledger>().setLives(Main::userModel()->lives(), "levelLost");
    UserSkillManager::onLevelLoose(level, realm, gameLog);
    LevelsComplexityGroupsManager::onLevelLoose(level, realm);
}

} // namespace

bool LevelBooking::book(int level, int scores, std::string_view givenRealm, std::string_view gameLog) {
    const std::string realm(givenRealm);
    // A loss leaves this as constructed, so the tail needs no branch: the default reward and
    // currency flag are what it passes on and returns.
    LevelWin win;
    if (const int stars = LevelHelper::getLevelStarsCount(level, scores, realm); stars > 0) {
        win = bookWin(level, scores, stars, realm, gameLog);
    } else {
        bookLoss(level, scores, realm, gameLog);
    }
    context().get<PlayerGoods>().updateLevelReward(win.reward);
    const Ref<StartGameContract> save = context().get<GameSave>().startGameContract();
    save->unlimitedLives = context().get<LivesAndDailyBonus>().updateUnlimitedLives(save, realm, level);
    return win.hasChargedCurrency;
}

} // namespace skyrowan
