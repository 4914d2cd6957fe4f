#pragma once

#include "game/social/UnlockHelper.h"

namespace skyrowan {

/// Holds the player's friends.
// TODO(social): everything.
class FriendsModelData {
public:
    static void update(const Value& /*reply*/) {}
    static std::vector<Ref<UnlockHelper>> getUnlockHelpers(int /*episodeId*/ = -1, int /*levelId*/ = -1) { return {}; }
};

} // namespace skyrowan
