#pragma once

#include "engine/core/Value.h"
#include "game/shell/UserModel.h"
#include "game/social/FriendHistoryItem.h"

#include <optional>
#include <vector>

namespace skyrowan {

/// One in-game friend: the social profile, the friend's results on the main map, the gates the friend helped to
/// open, and what the player asked of the friend and sent.
class FriendModel : public Object {
public:
    using History = std::vector<Ref<FriendHistoryItem>>;

    /// The data holds "history", "episodes", "levels", "petitions", "received" and "sended", each optional.
    void construct(Ref<UserModel> profile, const Value& data = {});

    /// Takes the other friend's results in: a level that both have takes the other's score.
    void update(const FriendModel* itemToMerge);
    /// The highest level with a result; 0 without any.
    int getLastLevelId() const;
    FriendHistoryItem* getLevelById(int levelId) const;

    std::optional<History> history;
    Ref<UserModel> user;
    /// Absent lists are possible in data and are skipped by every lookup.
    std::optional<std::vector<int>> episodes = std::vector<int>{};
    std::optional<std::vector<int>> levels = std::vector<int>{};
    /// What the player asked of this friend: "life" and "episode".
    Value petitions = Value::map();
    Value received = Value::map();
    /// What the player sent: "life".
    Value sended = Value::map();
};

} // namespace skyrowan
