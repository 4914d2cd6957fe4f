/*
 * Empties the friend lists, payment data and social id, and marks the friends as not loaded.
 */
#include "game/server/Social.h"

namespace skyrowan {

void Social::resetData() {
    mobilePaymentsInfo = nullptr;
    friendsSids.clear();
    friendsAppSids.clear();
    friends.clear();
    friendsAll.clear();
    friendsNotApp.clear();
    friendsFilter.clear();
    paymentsList = Value::map();
    isFriendsLoaded = false;
    _userSocialId.clear();
}

} // namespace skyrowan
