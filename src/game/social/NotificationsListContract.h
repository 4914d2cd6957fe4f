#pragma once

#include "game/social/NotificationContract.h"

#include <vector>

namespace skyrowan {

/// The reply of "GetNotified": the pending messages in the server's order; an empty entry stays empty.
class NotificationsListContract : public Record<NotificationsListContract> {
public:
    static void describe(Members<NotificationsListContract>& members) {
        members.field("notifications", &NotificationsListContract::notifications);
    }

    std::vector<Ref<NotificationContract>> notifications;
};

} // namespace skyrowan
