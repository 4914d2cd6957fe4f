/*
 * Builds a realm's map from the layout and backgrounds named by the realm's alias, and on server
 * realms plays the regress, the walk back from the old progress to the present one. Until the
 * walk, the server view answers with the size of the old history instead of the real last level.
 * Hiding the last dialog starts it: startRegress() locks the map, stepBack() takes one level off
 * the shared old history per step, and finishRegress() drops that history, unlocks the map and
 * opens the level. The steps read the real level through explicit calls to the base class, past
 * the overrides here.
 */
#include "game/realms/map/EpisodeViewExtraEpisode.h"

#include "engine/core/Error.h"
#include "foundation/config/Config.h"
#include "game/map/EpisodeViewConfig.h"
#include "game/map/MapState.h"
#include "game/map/graphics/MapGraphicManager.h"
#include "game/map/markers/LevelView.h"
#include "game/map/markers/LevelViewFriends.h"
#include "game/map/personages/MapPersonagesController.h"
#include "game/player/AppUserModel.h"
#include "game/player/levels/WinProgress.h"
#include "game/records/map/LevelData.h"
#include "game/records/save/RealmContract.h"
#include "game/rules/goals/flow/EndReply.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/Realms.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/DialogMobile.h"
#include "game/ui/dialogs/Dialogs.h"

