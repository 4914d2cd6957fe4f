#pragma once

#include "foundation/records/Record.h"

#include <string>

namespace skyrowan {

/// One message of a friend: a request for an item, or a gift of one.
class NotificationContract : public Record<NotificationContract> {
public:
    static void describe(Members<NotificationContract>& members) {
        members.field("id", &NotificationContract::id);
        members.field("sid", &NotificationContract::sid);
        members.field("type", &NotificationContract::type);
        members.field("item", &NotificationContract::item);
    }

    /// The server's id of the message; 0 without one.
    int id = 0;
    /// The sender's social id.
    std::string sid;
    int type = 0;
    int item = 0;
};

} // namespace skyrowan
