#pragma once

#include "engine/core/Callback.h"
#include "game/ui/dialogs/DialogMobile.h"

namespace skyrowan {

/// The requests and gifts of friends.
// TODO(social): everything.
class MessagesMobile : public DialogMobile {
public:
    static void getNotified() {}
    static constexpr auto MESSAGES_COUNT_CHANGED = EventName{"Messages::MESSAGES_COUNT_CHANGED"};
    static int messagesCount() { return 0; }
    static void onLogout() {}
};

} // namespace skyrowan
