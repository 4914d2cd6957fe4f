#pragma once

#include "foundation/records/Record.h"

namespace skyrowan {

/// A friend's score on one level. The server may write the keys short, "l" and "sc".
class FriendHistoryItem : public Record<FriendHistoryItem> {
public:
    static void describe(Members<FriendHistoryItem>& members) {
        members.field("level", &FriendHistoryItem::level);
        members.field("scores", &FriendHistoryItem::scores);
        members.setter("l", &FriendHistoryItem::setLevel);
        members.setter("sc", &FriendHistoryItem::setScores);
    }

    void setLevel(int id) { level = id; }
    void setScores(double points) { scores = points; }

    int level = 0;
    double scores = 0;
};

} // namespace skyrowan
