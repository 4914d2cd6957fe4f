/*
 * Keeps two groups, the one in play and the one that the rules last gave, and moves the first to
 * the second when no level would be disturbed. A purchase works out the rules again and either
 * applies the result at once or marks the level in play, whose win then applies it. Applying a
 * change requests the level list anew, and onLevels passes the answer to LevelHelper.
 */
#include "game/player/LevelsComplexityGroupsManager.h"

#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "foundation/utils/StringUtils.h"
#include "game/player/ConditionsValidator.h"
#include "game/player/LevelHelper.h"
#include "game/player/PlayerRequests.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/MobileRoot.h"

namespace skyrowan {
namespace {

bool isOnLevelScreen() {
    const std::string state = MobileRoot::currentStateID();
    return StringUtils::contains(state, "game") || StringUtils::contains(state, "Jigsaw");
}

// An answer without success leaves the level data as it was, though the new group is already set
// by then.
void onLevels(const Value& answer) {
    if (Answer::isSuccess(answer)) {
        LevelHelper::setLevelsDataForKey(Answer::field(answer, "levels"), context().flags().realm);
    }
}

} // namespace

void LevelsComplexityGroupsManager::onStartGame() {
    _precalculatedGroup = getCorrectGroup();
    // Both groups start equal, so no change is pending after a start.
    _currentGroup = _precalculatedGroup;
    Log::info("LevelsComplexityGroupsManager | onStartGame | currentComplexityGroup=" + _currentGroup);
    context().bus().addEventListener(GameEvents::IAP_ITEM_PURCHASED, callback(onPurchaseSuccess));
}

void LevelsComplexityGroupsManager::onPlayLevel(int levelId, std::string_view realm) {
    _currentLevel = LevelHelper::getUniqueLevelId(levelId, realm);
    Log::log("LevelsComplexityGroupsManager | onPlayLevel | currentComplexityGroup=" + _currentGroup);
}

void LevelsComplexityGroupsManager::onLevelWin(int /*levelId*/, std::string_view /*realm*/) {
    // With equal groups the call only clears the boundary. While a change is pending, only a win
    // of the marked level applies it; a win of another level leaves it waiting.
    if (_currentGroup == _precalculatedGroup || _boundaryLevel == _currentLevel) {
        updateCurrentComplexityGroup();
    }
    _currentLevel = NO_LEVEL;
}

void LevelsComplexityGroupsManager::onLevelLoose(int /*levelId*/, std::string_view /*realm*/) {
    // The boundary stays, so a lost level can still apply the change when it is won later.
    _currentLevel = NO_LEVEL;
}

void LevelsComplexityGroupsManager::onPurchaseSuccess() {
    _precalculatedGroup = getCorrectGroup();
    if (!isOnLevelScreen()) {
        updateCurrentComplexityGroup();
    } else if (_precalculatedGroup != _currentGroup) {
        _boundaryLevel = _currentLevel;
    }
}

std::string LevelsComplexityGroupsManager::getCorrectGroup() {
    if (_rules.isNull()) {
        _rules = Config::getGameSettingsConfig(CONFIG_NAME);
    }
    // The first group whose rule holds wins, so the order of the rules decides when several hold.
    for (const auto& [group, rule] : _rules.members()) {
        if (ConditionsValidator::isValid(rule)) {
            return group;
        }
    }
    return DEFAULT_GROUP_NAME;
}

void LevelsComplexityGroupsManager::updateCurrentComplexityGroup() {
    _boundaryLevel = NO_LEVEL;
    if (_precalculatedGroup == _currentGroup) {
        return;
    }
    Log::info(
        fmt::format("LevelsComplexityGroupsManager | updateCurrentComplexityGroup | complexityGroup: old={} new={}",
                    _currentGroup, _precalculatedGroup));
    // Set before the request goes out, so whoever asks for the group while the answer is awaited
    // gets the new one.
    _currentGroup = _precalculatedGroup;
    context().get<PlayerRequests>().getInfoLevels(callback(onLevels), context().flags().realm);
}

} // namespace skyrowan