namespace skyrowan {

void EpisodeViewExtraEpisode::construct(std::string stateId) {
    // The id goes in before the base builds the view, since the layout and the background names
    // are derived from it.
    _stateId = std::move(stateId);
    EpisodeView::construct();
}

void EpisodeViewExtraEpisode::initConfig() {
    const std::string alias = Realms::getRealmAlias(_stateId);
    // The layout's key is the fixed name followed by the alias. A realm without a layout can't be
    // drawn, so a null entry throws.
    const Value entry = Config::getPositionConfig(std::string(CONFIG_NAME) + alias);
    if (entry.isNull()) {
        throw Error("Config for realm " + alias + " not found. Check episode positionConfig.json");
    }
    _config = make<EpisodeViewConfig>(entry);
}

std::string EpisodeViewExtraEpisode::backgroundAlias() const {
    return Realms::getRealmAlias(_stateId);
}

// The high-quality backgrounds only when the realm's layout asks for them.
bool EpisodeViewExtraEpisode::isHighQuality() const {
    return _config && _config->hqFullscreen;
}

// A realm's map shows its level screens' blurred background while its own comes.
std::string EpisodeViewExtraEpisode::getBgTextureLowName() const {
    return "episodeBackground" + backgroundAlias() + "Low_";
}

std::string EpisodeViewExtraEpisode::getBgAtlasLowName() const {
    return "jpg-episodeBackground" + backgroundAlias() + "Low";
}

// Both high-quality names are empty when the layout doesn't ask for such backgrounds or hasn't
// been read yet.
std::string EpisodeViewExtraEpisode::getBgAtlasHighPrefix() const {
    return isHighQuality() ? "jpg-episodeBackground" + backgroundAlias() + "High_" : std::string();
}

std::string EpisodeViewExtraEpisode::getBgTextureHighName() const {
    return isHighQuality() ? "episodeBackground" + backgroundAlias() + "High_" : std::string();
}

void EpisodeViewExtraEpisode::disposeGraphicsManagerResouces() {
    // The manager stays: the realm's map is built again on its next start.
    if (_graphicManager) {
        _graphicManager->clear(true, true);
    }
}

// The regress.

int EpisodeViewExtraEpisodeServer::oldHistorySize() const {
    const History& old = EndReply::oldHistory();
    return old ? static_cast<int>(old->size()) : -1;
}

// Equality counts here but not in hasRegressToShow(): with 10 old levels and a last win of 10 the
// old size is shown, yet there is nothing to walk back. With 12 against 10 both hold.
bool EpisodeViewExtraEpisodeServer::showsOldProgress() const {
    const int h = oldHistorySize();
    return h >= 0 && h >= WinProgress::getLastWinLevelId(context().flags().realm);
}

int EpisodeViewExtraEpisodeServer::getLastLevelId(bool showCurrent) const {
    return showsOldProgress() ? oldHistorySize() : EpisodeViewExtraEpisode::getLastLevelId(showCurrent);
}

int EpisodeViewExtraEpisodeServer::getAvatarLevelId() const {
    return showsOldProgress() ? oldHistorySize() : EpisodeViewExtraEpisode::getAvatarLevelId();
}

void EpisodeViewExtraEpisodeServer::initAvatarsView() {
    // The base sets up the avatars first; the player's is then put at the old level, where the
    // walk back begins.
    EpisodeViewExtraEpisode::initAvatarsView();
    LevelViewFriends* avatar = playerAvatar();
    if (avatar && showsOldProgress()) {
        const int h = oldHistorySize();
        avatar->moveTo(getAvatarTargetPosition(avatar, h), h, {}, false);
    }
}

// True means that a walk has begun and onArrival belongs to it. On false the callback is dropped,
// and the caller must go on by itself: there is no avatar, it is already at the level, or the
// level has no position.
bool EpisodeViewExtraEpisodeServer::moveAvatarTo(int levelId, Callback<> onArrival) {
    LevelViewFriends* avatar = playerAvatar();
    if (!avatar) {
        return false;
    }
    // Compared before setLevelId() below, after which the two would always be equal.
    const bool isThere = avatar->levelId() == levelId;
    const std::optional<Point> target = isThere ? std::nullopt : getAvatarTargetPosition(avatar, levelId);
    avatar->setLevelId(levelId);
    if (!target) {
        return false;
    }
    avatar->moveTo(target, levelId, std::move(onArrival));
    return true;
}

bool EpisodeViewExtraEpisodeServer::hasRegressToShow() const {
    const int h = oldHistorySize();
    return h >= 0 && h > WinProgress::getLastWinLevelId(context().flags().realm);
}

void EpisodeViewExtraEpisodeServer::initListeners() {
    EpisodeViewExtraEpisode::initListeners();
    // A view that is shown again starts unlocked, even if an earlier walk was cut short.
    _isLocked = false;
    if (!hasRegressToShow()) {
        return;
    }
    const Ref<AppUserModel>& player = Main::userModel();
    const std::string& realm = context().flags().realm;
    const auto hasCheckPoints = [&realm](const RealmServerContract* record) {
        return record && record->key == realm && !record->checkPoints.empty();
    };
    // The walk is set up only if one of the player's two server records is for this realm and has
    // checkpoints.
    if (player &&
        (hasCheckPoints(player->realmServerUserData()) || hasCheckPoints(player->realmAdditionalServerUserData()))) {
        context().bus().addEventListener(DialogManager::DIALOG_HIDE,
                                         callback(this, &EpisodeViewExtraEpisodeServer::onDialogHide));
        _isListening = true;
    }
}

void EpisodeViewExtraEpisodeServer::removeListeners() {
    // The flag keeps the removal to one time; startRegress() clears it as well when it
    // unsubscribes.
    if (std::exchange(_isListening, false)) {
        context().bus().removeEventListener(DialogManager::DIALOG_HIDE,
                                            callback(this, &EpisodeViewExtraEpisodeServer::onDialogHide));
    }
    EpisodeViewExtraEpisode::removeListeners();
}

void EpisodeViewExtraEpisodeServer::selectLevel(LevelView* levelView, bool isLocalLevel, bool dummy) {
    if (!_isLocked) {
        EpisodeViewExtraEpisode::selectLevel(levelView, isLocalLevel, dummy);
    }
}

void EpisodeViewExtraEpisodeServer::selectNode(NodeView* nodeView, bool isLocalLevel) {
    if (!_isLocked) {
        EpisodeViewExtraEpisode::selectNode(nodeView, isLocalLevel);
    }
}

void EpisodeViewExtraEpisodeServer::onDialogHide(const Value& dialog) {
    Dialogs& manager = context().get<Dialogs>();
    // Waits for the last dialog: the one being hidden must be the current one, with no other
    // queued behind it.
    if (dialog.toObject<DialogMobile>() != manager.currentDialog() || manager.dialogsCount() > 1) {
        return;
    }
    startRegress();
}

void EpisodeViewExtraEpisodeServer::startRegress() {
    // With no old history the size is -1, so this returns as well. The lock keeps a second call
    // from starting another walk.
    if (oldHistorySize() <= EpisodeViewExtraEpisode::getLastLevelId(true) || _isLocked) {
        return;
    }
    // Unsubscribed before the walk, so that dialogs hidden later don't set it off again.
    context().bus().removeEventListener(DialogManager::DIALOG_HIDE,
                                        callback(this, &EpisodeViewExtraEpisodeServer::onDialogHide));
    _isListening = false;
    _isLocked = true;
    if (_lockTouchHandler) {
        _lockTouchHandler(true);
    }
    stepBack();
}

// Makes the level look unplayed. The data is reset before update(), which redraws the marker from
// it; a level without a marker on this map is skipped.
void EpisodeViewExtraEpisodeServer::clearLevel(int levelId) {
    if (LevelView* view = getLevelView(levelId)) {
        LevelData* data = view->levelData();
        data->userScores = 0;
        data->stars = 0;
        data->isInHistory = false;
        data->isCurrentLevel = false;
        view->update();
    }
}

// Each call removes one level, so the walk must end. From 11 old levels to a target of 8, it
// clears 11, 10 and 9, walking to 10, 9 and 8; the next call finds 8 <= 8 and finishes.
void EpisodeViewExtraEpisodeServer::stepBack() {
    const int target = EpisodeViewExtraEpisode::getLastLevelId(true);
    const History& old = EndReply::oldHistory();
    if (!old || static_cast<int>(old->size()) <= target) {
        finishRegress();
        return;
    }
    clearLevel(static_cast<int>(old->size()));
    old->removeLast();
    const int h = static_cast<int>(old->size());
    // The callback holds a reference to the view, which keeps it alive while the walk is under
    // way.
    const Ref<EpisodeViewExtraEpisodeServer> self = this;
    const Callback<> next = callback([self] { self->stepBack(); });
    // The personages walk with the player's avatar, and lead the walk on a map without one.
    MapPersonagesController* walkers = personagesController();
    const bool avatarWalks = playerAvatar() && getLevelView(h);
    if (avatarWalks || (walkers && getLevelView(h))) {
        showLastSelector(true, true, false);
    }
    if (walkers && getLevelView(h)) {
        // Only one walker may carry the next step. When the avatar walks, the personages get an
        // empty callback, or each arrival would take a level off.
        walkers->moveToPoint(std::to_string(h), avatarWalks ? Callback<>() : next);
    }
    if (moveAvatarTo(h, next)) {
        return;
    }
    // No walk has begun that would call the next step, so it is taken at once. The case left out
    // is that of the personages leading, whose arrival calls it.
    if (!walkers || !getLevelView(h) || avatarWalks) {
        stepBack();
    }
}

void EpisodeViewExtraEpisodeServer::finishRegress() {
    const int target = EpisodeViewExtraEpisode::getLastLevelId(true);
    // Dropped before the selector and the walkers are placed, so that the view stops answering
    // with the old progress.
    EndReply::resetOldHistory();
    showLastSelector(true, true, false);
    if (MapPersonagesController* walkers = personagesController()) {
        walkers->moveToPoint(std::to_string(target));
    }
    moveAvatarTo(target, {});
    clearLevel(target);
    LevelView* view = getLevelView(target);
    const Ref<EpisodeViewExtraEpisodeServer> self = this;
    // The lock is released only in this callback, so it has to run on both paths below.
    Callback<> open = callback([self, target] {
        self->_isLocked = false;
        if (self->_lockTouchHandler) {
            self->_lockTouchHandler(false);
        }
        const Ref<LevelData>& current = MapState::currentLevelData();
        LevelView* levelView = self->getLevelView(target);
        // The map's current level is opened if it isn't beyond the target: with a target of 8, a
        // current level 10 gives way to level 8's own data. With neither at hand, nothing is
        // opened.
        LevelData* level = current && current->id <= target ? current.get()
                           : levelView                      ? levelView->levelData()
                                                            : nullptr;
        if (MapState* state = MobileRoot::shown<MapState>(); state && level) {
            state->selectLevel(level);
        }
    });
    // There is no marker to animate, so the callback is run directly; otherwise the map would stay
    // locked.
    if (!view) {
        open.callOnce();
        return;
    }
    setCurrentLevelView(view);
    view->animateSelection(open);
}

} // namespace skyrowan
