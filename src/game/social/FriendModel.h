#pragma once

#include "engine/core/Value.h"
#include "game/shell/UserModel.h"

namespace skyrowan {

/// One in-game friend: the social profile and what the friend has played and sent.
// TODO(social): the friend's levels, petitions and gifts as the friends' requests read them.
class FriendModel : public Object {
public:
    /// The object holds "episodes", "levels", "history", "petitions", "received" and "sended".
    void construct(Ref<UserModel> profile, const Value& object) {
        user = std::move(profile);
        episodes = object["episodes"].valueOr(Value::list());
        levels = object["levels"].valueOr(Value::list());
        history = object["history"].valueOr(Value::list());
        petitions = object["petitions"].valueOr(Value::list());
        received = object["received"].valueOr(Value::list());
        sended = object["sended"].valueOr(Value::list());
    }

    Ref<UserModel> user;
    Value episodes;
    Value levels;
    Value history;
    Value petitions;
    Value received;
    Value sended;
};

} // namespace skyrowan
