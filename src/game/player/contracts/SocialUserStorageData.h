#pragma once

#include "game/player/contracts/BaseResponseContract.h"

namespace skyrowan {

/// A stored social profile, by which a player who returns under another id is recognised.
class SocialUserStorageData : public Record<SocialUserStorageData, BaseResponseContract> {
public:
    static void describe(Members<SocialUserStorageData>& members);
    /// Of one network, and with the same id or with more details alike than not.
    static bool isSameUser(const SocialUserStorageData* first, const SocialUserStorageData* second);

    std::string externalID;
    std::string social;
    std::string photo;
    std::string photoBig;
    std::string firstName;
    std::string lastName;
    std::string email;
};

} // namespace skyrowan
