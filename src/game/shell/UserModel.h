#pragma once

#include "engine/core/Object.h"

#include <string>

namespace skyrowan {

/// A social profile: the player's, or a friend's.
// TODO(shell): the other fields.
class UserModel : public Object {
public:
    std::string ExternalID;
    std::string FirstName;
    std::string LastName;
    std::string PhotoBig;
    std::string email;
    int Level = 0;
    std::string auth_key;
};

} // namespace skyrowan
