#pragma once

#include "engine/core/Ref.h"
#include "game/session/Service.h"
#include "game/social/MessagesMobile.h"

#include <string>

namespace skyrowan {

class FriendModel;

/// The developer's test data of the messages, which the console makes where the configuration has its developer's
/// section: messages made of records, and a friend of a fake profile for an unknown short id. The launched game
/// answers it in its context; elsewhere there is none.
class TestFriends : public Service {
public:
    virtual MessagesMobile::Messages messagesOf(const ValueList& /*records*/) { return {}; }
    virtual Ref<FriendModel> friendOf(const std::string& /*socialId*/) { return nullptr; }
};

} // namespace skyrowan
