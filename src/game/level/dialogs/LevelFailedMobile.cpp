/*
 * Ends a lost level: the dialog notes whether the player asked for another try, hides, and once
 * hidden picks a level and either replays it or leads the player on. The realm names copied in
 * construct are used again after the hide, when the session flags may already name another realm.
 * onHideComplete is the turning point: it stops if the dialog will come back, goes on at once, or
 * waits for the map to be entered. The retry flag decides most of this path, so it has to be set
 * before the hide begins.
 */
#include "game/level/dialogs/LevelFailedMobile.h"

#include "engine/display/text/TextField.h"
#include "game/ads/RMModule.h"
#include "game/level/LevelRealms.h"
#include "game/level/MapHooks.h"
#include "game/level/dialogs/LevelCharacters.h"
#include "game/level/dialogs/ViewElements.h"
#include "game/player/AppUserModel.h"
#include "game/player/LevelHelper.h"
#include "game/player/UnlimitedLivesController.h"
#include "game/player/levels/WinProgress.h"
#include "game/records/levels/LevelInfo.h"
#include "game/records/map/LevelData.h"
#include "game/records/save/RealmContract.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/Realms.h"
#include "game/shell/sound/Sounds.h"
#include "game/shell/texts/Language.h"
#include "game/shop/lives/UnlimitedLives.h"
#include "game/ui/dialogs/Dialogs.h"

#include <algorithm>

