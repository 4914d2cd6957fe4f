#pragma once

#include "foundation/records/Record.h"

#include <string>

namespace skyrowan {

/// One message from a friend.
// TODO(social): what the messages dialog reads of it.
class NotificationContract : public Record<NotificationContract> {
public:
    static void describe(Members<NotificationContract>& members) {
        members.field("id", &NotificationContract::id);
        members.field("sid", &NotificationContract::sid);
        members.field("type", &NotificationContract::type);
        members.field("item", &NotificationContract::item);
    }

    int id = 0;
    std::string sid;
    int type = 0;
    int item = 0;
};

} // namespace skyrowan
