/*
 * Builds the friends' groups at the level markers, keeps them in step with the map's layers and
 * moves them sideways when the personage would cover them. Building arms a one-time clearing,
 * which waits through the frames until the personage has a size and then runs once over the
 * groups. Building appends to the list, so a rebuild needs `clear` first.
 */
#include "game/map/episode/EpisodeAvatars.h"

#include "engine/host/Host.h"
#include "game/map/EpisodeView.h"
#include "game/map/EpisodeViewConfig.h"
#include "game/map/LobbyLayersController.h"
#include "game/map/markers/LevelView.h"
#include "game/map/markers/LevelViewFriends.h"
#include "game/records/map/LevelData.h"
#include "game/social/FriendsModelData.h"

namespace skyrowan {

namespace {

/// Between a group that stepped aside and the personage, in map units.
constexpr double GAP = 4;

} // namespace

/// Builds no group unless the map's settings ask for the friends: then each stands at its last level's marker.
void EpisodeAvatars::build() {
    const EpisodeViewConfig& config = *_map.config();
    LobbyLayersController* layers = _map._lobbyLayersController;
    if (!config.showFriendsAvatars || !layers) {
        return;
    }
    for (const Ref<LevelView>& marker : _map._markers.levelViews()) {
        const int levelId = marker->levelData()->id;
        const std::vector<std::string> pictures = FriendsModelData::getFriendsForLevel(levelId);
        if (pictures.empty()) {
            continue;
        }
        const auto group = make<LevelViewFriends>(levelId);
        group->setViews(pictures);
        group->setGroupScale(config.scaleAvatar);
        group->moveTo(targetPosition(group, levelId), levelId, {}, false);
        layers->addChildAtLayer(group, LobbyLayersController::AVATARS);
        _friends.push_back(group);
    }
    // Reached only when the settings and layers allow groups, so new ones are checked against a
    // personage who already stands there.
    awaitPersonage();
}

void EpisodeAvatars::keepClearOf(const DisplayObject* personage) {
    const DisplayObjectContainer* space = personage ? personage->parent() : nullptr;
    if (!_isClearingDue || !space) {
        return;
    }
    const Rectangle body = personage->getBounds(space);
    // Returning before the flag is dropped lets a later frame try again, once the personage has a
    // size.
    if (body.isEmpty()) {
        return;
    }
    _isClearingDue = false;
    bool hasMoved = false;
    for (const Ref<LevelViewFriends>& group : _friends) {
        const std::optional<Point> slot = targetPosition(group, group->levelId());
        if (!slot) {
            continue;
        }
        // Each pass starts from the slot, so an earlier step aside is undone and shifts do not add
        // up.
        group->setX(slot->x);
        // The map's layers hold a group apart from the display while it is out of sight.
        const Rectangle own = group->getBounds(group.get());
        // The group's own box is scaled and then moved to its position: x -20 and width 40 at
        // scale 0.5, in a group at 300, span 290 to 310.
        const Rectangle pin{group->x() + own.x * group->scaleX(), group->y() + own.y * group->scaleY(),
                            own.width * group->scaleX(), own.height * group->scaleY()};
        if (!pin.intersects(body)) {
            continue;
        }
        const bool isLeftOfBody = pin.x + pin.width / 2 < body.x + body.width / 2;
        // The group leaves by the side its middle is nearer to. With a body from 100 to 140, a pin
        // from 90 to 120 shifts by -24 and ends at 96, while one from 120 to 150 shifts by 24 and
        // starts at 144.
        group->setX(slot->x + (isLeftOfBody ? body.x - (pin.x + pin.width) - GAP : body.x + body.width - pin.x + GAP));
        hasMoved = true;
    }
    if (hasMoved) {
        updateBounds();
    }
}

std::optional<Point> EpisodeAvatars::targetPosition(const LevelViewFriends* avatar, int levelId) const {
    const LevelView* marker = _map.getLevelView(levelId);
    if (!marker || !avatar) {
        return std::nullopt;
    }
    const Point slot = marker->getAvatarSlotPosition(avatar);
    return Point{marker->x() + slot.x, marker->y() + slot.y};
}

void EpisodeAvatars::setVisible(bool visible) {
    for (const Ref<LevelViewFriends>& group : _friends) {
        group->setVisible(visible);
    }
}

void EpisodeAvatars::updateBounds() {
    LobbyLayersController* layers = _map._lobbyLayersController;
    for (const Ref<LevelViewFriends>& group : _friends) {
        if (!group->parent()) {
            continue;
        }
        if (!layers || !layers->updateChild(group)) {
            Host::trace("EpisodeView - updateAvatarBounds | invalid quadtree child");
        }
    }
}

void EpisodeAvatars::clear() {
    LobbyLayersController* layers = _map._lobbyLayersController;
    // The loop walks the exchanged list, so `_friends` is already empty while the groups are being
    // removed.
    for (const Ref<LevelViewFriends>& group : std::exchange(_friends, {})) {
        if (layers) {
            layers->removeChild(group);
        }
        group->removeFromParent(true);
    }
    // The player's group leaves the display only; unlike the friends' groups, it is not taken out
    // of the layers here.
    if (const auto player = std::exchange(_player, nullptr)) {
        player->removeFromParent(true);
    }
}

} // namespace skyrowan
