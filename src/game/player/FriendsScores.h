#pragma once

#include "engine/core/Value.h"
#include "game/session/Service.h"

namespace skyrowan {

/// Takes the friends' scores of a history's reply into the friends' data, which the social folder keeps above the
/// player. The launched game answers it in its context; elsewhere the friends' scores are left.
class FriendsScores : public Service {
public:
    virtual void take(const Value& /*reply*/) {}
};

} // namespace skyrowan