namespace skyrowan {

namespace {

constexpr int LOSSES_FOR_BONUS_LEVEL = 3;

/// Makes the level after the realm's last won one current.
Ref<LevelData> advanceToNextLevel(const std::string& realm, int maxLevelId) {
    // The smallest of three limits wins. With level 12 last won, a maximum of 15 and 30 levels in
    // the realm, the id is 13; if the realm ends at level 12, it stays 12 and does not run past
    // the end.
    const int id =
        std::min({WinProgress::getLastWinLevelId(realm) + 1, maxLevelId, LevelHelper::getLastLevelId(realm)});
    const Ref<LevelData> level = LevelHelper::getLevelData(id, realm);
    // Without level data the current level stays as it was, and the caller gets null.
    if (level) {
        LevelHelper::changeCurrentLevel(level->id, realm);
    }
    return level;
}

// Does nothing unless the map is current.
void offerLevel(LevelData* level, const std::string& realm = {}) {
    MapHooks& map = context().get<MapHooks>();
    if (map.isMapCurrent()) {
        map.selectLevel(level, realm);
    }
}

/// Whether it was due.
bool showUnlimitedLivesNotice() {
    // Both must hold: unlimited lives are running and their notice is still to be shown. A true
    // result tells the callers not to select a level as well.
    if (!context().one<UnlimitedLivesController>().isUnlimit() || !UnlimitedLives::unlimitedShow().isNeedShow) {
        return false;
    }
    context().get<Dialogs>().showDialog(make<UnlimitedLives>(), true);
    return true;
}

bool isEpisodePlayable(const std::string& key) {
    return context().get<LevelRealms>().isEpisodePlayable(key);
}

/// The place by which a bonus level is due, or none.
const char* bonusLevelEntry() {
    if (!context().get<LevelRealms>().isBonusLevelAvailable()) {
        return nullptr;
    }
    // Having no lives outranks the loss counter. With lives left the counter must match exactly,
    // so at 2 or 4 losses no bonus level is due.
    if (Main::userModel()->lives() == 0) {
        return "BLNoLivesEntry";
    }
    return GameTasksMobile::looseCounter() == LOSSES_FOR_BONUS_LEVEL ? "BLLooseCouneEntry" : nullptr;
}

// Tries the story, the extra realm, the notice and the bonus level in that order, and the first
// that applies ends the search.
void leadOn(LevelData* level) {
    const auto& story = Main::userModel()->realmStoryUserData();
    const auto& extra = Main::userModel()->realmUserData();
    if (story && story->duration() > 0) {
        // A running story whose episode is playable ends the chain here with nothing offered;
        // neither the notice nor the bonus level is tried.
        if (!isEpisodePlayable(story->key)) {
            offerLevel(level);
        }
    } else if (extra && extra->start() > 0) {
        // For these three kinds of server episode the level is offered even while the episode is
        // playable.
        if (!isEpisodePlayable(extra->key) || Realms::isExtraEpisodeServer() || Realms::isAdditionalEpisodeServer() ||
            Realms::isSingleTimerEpisodeServer()) {
            offerLevel(level);
        }
    } else if (showUnlimitedLivesNotice()) {
        return;
    } else if (const char* entry = bonusLevelEntry()) {
        context().get<LevelRealms>().enterBonusLevel(entry);
    } else {
        offerLevel(level);
    }
}

} // namespace

void LevelFailedMobile::construct(const std::string& customViewName, bool isAdditionalName) {
    DialogWithSwitchedPanel::construct(Realms::getRealmAlias(customViewName), isAdditionalName);
    // Kept so that chooseLevel can tell, after the hide, whether the realm has changed since.
    _realm = context().flags().realm;
    _realmIngame = context().flags().effectiveRealm();
}

std::string LevelFailedMobile::viewConfigName() const {
    if (customViewName().empty()) {
        return ViewElements::firstEntry({name(), "LevelFailedMobile"}, _isLandscapeOrientation);
    }
    // Outside the regular realm the alias is added to the dialog's name, and that view is
    // preferred to the plain one.
    const std::string suffix = Realms::isRegular() ? "" : Realms::getRealmAlias(context().flags().realm);
    return ViewElements::firstEntry({customViewName(), name() + suffix, name(), "LevelFailedMobile"},
                                    _isLandscapeOrientation);
}

void LevelFailedMobile::prepare(const Value& params) {
    if (_view && context().flags().currentLevel) {
        const int levelId = context().flags().currentLevel->id();
        // A view with a number field of its own gets the bare number there; otherwise the title
        // takes the whole text.
        if (const auto number = _view->getTextFieldByName("background.levelNumber")) {
            number->setText(std::to_string(levelId));
        } else {
            _view->updateElementText("background.title", Language::levelNumber(levelId));
        }
        _view->updateElementText("background.textLevelFailed", Language::levelNumber(levelId));
        LevelCharacters::choose(*_view);
    }
    DialogWithSwitchedPanel::prepare(params);
}

void LevelFailedMobile::playShowSound() {
    context().get<Sounds>().playSound("sound_hero_combo_phrase_lvl_failed");
}

void LevelFailedMobile::activate() {
    DialogWithSwitchedPanel::activate();
    closeOnTap("interactiveLayer.buttonClose");
    onTap("interactiveLayer.buttonMain", callback(this, &LevelFailedMobile::onRetry));
    playShowSound();
}

void LevelFailedMobile::onRetry() {
    // Set before the hide, since hide reports a failed level whenever this flag is missing.
    _isRetry = true;
    hide();
}

void LevelFailedMobile::hide() {
    if (!_isRetry) {
        RMModule::sendEvent("level_failed");
    }
    DialogWithSwitchedPanel::hide();
}

void LevelFailedMobile::onHideComplete() {
    // Making way for another dialog or for a new view is no answer: the dialog comes back.
    const bool comesBack = !hideHandler() || (!_closeOnHide && !_isRetry && context().get<Dialogs>().isCovered(this));
    // Whether the dialog comes back is settled before this call, so nothing that the base class
    // changes here can alter the answer.
    DialogWithSwitchedPanel::onHideComplete();
    if (comesBack) {
        return;
    }
    // A retry never waits. A plain close during the game state waits for the map, because
    // offerLevel has no effect before the map is current.
    if (_isRetry || !MobileRoot::isInGameState()) {
        showLobbyDialog();
    } else {
        _mapWait.listen(context().bus(), GameEvents::MAP_STATE_ENTER,
                        callback(this, &LevelFailedMobile::showLobbyDialog));
    }
}

// A retry without lives does not count, so it takes the same way as a close, through leadOn.
bool LevelFailedMobile::canRetry() const {
    return _isRetry && Main::userModel()->lives() > 0;
}

Ref<LevelData> LevelFailedMobile::chooseLevel() const {
    if (canRetry() && Realms::isBackgroundEpisodeServer(_realmIngame)) {
        return advanceToNextLevel(_realmIngame, WinProgress::getMaxLevelIdForRealm(_realmIngame));
    }
    // After a change of realm, or a newly won level, the map's current level is out of date, so
    // the next one is made current first.
    if (context().flags().realm != _realm || WinProgress::isNewLevelComplete()) {
        return advanceToNextLevel(context().flags().realm, WinProgress::maxLevelId());
    }
    return context().get<MapHooks>().currentLevelData();
}

void LevelFailedMobile::showLobbyDialog() {
    // Ends the wait, so that a later entry to the map does not run this again.
    _mapWait.cancel();
    // Choosing can also change the current level, so it happens once, before either branch.
    const Ref<LevelData> level = chooseLevel();
    if (canRetry()) {
        retry(level);
    } else {
        leadOn(level);
    }
}

void LevelFailedMobile::retry(LevelData* level) const {
    // An optional level is replayed by its own id, and the level passed in is ignored.
    if (const Ref<LevelInfo>& lost = context().flags().currentLevel; lost && lost->isOptionalLevel()) {
        // The notice is tested last because the test itself shows it; without a level or the map
        // it must not be reached.
        context().get<LevelRealms>().playOptionalLevel(lost->id());
    } else if (level && context().get<MapHooks>().isMapCurrent() && !showUnlimitedLivesNotice()) {
        offerLevel(level, _realmIngame);
    }
}

} // namespace skyrowan
