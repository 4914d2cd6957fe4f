#include "game/server/SocialFB.h"

namespace skyrowan {

// TODO(server): the page's calls and answers; until then a page never answers.
void SocialFB::construct() {}
void SocialFB::getUserInfo() {}
void SocialFB::wallPost(Text, Text, Text, Text, Text) {}
void SocialFB::inviteFriend(Text, Text, Text, bool) {}
void SocialFB::buyItem(Text, const Value&, Text, int, Text) {}
void SocialFB::getMobilePaymentsInfo() {}
void SocialFB::checkCommunityLike(Callback<> onChecked) {
    _isCommunityLiked = false;
    if (onChecked) {
        onChecked();
    }
}
void SocialFB::getInvitableFriends() {}
void SocialFB::getInAppFriends() {}

} // namespace skyrowan
