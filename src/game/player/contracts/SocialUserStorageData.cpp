/*
 * Binds a stored profile and decides whether two profiles belong to one player, by id first and by
 * likeness of details after that.
 */
#include "game/player/contracts/SocialUserStorageData.h"

namespace skyrowan {

void SocialUserStorageData::describe(Members<SocialUserStorageData>& members) {
    members.field("externalID", &SocialUserStorageData::externalID);
    members.field("social", &SocialUserStorageData::social);
    members.field("photo", &SocialUserStorageData::photo);
    members.field("photoBig", &SocialUserStorageData::photoBig);
    members.field("firstName", &SocialUserStorageData::firstName);
    members.field("lastName", &SocialUserStorageData::lastName);
    members.field("email", &SocialUserStorageData::email);
}

bool SocialUserStorageData::isSameUser(const SocialUserStorageData* first, const SocialUserStorageData* second) {
    if (!first || !second || first->social != second->social) {
        return false;
    }
    if (first->externalID == second->externalID) {
        return true;
    }
    using Self = SocialUserStorageData;
    // Each detail votes: alike adds one, different takes one away, and empty on both sides counts
    // for nothing. Same photo and first name but another last name gives 2 - 1 = 1, a match.
    int likeness = 0;
    for (const auto detail : {&Self::photo, &Self::photoBig, &Self::firstName, &Self::lastName, &Self::email}) {
        // A detail that only one side has counts as different.
        if (first->*detail != second->*detail) {
            --likeness;
        } else if (!(first->*detail).empty()) {
            ++likeness;
        }
    }
    // A tie is no match, so two profiles without details don't match here.
    return likeness > 0;
}

} // namespace skyrowan
