/*
 * Stands groups of friends' pictures at the map's level markers and takes them down again. Each
 * group is placed from its marker's slot, handed to the layers controller and kept in
 * `_friendsAvatars`, the list that the visibility, bounds and clearing passes walk. Groups are
 * built from `_levelViews`, so the markers have to be there before the friends are.
 */
#include "engine/host/Host.h"
#include "game/map/EpisodeView.h"
#include "game/map/EpisodeViewConfig.h"
#include "game/map/LevelData.h"
#include "game/map/LobbyLayersController.h"
#include "game/map/markers/LevelView.h"
#include "game/map/markers/LevelViewFriends.h"
#include "game/social/FriendsModelData.h"

namespace skyrowan {

/// Builds no group unless the map's settings ask for the friends: then each stands at its last level's marker.
void EpisodeView::initAvatarsView() {
    if (!_config->showFriendsAvatars || !_lobbyLayersController) {
        return;
    }
    for (const Ref<LevelView>& marker : _levelViews) {
        const int levelId = marker->levelData()->id;
        const std::vector<std::string> pictures = FriendsModelData::getFriendsForLevel(levelId);
        if (pictures.empty()) {
            continue;
        }
        const auto group = make<LevelViewFriends>(levelId);
        group->setViews(pictures);
        group->setGroupScale(_config->scaleAvatar);
        group->moveTo(getAvatarTargetPosition(group, levelId), levelId, {}, false);
        _lobbyLayersController->addChildAtLayer(group, LobbyLayersController::AVATARS);
        _friendsAvatars.push_back(group);
    }
}

// The slot is an offset from the marker: one at (300, 500) with a slot of (20, -40) gives (320,
// 460).
std::optional<Point> EpisodeView::getAvatarTargetPosition(const LevelViewFriends* avatar, int levelId) const {
    const LevelView* marker = getLevelView(levelId);
    if (!marker || !avatar) {
        return std::nullopt;
    }
    const Point slot = marker->getAvatarSlotPosition(avatar);
    return Point{marker->x() + slot.x, marker->y() + slot.y};
}

void EpisodeView::setAvatarsVisible(bool visible) {
    for (const Ref<LevelViewFriends>& group : _friendsAvatars) {
        group->setVisible(visible);
    }
}

void EpisodeView::updateAvatarBounds() {
    for (const Ref<LevelViewFriends>& group : _friendsAvatars) {
        if (!group->parent()) {
            continue;
        }
        // A missing controller is traced just like a group that the controller does not accept.
        if (!_lobbyLayersController || !_lobbyLayersController->updateChild(group)) {
            Host::trace("EpisodeView - updateAvatarBounds | invalid quadtree child");
        }
    }
}

void EpisodeView::clearAvatars() {
    // The member is emptied before the first removal, while the exchanged list keeps the groups
    // alive until the loop ends.
    for (const Ref<LevelViewFriends>& group : std::exchange(_friendsAvatars, {})) {
        if (_lobbyLayersController) {
            _lobbyLayersController->removeChild(group);
        }
        group->removeFromParent(true);
    }
    if (const auto player = std::exchange(_playerAvatar, nullptr)) {
        player->removeFromParent(true);
    }
}

void EpisodeView::onFriendsData() {
    // Building only appends, so without this the old groups would stay beside the new ones.
    clearAvatars();
    initAvatarsView();
    initEpisodeHelpersBlocks();
}

} // namespace skyrowan
