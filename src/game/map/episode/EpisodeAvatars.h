#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace skyrowan {

class DisplayObject;
class EpisodeView;
class LevelViewFriends;

/// The friends' avatars on a map: a group at the marker of each level that friends last reached, when the map's
/// settings ask for them. Its `EpisodeView` builds it with the window of episodes and clears it with them.
class EpisodeAvatars {
public:
    explicit EpisodeAvatars(EpisodeView& map) : _map(map) {}

    void build();
    void clear();
    /// Shows or hides the friends' groups.
    void setVisible(bool visible);
    /// Tells the map's layers where the groups now stand.
    void updateBounds();
    /// Forgets the groups' sizes by orientation.
    void forgetSizes() { _friendsSizes.clear(); }
    /// Where a group stands at a level's marker, when the marker and the group exist.
    std::optional<Point> targetPosition(const LevelViewFriends* avatar, int levelId) const;
    /// The personage has come to stand at a marker: once it has its size, a group that it would hide steps aside.
    void awaitPersonage() { _isClearingDue = true; }
    /// A frame: a group that the standing personage would hide steps aside, away from it, from its marker's slot.
    void keepClearOf(const DisplayObject* personage);

    const std::vector<Ref<LevelViewFriends>>& groups() const { return _friends; }
    LevelViewFriends* player() const { return _player.get(); }

private:
    EpisodeView& _map;
    std::vector<Ref<LevelViewFriends>> _friends;
    Ref<LevelViewFriends> _player;
    /// The sizes that the friends' and the player's groups had, by orientation.
    std::map<std::string, Point> _friendsSizes;
    std::map<std::string, Point> _playerSizes;
    /// The groups are to be set clear of the personage once its pictures have given it a size.
    bool _isClearingDue = false;
};

} // namespace skyrowan
