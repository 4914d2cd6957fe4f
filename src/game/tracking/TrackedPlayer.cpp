/*
 * Answers tracking's questions about the player from the session context, the user model and the
 * connection monitor, holding no state, so an answer is as fresh as the moment of the call.
 */
#include "game/tracking/TrackedPlayer.h"

#include "game/player/AppUserModel.h"
#include "game/player/BranchesLevels.h"
#include "game/player/LevelHelper.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/device/ConnectionMonitor.h"

namespace skyrowan {

bool TrackedPlayer::isFresh() {
    return Main::userModel()->isFreshUser();
}

bool TrackedPlayer::isInLevel() {
    return Main::userModel()->isInGameNow();
}

double TrackedPlayer::balance() {
    return Main::userModel()->balance();
}

bool TrackedPlayer::isOnline() {
    return ConnectionMonitor::isOnlineSafely();
}

int TrackedPlayer::currentLevelId() {
    return context().flags().currentLevel ? context().flags().currentLevel->id() : 0;
}

int TrackedPlayer::branch() {
    return context().one<BranchesLevels>().branch();
}

int TrackedPlayer::branchOfLevel(int level) {
    return context().one<BranchesLevels>().getBranchByLevel(level);
}

// The argument list matches `UniqueLevelFunction`, so that `MobileTrack::init` can hand this
// method to the attribution wrapper; a changed parameter may break that assignment.
unsigned TrackedPlayer::uniqueLevel(unsigned level, std::string_view realm, bool isBonusLevel, bool useGameState) {
    return LevelHelper::getUniqueLevelId(static_cast<int>(level), realm, isBonusLevel, useGameState);
}

} // namespace skyrowan
